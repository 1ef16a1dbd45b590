# Thin wrapper around the CMake presets. `make run` starts the program,
# `make test` builds and runs every test; both install what is missing first.
.PHONY: run test deps build asan clean

deps:
	@scripts/install-deps

build: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev

run: build
	@./build/dev/cash5

test: build
	@ctest --preset dev

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

clean:
	rm -rf build
