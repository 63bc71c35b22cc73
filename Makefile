# Thin wrapper over the CMake presets; see README.md.
JOBS ?= $(shell nproc)
# The builds below print their own progress; the directory lines add nothing.
MAKEFLAGS += --no-print-directory

.PHONY: run build test bench clean

# The program alone: only the packages it needs, no tests, no companion.
run:
	tools/install-packages run
	cmake --preset run >/dev/null
	cmake --build --preset run -j $(JOBS)
	@tools/run-in-foreground ./build/run/sextaro

build:
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)

# The sources must be formatted and their names follow .clang-tidy; warnings
# are errors; the tests run once
# plainly and once under ASan + UBSan, then the fuzz targets run briefly on
# their seed corpora.
test:
	tools/install-packages test
	tools/check-format
	cmake --preset ci >/dev/null
	tools/check-naming -j $(JOBS)
	cmake --build --preset ci -j $(JOBS)
	ctest --preset ci -j $(JOBS)
	cmake --preset ci-sanitize >/dev/null
	cmake --build --preset ci-sanitize -j $(JOBS)
	ctest --preset ci-sanitize -j $(JOBS)
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	ctest --preset fuzz -j $(JOBS)

bench:
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS)
	./build/bench/bench/sextaro_bench

clean:
	rm -rf build
