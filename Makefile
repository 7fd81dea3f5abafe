# make run: install what building and running the program needs, build it, start it.
# make test: install everything the tests need, then every test: plain, a bounded fuzz
# run, under ASan+UBSan, the model's on other compilers and processors, the browser edition.
# make help: the targets, one line each.
MAKEFLAGS  += --no-print-directory
BUILD      ?= build
BUILD_SAN  ?= build-san
BUILD_FUZZ ?= build-fuzz
BUILD_WEB  ?= build-web
FUZZ_SECONDS ?= 30
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all help deps deps-run deps-web build build-program build-san run test test-plain test-san test-fuzz \
        test-portable test-web test-frisch web bench bench-web screenshots resources resources-fonts package clean

all: build

help:
	@echo "make run            install what the program needs, build it, start it"
	@echo "make web            the browser edition: one page, $(BUILD_WEB)/kwiekreigen.html"
	@echo "make test           install everything, then all the tests below (20 to 60 minutes)"
	@echo "make test-plain     the desktop program's tests in $(BUILD) (ctest)"
	@echo "make test-fuzz      the libFuzzer target for FUZZ_SECONDS ($(FUZZ_SECONDS)) seconds"
	@echo "make test-san       the tests again under AddressSanitizer and UBSan, in $(BUILD_SAN)"
	@echo "make test-portable  the model and the plot with clang, a software long double, and on aarch64"
	@echo "make test-web       the browser edition: WebAssembly tests under node, the page in browsers"
	@echo "make test-frisch    make run in a fresh Debian root (run as root; needs debootstrap). FRISCH=test: make test;"
	@echo "                    FRISCH_RELEASE=bookworm|trixie (Debian 12 or 13); FRISCH_NUTZER=root|sudo (a new user"
	@echo "                    with sudo); FRISCH_LANG=C (the locale inside, C.UTF-8 unless told)"
	@echo "make bench          the speed figures, desktop and page"
	@echo "make soak           random use of the windows, then the page, MINUTEN (15) minutes each"
	@echo "make screenshots    the pictures in docs/"
	@echo "make package        the Debian package, in $(BUILD)"
	@echo "make resources      repaint the title picture and the icons in ui/res"
	@echo "make resources-fonts cut the page's two fonts anew into web/schriften (needs fonttools)"
	@echo "make deps           install the packages every test needs (tools/install-deps.sh all)"
	@echo "make clean          remove every build tree"

# The packages, by group (tools/install-deps.sh): the program alone, the page, all.
deps-run:
	@bash tools/install-deps.sh run

deps-web:
	@bash tools/install-deps.sh run web

deps:
	@bash tools/install-deps.sh all

# A tree first made by make run builds the program only, without the tests and the
# benchmarks (and their libraries); make build and every test target turn them on.
$(BUILD)/CMakeCache.txt: | deps-run
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKWIEK_TESTS=OFF -DKWIEK_BENCH=OFF >/dev/null

build-program: deps-run $(BUILD)/CMakeCache.txt
	@cmake --build $(BUILD) --target kwiek -j $(JOBS)

build: deps $(BUILD)/CMakeCache.txt
	@grep -qx 'KWIEK_TESTS:BOOL=ON' $(BUILD)/CMakeCache.txt && grep -qx 'KWIEK_BENCH:BOOL=ON' $(BUILD)/CMakeCache.txt || \
	  cmake -S . -B $(BUILD) -DKWIEK_TESTS=ON -DKWIEK_BENCH=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

$(BUILD_SAN)/CMakeCache.txt: | deps
	@cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DKWIEK_SANITIZE=ON -DKWIEK_BENCH=OFF >/dev/null

build-san: deps $(BUILD_SAN)/CMakeCache.txt
	@cmake --build $(BUILD_SAN) -j $(JOBS)

run: build-program
	@exec $(BUILD)/kwiekreigen

test-plain: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-san: build-san
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS)

$(BUILD_FUZZ)/CMakeCache.txt: | deps
	@cmake -S . -B $(BUILD_FUZZ) -DKWIEK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# The libFuzzer target, for a bounded time; FUZZ_SECONDS=3600 runs it longer. It grows
# build-fuzz/korpus and writes findings to build-fuzz/; the ones worth keeping go to
# tests/fuzz_korpus, which the ordinary builds replay (they are slow seeds for the fuzzer).
test-fuzz: deps $(BUILD_FUZZ)/CMakeCache.txt
	@cmake --build $(BUILD_FUZZ) -j $(JOBS)
	@mkdir -p $(BUILD_FUZZ)/korpus
	@LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  $(BUILD_FUZZ)/fuzz_zeichnen -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=4096 \
	  -artifact_prefix=$(BUILD_FUZZ)/ -print_final_stats=1 $(BUILD_FUZZ)/korpus \
	  2>$(BUILD_FUZZ)/fuzz.log || { tail -n 60 $(BUILD_FUZZ)/fuzz.log; exit 1; }
	@grep -E '^stat::number_of_executed_units|^Done' $(BUILD_FUZZ)/fuzz.log

# The model and the plot's arithmetic with clang++, with the software extended type
# (-mlong-double-64), and cross-built for aarch64 under qemu-user: the same figures.
test-portable: deps
	@bash tools/portabel.sh

# The browser edition: emscripten's link runs its JavaScript tools under node,
# which finds Debian's acorn only there.
WEB_ENV := NODE_PATH=/usr/share/nodejs

