# ./setup.sh && make run   - install what is missing, build kel and run it on the bundled sample log
# ./setup.sh && make test  - install what is missing, build, and run every test: plain (with the
#                            Windows build under wine64), ASan+UBSan, bounded fuzzing, the package
# Packages come from packages.txt through ./setup.sh; `make` itself is one of them.
BUILD         ?= build
ASAN_BUILD    ?= build-asan
FUZZ_BUILD    ?= build-fuzz
WINDOWS_BUILD ?= build-windows
RELEASE_BUILD ?= build-release
JOBS          ?= $(shell nproc)
WINDOWS_KEL    = $(CURDIR)/$(WINDOWS_BUILD)/kel/kel.exe

.PHONY: setup setup-test configure build run windows release package install test test-plain test-asan test-fuzz \
        test-package clean

setup:
	./setup.sh build

setup-test:
	./setup.sh test windows

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# Only kel: the sample needs nothing else.
run: configure
	cmake --build $(BUILD) -j$(JOBS) --target kel
	./$(BUILD)/kel/kel -p -i examples/sample.kel

# kel.exe for a Windows console, cross-compiled with mingw-w64 and linked statically.
windows:
	./setup.sh windows
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
	  -DKEL_WERROR=ON
	cmake --build $(WINDOWS_BUILD) -j$(JOBS) --target kel pelorin-windows

# A Release build of what is installed (no tests); warnings stop this build too.
release: setup
	cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release -DKEL_WERROR=ON -DKEL_BUILD_TESTS=OFF
	cmake --build $(RELEASE_BUILD) -j$(JOBS)

# The Debian package(s): build-release/kel_<version>_<arch>.deb (and pelorin_... once it is built).
package: release
	./setup.sh test
	cd $(RELEASE_BUILD) && cpack --config CPackConfig.cmake

# Installs kel (and Pelorin once built) under PREFIX (default /usr/local).
PREFIX ?= /usr/local
install: release
	cmake --install $(RELEASE_BUILD) --prefix $(PREFIX)

test-plain: setup-test windows
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEL_WINDOWS_BINARY=$(WINDOWS_KEL)
	cmake --build $(BUILD) -j$(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

test-asan: setup-test
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKEL_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS)

# Coverage-guided fuzzing for a bounded time (clang, libFuzzer, ASan + UBSan), plus the kept findings.
test-fuzz: setup-test
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEL_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target kel_fuzz kel_format_fuzz
	ctest --test-dir $(FUZZ_BUILD) --output-on-failure --no-tests=error -L fuzz -j$(JOBS)

# What the install tree and the Debian package hold, and that the manual page renders.
test-package: package
	tests/package/check_package.sh $(RELEASE_BUILD)

test: test-plain test-asan test-fuzz test-package

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WINDOWS_BUILD) $(RELEASE_BUILD)
