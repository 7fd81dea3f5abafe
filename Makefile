# make run: install what is missing, build, start the program.
# make test: the same set-up, then every test, plain and under ASan+UBSan.
BUILD      ?= build
BUILD_SAN  ?= build-san
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps build build-san run test test-plain test-san bench screenshots resources clean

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
	@exec $(BUILD)/kwiek

test-plain: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-san: build-san
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS)

test: test-plain test-san

bench: build
	@bash tools/bench.sh $(BUILD)

screenshots: build
	@bash tools/screenshots.sh $(BUILD)/kwiek docs

resources: build
	@cmake --build $(BUILD) --target resources

clean:
	rm -rf $(BUILD) $(BUILD_SAN)
