# SPDX-License-Identifier: GPL-3.0-or-later
# The two set-up commands: `make run` builds the optimised program alone and
# starts it; `make test` builds and runs every test. Each first installs what
# it needs and is missing on a Debian 12 machine (packaging/install-deps).

# The formatter the layout is fixed with; packaging/install-deps --test
# installs this version.
CLANG_FORMAT := clang-format-14
# The C++ sources, found without git so that a source tarball can be checked
# as well; build trees and hidden folders are not sources.
SOURCES := $(shell find . \( -path ./build -o -path './.*' \) -prune -o -type f \
                   \( -name '*.cpp' -o -name '*.h' \) -print | LC_ALL=C sort)

.PHONY: run test deps deps-test format format-check soak bench package screenshot clean

run: deps
	cmake --preset run
	cmake --build --preset run --target varnolis
	build/run/app/varnolis

# The debug build with every test, then the same tests under AddressSanitizer
# and UndefinedBehaviorSanitizer, then the benchmarks once on a tiny workload.
test: deps-test format-check
	cmake --preset default
	cmake --build --preset default
	ctest --preset default
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize
	cmake --preset bench
	cmake --build --preset bench
	ctest --preset bench

deps:
	packaging/install-deps

deps-test:
	packaging/install-deps --test

# Given no file, clang-format would read standard input: never.
format: | deps-test
	$(if $(SOURCES),,$(error no C++ sources found))
	@echo "$(CLANG_FORMAT) -i: $(words $(SOURCES)) files"
	@$(CLANG_FORMAT) -i $(SOURCES) </dev/null

format-check: | deps-test
	$(if $(SOURCES),,$(error no C++ sources found))
	@echo "$(CLANG_FORMAT) --dry-run --Werror: $(words $(SOURCES)) files"
	@$(CLANG_FORMAT) --dry-run --Werror $(SOURCES) </dev/null

# The long random sessions, each with a new seed that it prints.
soak: deps-test
	cmake --preset default
	cmake --build --preset default
	ctest --preset soak

# The Debian package of the optimised program: build/run/varnolis_<version>_<arch>.deb
package: deps-test
	cmake --preset run
	cmake --build --preset run
	cd build/run && cpack -G DEB

# The benchmarks of the optimised build: prints their table and keeps it in
# docs/benchmarks.md.
bench: deps-test
	cmake --preset bench
	cmake --build --preset bench
	bench/run-benchmarks --build build/bench --update docs/benchmarks.md

# docs/window.png, docs/window-200.png and docs/window-dark.png: the window
# right after start-up, on a private Xvfb, at 100 %, on a screen scaled to
# 200 %, and in a KDE session with the dark colours of Breeze Dark.
screenshot: deps-test
	cmake --preset run
	cmake --build --preset run --target varnolis
	/usr/bin/python3 tests/e2e/screenshot.py --program build/run/app/varnolis --output docs/window.png
	/usr/bin/python3 tests/e2e/screenshot.py --program build/run/app/varnolis --scale 2 \
		--output docs/window-200.png
	/usr/bin/python3 tests/e2e/screenshot.py --program build/run/app/varnolis --theme breeze-dark \
		--output docs/window-dark.png

clean:
	rm -rf build

# Windows: build/windows/varnolis.exe, one self-contained program cross-built
# with MinGW-w64 against a static Qt and libjpeg-turbo. packaging/cross/
# build-qt and build-libjpeg build those once into ~/.cache/varnolis (Qt takes
# most of an hour on two cores); later runs only rebuild the program.
.PHONY: windows windows-test windows-zip windows-screenshot

windows:
	packaging/install-deps --windows
	packaging/cross/build-qt windows
	packaging/cross/build-libjpeg windows
	cmake --preset windows
	cmake --build --preset windows

# The .exe under Wine on a private Xvfb, played with real X input.
windows-test: windows
	/usr/bin/python3 tests/windows/wine_game.py --program build/windows/varnolis.exe

# docs/window-wine.png: the same run, keeping the window right after start-up.
windows-screenshot: windows
	/usr/bin/python3 tests/windows/wine_game.py --program build/windows/varnolis.exe \
		--screenshot docs/window-wine.png

# build/windows/varnolis-<version>-windows-x64.zip: the .exe, its licence and
# third-party notices, and README.txt.
windows-zip: windows
	cmake --build --preset windows --target windows-zip

# The browser: build/web/, the page index.html with the program (varnolis.js
# and varnolis.wasm) built with Emscripten against a static Qt and
# libjpeg-turbo, which packaging/cross/build-qt and build-libjpeg build once
# into ~/.cache/varnolis (Qt takes most of an hour on two cores).
.PHONY: web web-test web-zip web-screenshot web-bench

web:
	packaging/install-deps --web
	packaging/cross/build-qt web
	packaging/cross/build-libjpeg web
	cmake --preset web
	cmake --build --preset web

# The page in headless Chromium, played with real pointer and touch events.
web-test: web
	/usr/bin/python3 tests/web/web_game.py --site build/web

# docs/window-web.png: the page right after start-up.
web-screenshot: web
	/usr/bin/python3 tests/web/web_game.py --site build/web --screenshot docs/window-web.png

# build/web/varnolis-<version>-web.zip: the folder for a web server, with its
# licences, third-party notices and a read-me for the teacher.
web-zip: web
	cmake --build --preset web --target web-zip

# What the browser downloads and how long the page takes to its first frame,
# into docs/benchmarks.md beside the desktop program's figures.
web-bench: web
	cmake --preset run
	cmake --build --preset run --target varnolis
	/usr/bin/python3 bench/web-benchmarks --site build/web --desktop build/run/app/varnolis \
		--update docs/benchmarks.md
