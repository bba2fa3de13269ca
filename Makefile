# make run  - install what is missing, build, and run kel on the bundled sample log
# make test - install what is missing, build, and run every test (plain, ASan+UBSan, bounded fuzzing)
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
# Debian packages the build and the tests need.
PACKAGES   = cmake make g++ libgtest-dev xxd time clang libclang-rt-14-dev qt6-base-dev

.PHONY: setup build run test test-plain test-asan test-fuzz clean

setup:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/kel/kel -i examples/sample.kel

test-plain: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

test-asan: setup
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKEL_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS)

# Coverage-guided fuzzing for a bounded time (clang, libFuzzer, ASan + UBSan), plus the kept findings.
test-fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEL_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target kel_fuzz kel_format_fuzz
	ctest --test-dir $(FUZZ_BUILD) --output-on-failure --no-tests=error -L fuzz -j$(JOBS)

test: test-plain test-asan test-fuzz

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
