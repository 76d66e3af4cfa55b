# A thin front for the CMake presets. `make run` and `make test` set up what is missing first.
JOBS ?= $(shell nproc)
.PHONY: setup configure build run test sanitize bench fuzz lint format install clean

setup:
	@tools/setup

build/release/build.ninja: CMakeLists.txt CMakePresets.json | setup
	@cmake --preset release >/dev/null

build: setup build/release/build.ninja
	@cmake --build --preset release -j $(JOBS)

run: build
	@build/release/zumbrix

test: build
	@ctest --preset release

sanitize: setup
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize

# The start-up rows open windows: without a display they run under a virtual one. The whole
# app's idle and memory figures come last, under a virtual display of their own.
bench: setup
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS)
	@$(if $(DISPLAY),,xvfb-run -a -s '-screen 0 1280x720x24') build/bench/bench/zumbrix-bench --benchmark_counters_tabular=true
	@bench/app-figures build/bench

fuzz: setup
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@tools/run-fuzzers build/fuzz

lint: build
	@tools/check-layers
	@tools/check-format
	@tools/run-tidy

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

install: build
	@cmake --install build/release $(if $(PREFIX),--prefix $(PREFIX),)

clean:
	@rm -rf build
