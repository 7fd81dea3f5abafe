# make run: install what is missing, build, start the program.
# make test: the same set-up, then every test: plain, a bounded fuzz run, under ASan+UBSan,
# and the model's on other compilers and processors.
MAKEFLAGS  += --no-print-directory
BUILD      ?= build
BUILD_SAN  ?= build-san
BUILD_FUZZ ?= build-fuzz
BUILD_WEB  ?= build-web
FUZZ_SECONDS ?= 30
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps build build-san run test test-plain test-san test-fuzz test-portable test-web web bench bench-web screenshots resources package clean

all: build

deps:
	@bash tools/install-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: deps $(BUILD)/CMakeCache.txt
	@cmake --build $(BUILD) -j $(JOBS)

$(BUILD_SAN)/CMakeCache.txt: | deps
	@cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DKWIEK_SANITIZE=ON -DKWIEK_BENCH=OFF >/dev/null

build-san: deps $(BUILD_SAN)/CMakeCache.txt
	@cmake --build $(BUILD_SAN) -j $(JOBS)

run: build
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

$(BUILD_WEB_NATIV)/probelauf: deps
	@cmake -S web -B $(BUILD_WEB_NATIV) -DCMAKE_BUILD_TYPE=Release -DKWIEK_QUELLE=$(WEB_QUELLE) >/dev/null
	@cmake --build $(BUILD_WEB_NATIV) --target probelauf -j $(JOBS) >/dev/null

$(BUILD_WEB)/CMakeCache.txt: | deps
	@$(WEB_ENV) emcmake cmake -S web -B $(BUILD_WEB) -DCMAKE_BUILD_TYPE=Release -DKWIEK_QUELLE=$(WEB_QUELLE) \
	  -DKWIEK_NATIV_PROBELAUF=$(CURDIR)/$(BUILD_WEB_NATIV)/probelauf >/dev/null

# One self-contained page: build-web/kwiekreigen.html.
web: deps $(BUILD_WEB)/CMakeCache.txt
	@$(WEB_ENV) cmake --build $(BUILD_WEB) --target seite -j $(JOBS)

# The model's and the plot's portable tests as WebAssembly under node, then the
# page itself in headless Chromium.
test-web: web $(BUILD_WEB_NATIV)/probelauf
	@$(WEB_ENV) cmake --build $(BUILD_WEB) -j $(JOBS)
	@ctest --test-dir $(BUILD_WEB) --output-on-failure

test: test-plain test-fuzz test-san test-portable test-web

bench: build bench-web
	@bash tools/bench.sh $(BUILD)

# The page's speed in headless Chromium: ticks per second, one tick, CPU, first picture.
bench-web: web
	@$(WEB_ENV) cmake --build $(BUILD_WEB) --target pruefseite -j $(JOBS)
	@node web/tests/bench.mjs $(BUILD_WEB)/kwiekreigen-pruef.html

screenshots: build
	@bash tools/screenshots.sh $(BUILD)/kwiekreigen docs

# The Debian package, in build/: sudo apt install ./build/kwiekreigen_6.0_<arch>.deb
package: build
	@cd $(BUILD) && cpack -G DEB >/dev/null && ls -1 $(CURDIR)/$(BUILD)/kwiekreigen_*.deb

resources: build
	@cmake --build $(BUILD) --target resources

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_FUZZ) $(BUILD_WEB) $(BUILD_WEB_NATIV) build-portabel-*

# Random use of both windows for as long as asked (make soak MINUTEN=15, SKALA=2 for
# another scale factor), a new seed each time; once a minute the memory, the ticks
# per second and the errors.
MINUTEN ?= 15
SKALA   ?= 1
soak: deps $(BUILD)/CMakeCache.txt
	@cmake --build $(BUILD) --target test_affe -j $(JOBS)
	@QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/$(BUILD)/tests/schirm-4k.json QT_SCALE_FACTOR=$(SKALA) \
	  KWIEK_ZUFALL_MINUTEN=$(MINUTEN) $(BUILD)/tests/test_affe affe

.PHONY: soak
