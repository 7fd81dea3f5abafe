#!/usr/bin/env bash
# The model and the plot's arithmetic, with their tests and pinned figures, built
# four more ways: with clang++; with g++ and -mlong-double-64, so that our own
# software extended type is in use, as on machines without the x87 type; with
# that type again, but its 128-bit steps in plain C++ as for a compiler without
# a 128-bit integer type (MSVC), and beside the x87 type, so that the tests hold
# it to the same bits; and cross-built for aarch64 (long double is binary128
# there), run under qemu-user.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

lauf() { # name, then cmake arguments
  local name=$1
  shift
  local dir=build-portabel-$name
  [ -f "$dir/CMakeCache.txt" ] || cmake -S . -B "$dir" -DKWIEK_PORTABEL=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs" >"$dir/bau.log" 2>&1 || { tail -n 40 "$dir/bau.log"; exit 1; }
  echo "== $name"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" | tail -n 3
}

lauf clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang
lauf weich -DCMAKE_CXX_COMPILER=g++ -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_FLAGS=-mlong-double-64 -DCMAKE_C_FLAGS=-mlong-double-64
lauf weich-ohne-int128 -DCMAKE_CXX_COMPILER=g++ -DCMAKE_C_COMPILER=gcc "-DCMAKE_CXX_FLAGS=-DKWIEK_WEICH -DKWIEK_OHNE_INT128"
lauf aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64.cmake
