# SPDX-License-Identifier: GPL-3.0-or-later
# The two set-up commands: `make run` and `make test`. Both install what is
# missing on a Debian 12 machine, configure and build.

PRESET ?= default
BUILD := build/$(PRESET)
SOURCES := $(shell git ls-files '*.cpp' '*.h' 2>/dev/null)

.PHONY: run test build deps configure format format-check sanitize soak bench package clean screenshot

run: build
	$(BUILD)/app/varnolis

test: deps format-check
	cmake --preset default
	cmake --build --preset default
	ctest --preset default
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

build: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)

deps:
	packaging/install-deps

format:
	clang-format -i $(SOURCES)

format-check:
	clang-format --dry-run --Werror $(SOURCES)

soak: deps
	cmake --preset default
	cmake --build --preset default
	ctest --preset soak

# The Debian package from the optimised build: build/release/varnolis_<version>_<arch>.deb
package: deps
	cmake --preset release
	cmake --build --preset release
	cd build/release && cpack -G DEB

# The benchmarks of the optimised build: prints their table and keeps it in
# docs/benchmarks.md.
bench: deps
	cmake --preset release
	cmake --build --preset release -j 2
	bench/run-benchmarks --build build/release --update docs/benchmarks.md

# docs/window.png: the window right after start-up, on a private Xvfb.
screenshot: build
	/usr/bin/python3 tests/e2e/screenshot.py --program $(BUILD)/app/varnolis --output docs/window.png

clean:
	rm -rf build
