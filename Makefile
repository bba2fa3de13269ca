# Builds, runs and tests kel and Pelorin; `make help` lists the targets. Every target first installs
# the Debian packages it needs and lacks (packages.txt, through ./setup.sh), and only those.
#   ./setup.sh && make run   - build kel and run it on the bundled sample log
#   ./setup.sh && make test  - build everything and run every test stage, with a report at the end
BUILD         ?= build
ASAN_BUILD    ?= build-asan
FUZZ_BUILD    ?= build-fuzz
WINDOWS_BUILD ?= build-windows
RELEASE_BUILD ?= build-release
JOBS          ?= $(shell nproc)
PREFIX        ?= /usr/local
export BUILD ASAN_BUILD FUZZ_BUILD WINDOWS_BUILD RELEASE_BUILD JOBS

# The nested makes that cmake starts would print "Entering directory" around everything.
MAKEFLAGS += --no-print-directory
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
STAGES    = tests/run_stages.sh

.DEFAULT_GOAL := build
.PHONY: help setup configure build run pelorin windows run-windows release package install \
        test test-plain test-asan test-fuzz test-windows test-package clean

help:
	@echo "make [TARGET]            (each target installs the Debian packages it lacks first)"
	@echo "  build         (default) configure and build into $(BUILD)/ whatever the installed"
	@echo "                packages allow: kel and the tools; Pelorin's window with Qt 6, the"
	@echo "                tests with GoogleTest"
	@echo "  run           build kel and run it on examples/sample.kel (needs only make, cmake, g++)"
	@echo "  pelorin       install Qt 6 and build Pelorin's window ($(BUILD)/pelorin/ui/Pelorin)"
	@echo "  windows       cross-compile kel.exe, pelorin-flash.exe and Pelorin.exe for Windows and"
	@echo "                pack them in $(WINDOWS_BUILD)/zenthar-tools-win64.zip"
	@echo "  run-windows   run kel.exe on the sample under wine64 (prefix in $(WINDOWS_BUILD)/)"
	@echo "  release       Release build into $(RELEASE_BUILD)/ (Pelorin too when Qt 6 is installed)"
	@echo "  package       the Debian packages kel_*.deb and pelorin_*.deb in $(RELEASE_BUILD)/"
	@echo "  install       install the release build under PREFIX (now $(PREFIX))"
	@echo "  test          every test stage with a report; full log in $(BUILD)/test-run.log"
	@echo "  test-plain    two stages of it: the build and the tests in $(BUILD)/"
	@echo "  test-asan     one stage: AddressSanitizer + UndefinedBehaviorSanitizer ($(ASAN_BUILD)/)"
	@echo "  test-fuzz     one stage: bounded fuzzing of kel with clang ($(FUZZ_BUILD)/)"
	@echo "  test-windows  one stage: kel.exe under wine64 against the Unix build"
	@echo "  test-package  one stage: the install tree and the Debian package"
	@echo "  setup         install every package that any target needs"
	@echo "  clean         remove every build folder (the wine prefixes with them)"

setup:
	@./setup.sh all

configure:
	@./setup.sh
	$(CONFIGURE)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# Only kel: the sample needs nothing else. Quiet but for the decoded sample; the build's own output
# goes to a log file that is shown when the build fails.
run:
	@./setup.sh
	@mkdir -p $(BUILD)
	@echo "Building kel in $(BUILD)/ (a few minutes the first time; log: $(BUILD)/make-run.log)"
	@{ $(CONFIGURE) && cmake --build $(BUILD) -j$(JOBS) --target kel; } >$(BUILD)/make-run.log 2>&1 || \
	  { tail -n 40 $(BUILD)/make-run.log; echo "make run: the build failed; its log: $(BUILD)/make-run.log"; exit 1; }
	@echo
	@./$(BUILD)/kel/kel -p -i examples/sample.kel

pelorin:
	@./setup.sh pelorin
	$(CONFIGURE)
	cmake --build $(BUILD) -j$(JOBS) --target Pelorin

# kel.exe, pelorin-flash.exe and Pelorin.exe for Windows, cross-compiled with mingw-w64 and linked
# statically, and the zip for Windows users.
windows:
	@./setup.sh windows
	cmake -S . -B $(WINDOWS_BUILD) --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
	  -DKEL_WERROR=ON
	cmake --build $(WINDOWS_BUILD) -j$(JOBS) --target kel pelorin-windows

# The sample through kel.exe under wine64; the prefix (about 700 MB, made on the first run) stays in
# the build folder, and the wine session's folders in /tmp are removed afterwards.
run-windows: windows
	@./setup.sh windows-run
	@status=0; tests/windows/wine.sh run $(WINDOWS_BUILD)/wine-prefix $(WINDOWS_BUILD)/kel/kel.exe -p \
	  -i examples/sample.kel || status=$$?; tests/windows/wine.sh clean $(WINDOWS_BUILD)/wine-prefix; exit $$status

# A Release build (no tests) of kel, and of Pelorin when Qt 6 is installed; warnings stop it too.
# With GCC, kel is compiled twice: instrumented, then with the profile of its runs over generated
# logs and link-time optimisation (docs/building.md).
release:
	@./setup.sh
	cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release -DKEL_WERROR=ON -DKEL_BUILD_TESTS=OFF
	cmake --build $(RELEASE_BUILD) -j$(JOBS)

# The Debian packages: build-release/kel_<version>_<arch>.deb and pelorin_<version>_<arch>.deb.
package:
	@./setup.sh pelorin package
	@$(MAKE) release
	cd $(RELEASE_BUILD) && cpack --config CPackConfig.cmake

# Installs kel (and Pelorin when Qt 6 is installed) under PREFIX (default /usr/local).
install: release
	cmake --install $(RELEASE_BUILD) --prefix $(PREFIX)

# The test stages run through one driver that prints a banner, a time and a summary per stage, only
# the failures, and a verdict ("Verdict: N passed, N failed") as the last line; it exits non-zero
# when a stage failed. The whole output is kept in $(BUILD)/test-run.log.
test:
	@./setup.sh all
	@$(STAGES) all

test-plain:
	@./setup.sh all
	@$(STAGES) build tests

test-asan:
	@./setup.sh all
	@$(STAGES) sanitizer

test-fuzz:
	@./setup.sh all
	@$(STAGES) fuzzing

test-windows:
	@./setup.sh all
	@$(STAGES) windows

test-package:
	@./setup.sh all
	@$(STAGES) package

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WINDOWS_BUILD) $(RELEASE_BUILD)
