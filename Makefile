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
# Then the builds the README promises and the debug one never makes: the
# optimised build with every test, running its unit tests (a fault only the
# optimiser brings out), and the source release of the commit built with a
# plain cmake, as a release tarball is built.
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
	cmake --preset release
	cmake --build --preset release
	ctest --preset release
	packaging/tests/check-source-release build/source-release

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

# The targets cross-built on this machine: the Windows program (build/windows/
# varnolis.exe, one self-contained file) and the browser program (build/web/:
# the page index.html with varnolis.js and varnolis.wasm). Each is built with
# MinGW-w64 or Emscripten against a static Qt and libjpeg-turbo, which
# packaging/cross/build-qt and build-libjpeg build once into ~/.cache/varnolis
# (Qt takes most of an hour on two cores); later runs only rebuild the
# program. `make prune-cache` frees what the current sources no longer use.
CROSS_TARGETS := windows web
.PHONY: $(CROSS_TARGETS) $(CROSS_TARGETS:=-test) $(CROSS_TARGETS:=-zip) \
	$(CROSS_TARGETS:=-screenshot) web-bench prune-cache

# One time for every file of a cross build and of its zip, so that two
# builds of one commit give the same bytes: the last commit's, unless the
# caller gives SOURCE_DATE_EPOCH. Qt's rcc, the MinGW linker, fontTools
# and packaging/pack-zip put it where they would put the time of the build.
SOURCE_DATE := $(or $(SOURCE_DATE_EPOCH),$(shell git log -1 --format=%ct 2>/dev/null))
ifneq ($(SOURCE_DATE),)
$(CROSS_TARGETS) $(CROSS_TARGETS:=-zip): export SOURCE_DATE_EPOCH = $(SOURCE_DATE)
endif

$(CROSS_TARGETS):
	packaging/install-deps --$@
	packaging/cross/build-qt $@
	packaging/cross/build-libjpeg $@
	cmake --preset $@
	cmake --build --preset $@

# The zip for a teacher: the program, its licence and third-party notices,
# and a read-me (build/windows/varnolis-<version>-windows-x64.zip,
# build/web/varnolis-<version>-web.zip).
$(CROSS_TARGETS:=-zip): %-zip: %
	cmake --build --preset $* --target $*-zip

# The Windows Installer package for a computer room, the zip's program,
# licence and notices installed for every user:
# build/windows/varnolis-<version>-x64.msi.
.PHONY: windows-msi
windows-msi: windows
	cmake --build --preset windows --target windows-msi

# The game played by each target's test: the .exe under Wine on a private
# Xvfb, the page in Chromium, Firefox and WebKit, with real input events.
CROSS_GAME_windows := tests/windows/wine_game.py --program build/windows/varnolis.exe \
	--fault-program build/windows/varnolis-fault.exe
CROSS_GAME_web := tests/web/web_game.py --site build/web/varnolis \
	--fault-site build/web/varnolis-fault

# Under Wine the package is also installed, upgraded and removed.
windows-test: windows
	/usr/bin/python3 $(CROSS_GAME_windows)
	/usr/bin/python3 tests/windows/wine_msi.py --program build/windows/varnolis.exe

# The page in each engine a school has: Chromium, Firefox (with WebGL and
# without) and WebKit; and what Orca says of it in Firefox and Chromium.
web-test: web
	/usr/bin/python3 $(CROSS_GAME_web) --engine chromium
	/usr/bin/python3 $(CROSS_GAME_web) --engine firefox
	/usr/bin/python3 $(CROSS_GAME_web) --engine firefox --no-webgl
	/usr/bin/python3 tests/web/web_orca.py --site build/web/varnolis --engine firefox
	/usr/bin/python3 tests/web/web_orca.py --site build/web/varnolis --engine chromium
	/usr/bin/python3 $(CROSS_GAME_web) --engine webkit

# docs/window-wine.png and docs/window-web*.png: the window right after
# start-up, under Wine and in each browser engine.
windows-screenshot: windows
	/usr/bin/python3 $(CROSS_GAME_windows) --screenshot docs/window-wine.png

web-screenshot: web
	/usr/bin/python3 $(CROSS_GAME_web) --engine chromium --screenshot docs/window-web.png
	/usr/bin/python3 $(CROSS_GAME_web) --engine firefox --screenshot docs/window-web-firefox.png
	/usr/bin/python3 $(CROSS_GAME_web) --engine webkit --screenshot docs/window-web-webkit.png

# What the browser downloads and how long the page takes to its first frame,
# into docs/benchmarks.md beside the desktop program's figures. BEFORE=DIR
# adds an earlier build's site folder, compared with this one in Chromium.
web-bench: web
	cmake --preset run
	cmake --build --preset run --target varnolis
	/usr/bin/python3 bench/web-benchmarks --site build/web/varnolis --desktop build/run/app/varnolis \
		$(if $(BEFORE),--before $(BEFORE)) --update docs/benchmarks.md

prune-cache:
	packaging/cross/prune-cache