# The sources it is built from: this tree, unless WEB_QUELLE names another.
WEB_QUELLE ?= $(CURDIR)
BUILD_WEB_NATIV ?= build-web-nativ

# The fixed run built natively, which the WebAssembly build is held to; built
# again whenever its sources change, as every other target.
probelauf-nativ: deps-web
	@[ -f $(BUILD_WEB_NATIV)/CMakeCache.txt ] || \
	  cmake -S web -B $(BUILD_WEB_NATIV) -DCMAKE_BUILD_TYPE=Release -DKWIEK_QUELLE=$(WEB_QUELLE) >/dev/null
	@cmake --build $(BUILD_WEB_NATIV) --target probelauf -j $(JOBS) >/dev/null

$(BUILD_WEB)/CMakeCache.txt: | deps-web
	@$(WEB_ENV) emcmake cmake -S web -B $(BUILD_WEB) -DCMAKE_BUILD_TYPE=Release -DKWIEK_QUELLE=$(WEB_QUELLE) \
	  -DKWIEK_NATIV_PROBELAUF=$(CURDIR)/$(BUILD_WEB_NATIV)/probelauf >/dev/null

# One self-contained page: build-web/kwiekreigen.html.
web: deps-web $(BUILD_WEB)/CMakeCache.txt
	@$(WEB_ENV) cmake --build $(BUILD_WEB) --target seite -j $(JOBS)

# The model's and the plot's portable tests as WebAssembly under node, then the
# page itself in Chromium, Firefox and WebKitGTK.
test-web-bau: deps web probelauf-nativ
	@$(WEB_ENV) cmake --build $(BUILD_WEB) -j $(JOBS)

test-web: test-web-bau
	@ctest --test-dir $(BUILD_WEB) --output-on-failure

# One stage after the other, stopping at the first that fails; each says what it took,
# and the load average, since the machine may be shared.
STUFEN := test-plain test-fuzz test-san test-portable test-web
test:
	@start=$$(date +%s); for t in $(STUFEN); do s=$$(date +%s); $(MAKE) $$t || exit 1; \
	  echo "== $$t: $$(( $$(date +%s) - s )) s (load average $$(cut -d' ' -f1-3 /proc/loadavg))"; done; \
	  echo "== make test: $$(( $$(date +%s) - start )) s, every stage passed"

# make run (FRISCH=test: make test) in a fresh Debian 12 or 13 root made by debootstrap,
# from this checkout's HEAD; as root, or as a new user with sudo. Too long for make test.
FRISCH ?= run
FRISCH_RELEASE ?= bookworm
FRISCH_NUTZER ?= root
FRISCH_LANG ?= $(or $(KWIEK_FRISCH_LANG),C.UTF-8)
test-frisch:
	@KWIEK_FRISCH_LANG=$(FRISCH_LANG) JOBS=$(JOBS) bash tools/frisch.sh $(FRISCH) $(FRISCH_RELEASE) $(FRISCH_NUTZER)

bench: build bench-web
	@bash tools/bench.sh $(BUILD)

# The page's speed in Chromium and Firefox: ticks per second, one tick, one picture, CPU against a bare changing canvas.
bench-web: deps web
	@$(WEB_ENV) cmake --build $(BUILD_WEB) --target pruefseite -j $(JOBS)
	@node web/tests/bench.mjs $(BUILD_WEB)/kwiekreigen-pruef.html

screenshots: build test-web-bau
	@bash tools/screenshots.sh $(BUILD)/kwiekreigen docs
	@node web/tests/sprachbilder.mjs $(CURDIR)/$(BUILD_WEB)/kwiekreigen-pruef.html $(CURDIR)/docs

# The Debian package, in build/: sudo apt install ./build/kwiekreigen_6.0_<arch>.deb
package: build
	@cd $(BUILD) && cpack -G DEB >/dev/null && ls -1 $(CURDIR)/$(BUILD)/kwiekreigen_*.deb

resources: deps-run $(BUILD)/CMakeCache.txt
	@cmake --build $(BUILD) --target resources

# The page's two font subsets, committed in web/schriften; only when the page shows
# a character they lack. Debian's fonttools, which only this needs.
resources-fonts:
	@bash tools/install-deps.sh resources
	@/usr/bin/python3 web/schriften.py ui/i18n web/schriften

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_FUZZ) $(BUILD_WEB) $(BUILD_WEB_NATIV) build-portabel-*

# Random use for as long as asked, first of both windows, then of the page
# (make soak MINUTEN=15; SKALA=2 for another scale factor of the windows,
# BROWSER=firefox or webkit for another engine), a new seed each time; once a
# minute the memory, the ticks per second and the errors.
MINUTEN ?= 15
SKALA   ?= 1
BROWSER ?= chromium
soak: build test-web-bau
	@QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/$(BUILD)/tests/schirm-4k.json QT_SCALE_FACTOR=$(SKALA) \
	  KWIEK_ZUFALL_MINUTEN=$(MINUTEN) $(BUILD)/tests/test_affe affe
	@KWIEK_ZUFALL_MINUTEN=$(MINUTEN) KWIEK_BROWSER=$(BROWSER) KWIEK_SEITE=$(CURDIR)/$(BUILD_WEB)/kwiekreigen-pruef.html \
	  node --test web/tests/zufall.test.mjs

.PHONY: soak test-web-bau probelauf-nativ
