# A thin front to the CMake presets. Every target first installs the Debian packages that it lacks.

SOURCES = $(shell find app bench engine lesson lessons scenes tests -name '*.cpp' -o -name '*.h')
# The extra argument drops the count of warnings in system headers; findings are shown as ever.
TIDY = clang-tidy --quiet -p build/checked --extra-arg=-fno-caret-diagnostics

.PHONY: build run test soak bench format checked
.NOTPARALLEL:

build:
	@tools/install-packages build
	cmake --preset release
	cmake --build --preset release

run: build
	build/release/fretstep

test: build checked
	cmake --build --preset release --target fretstep_bench
	ctest --preset checked
	xvfb-run --auto-servernum --server-args='-noreset -screen 0 1600x1200x24' \
	  tests/app/real_program_test.py build/release
	@echo "Checking format and lint"
	@clang-format --dry-run --Werror $(SOURCES)
	@echo $(filter %.cpp,$(SOURCES)) | xargs -n 1 -P "$$(nproc)" $(TIDY)
	@echo "All tests and checks passed"

# The two random tests, a million rounds each.
soak: checked
	FRETSTEP_ROUNDS=1000000 build/checked/fretstep_tests --gtest_filter='Random*'

bench: build
	@tools/install-packages test
	cmake --build --preset release --target fretstep_bench
	xvfb-run --auto-servernum --server-args='-noreset -screen 0 1600x1200x24' build/release/fretstep_bench

format:
	@tools/install-packages test
	clang-format -i $(SOURCES)

checked:
	@tools/install-packages test
	cmake --preset checked
	cmake --build --preset checked
