# A thin front over CMake. build/ is the program folder: the game, data/, sound/, save/.
BUILD ?= build
JOBS ?= $(shell nproc)

FUZZ_SECONDS ?= 60
PREFIX ?= /usr/local

.PHONY: all deps configure run test bench clean sanitize fuzz install uninstall package

all: configure
	@cmake --build $(BUILD) -j $(JOBS)

deps:
	@scripts/install-deps

configure: deps
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja

run: all
	cd $(BUILD) && ./kestrune2

test: all
	@scripts/run-tests $(BUILD)

bench: all
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done

# The unit tests and the headless end-to-end scripts (title to ranking, the test range, the
# whole loop) with the game under ASan and UBSan.
sanitize: deps
	@test -f build-asan/build.ninja || cmake -S . -B build-asan -G Ninja -DK2_SANITIZE=ON
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && ctest --output-on-failure -j $(JOBS) -E '^e2e\.real_window$$'

# Every loader of outside data under libFuzzer with ASan and UBSan (clang), FUZZ_SECONDS each.
fuzz: deps
	@test -f build-fuzz/build.ninja || CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja \
	    -DK2_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	@cmake --build build-fuzz -j $(JOBS) --target fuzzers
	@scripts/run-fuzz build-fuzz $(FUZZ_SECONDS)

# Installs the game under PREFIX (and DESTDIR, for packagers); uninstall removes exactly what
# the last install put there.
install: all
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix $(PREFIX)

uninstall:
	@DESTDIR="$(DESTDIR)" scripts/uninstall $(BUILD)/install_manifest.txt

# A Debian package of the installed layout, in $(BUILD)/package/.
package: all
	@cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) build-asan build-fuzz
