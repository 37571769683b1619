# SPDX-FileCopyrightText: 2026 The carrots developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A thin wrapper over CMake: configure once, then forward.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: all deps deps-play deps-package configure build run test bench install uninstall package \
	lint sanitize format clean

all: build

# The Debian packages: deps-play what building and playing need, deps-package the tools that
# make the Debian package besides, deps everything (tests too).
deps:
	@tools/install-deps test

deps-play:
	@tools/install-deps play

deps-package:
	@tools/install-deps package

# The developer's hardening, which CMakeLists.txt leaves to the builder (the Debian package
# takes dpkg-buildflags'): checked buffer functions where the optimiser can see sizes, and
# relocations made read-only once resolved. CMake reads them when it first configures a folder.
DEV_CXXFLAGS ?= -D_FORTIFY_SOURCE=2
DEV_LDFLAGS ?= -Wl,-z,relro
CONFIGURE = CXXFLAGS="$(DEV_CXXFLAGS) $$CXXFLAGS" LDFLAGS="$(DEV_LDFLAGS) $$LDFLAGS" cmake -S .

# A new build folder is configured without the tests, so that building and playing need no
# test framework; `make test` switches them on in the same folder, `make run` off again.
$(BUILD)/CMakeCache.txt:
	$(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF $(CMAKE_FLAGS)

configure: deps-play $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Builds the game and its launcher alone, whatever else the folder is configured for.
# The game keeps its scores in file1.txt in the folder it is started from.
run: configure
	cmake -S . -B $(BUILD) -DBUILD_TESTING=OFF >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target carrots carrots_launcher
	./$(BUILD)/carrots

# Every check: the tests, clang-tidy, then the tests again under the sanitizers together
# with a minute of fuzzing the score board. A folder without tests fails rather than passes.
test: deps $(BUILD)/CMakeCache.txt
	cmake -S . -B $(BUILD) -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j $(JOBS)
	$(MAKE) --no-print-directory lint sanitize

# clang-tidy with the checks of .clang-tidy over the game's own sources.
lint: deps build
	run-clang-tidy -p $(BUILD) -j $(JOBS) -quiet '$(CURDIR)/(app|game|launcher|scores|ui)/.*\.cpp$$'

# The tests built by clang with AddressSanitizer and UndefinedBehaviorSanitizer, in a build
# folder of their own. The package tests need the plain build and are left out, and so is
# the licence check, which looks at the sources alone.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_ENV = LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

$(SANITIZE_BUILD)/CMakeCache.txt:
	CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCARROTS_SANITIZE=ON -DBUILD_TESTING=ON $(CMAKE_FLAGS)

sanitize: deps $(SANITIZE_BUILD)/CMakeCache.txt
	cmake -S . -B $(SANITIZE_BUILD) -DBUILD_TESTING=ON >/dev/null
	$(SANITIZE_ENV) cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	$(SANITIZE_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure --no-tests=error \
	  -j $(JOBS) -LE 'package|source'

# Installs the program, its launcher, desktop entry, icons, metainfo, manual page and
# documents under $(DESTDIR)$(PREFIX); the program goes into $(PREFIX)/games.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# Removes what `make install` with the same PREFIX and DESTDIR put in place.
uninstall: build
	DESTDIR="$(DESTDIR)" tools/uninstall $(BUILD) "$(PREFIX)"

# The Debian package, built by dpkg-buildpackage from debian/ in a copy of the tracked files:
# $(BUILD)/deb/carrots_<version>_<arch>.deb and its -dbgsym.
package: deps-package
	tools/build-deb $(BUILD)/deb $(JOBS)

# The benchmarks: an optimised build of its own, then every figure printed (see bench/README.md).
BENCH_BUILD ?= build-bench
bench: deps
	$(CONFIGURE) -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DCARROTS_BENCH=ON -DBUILD_TESTING=ON \
	  $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	bench/run-benchmarks $(BENCH_BUILD)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
