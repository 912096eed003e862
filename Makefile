# A thin layer over CMake and the trees of CMakePresets.json: `make` builds, `make test` builds and
# runs every test, `make run` plays, `make install PREFIX=...` installs, `make package` builds the
# Debian package, `make bench` measures, `make translations` brings the translations up to date
# with the code, `make format` lays the sources out as .clang-format says, `make fuzz` runs the fuzz
# targets. Each first
# installs whatever Debian package it still lacks: `make run` only what the game needs, the others
# what the tests need as well. `make test` also builds everything again into build-sanitize/ with
# AddressSanitizer, LeakSanitizer and UBSan and runs every test there, then cross-builds the core
# for Windows into build-windows/ and runs its tests under Wine.

BUILD_DIR          ?= build
SANITIZE_BUILD_DIR ?= build-sanitize
WINDOWS_BUILD_DIR  ?= build-windows
BENCH_BUILD_DIR    ?= build-bench
FUZZ_BUILD_DIR     ?= build-fuzz
# How long `make fuzz` lets each fuzz target search.
FUZZ_SECONDS       ?= 60
# Empty keeps the preset's build type.
BUILD_TYPE         ?=
JOBS               ?= $(shell nproc)
PREFIX             ?= /usr/local

# What building and playing the game needs: all that `make run` installs.
GAME_PACKAGES := \
	cmake make g++ pkg-config \
	qt6-base-dev qt6-svg-dev libxcb1-dev \
	qt6-l10n-tools qt6-tools-dev qt6-translations-l10n \
	kdegames-card-data-kf5

# What the tests, the Windows cross build, packaging and the benchmarks need on top.
TEST_PACKAGES := \
	libgtest-dev qt6-base-private-dev \
	xvfb openbox xdotool x11-utils x11-xserver-utils imagemagick procps \
	weston qt6-wayland dbus-daemon dbus-bin at-spi2-core python3 python3-pyatspi orca \
	qt6-gtk-platformtheme gnome-themes-extra fonts-noto-cjk \
	desktop-file-utils appstream dpkg-dev file mandoc \
	libbenchmark-dev libx11-dev libxdamage-dev valgrind jq clang-format strace \
	g++-mingw-w64-x86-64-posix wine64 wine

# What `make fuzz` needs on top of the game's: clang with libFuzzer and the sanitizer runtimes.
FUZZ_PACKAGES := clang-14 libclang-rt-14-dev

.PHONY: all deps deps-game configure configure-game build test sanitize-build test-sanitize \
	windows-build test-windows run install package bench fuzz translations format clean

all: build

# Installs whichever of the packages given is missing. dpkg-query answers from the local database,
# so a second run costs next to nothing.
define install_missing
	@missing="$$(for p in $(1); do \
		dpkg-query -W -f='$${db:Status-Status}' $$p 2>/dev/null | grep -qx installed || echo $$p; \
	done)"; \
	if [ -n "$$missing" ]; then \
		missing=$$(echo $$missing); \
		if [ "$$(id -u)" -ne 0 ]; then \
			echo "Krandel needs these Debian packages: $$missing"; \
			echo "Install them with:"; \
			echo "  sudo apt-get update && sudo apt-get install -y $$missing"; \
			exit 1; \
		fi; \
		echo "Installing $$missing"; \
		apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi
endef

deps-game:
	$(call install_missing,$(GAME_PACKAGES))

deps:
	$(call install_missing,$(GAME_PACKAGES) $(TEST_PACKAGES))

build_type := $(if $(BUILD_TYPE),-DCMAKE_BUILD_TYPE=$(BUILD_TYPE))

# A tree first configured to play has no tests in it; the first build with them switches them on.
configure-game: deps-game
	@test -f $(BUILD_DIR)/CMakeCache.txt || cmake --preset game -B $(BUILD_DIR) $(build_type)

configure: deps
	@grep -qx 'BUILD_TESTING:BOOL=ON' $(BUILD_DIR)/CMakeCache.txt 2>/dev/null || \
		cmake --preset tests -B $(BUILD_DIR) $(build_type)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-sanitize
	$(MAKE) --no-print-directory test-windows

# Unoptimised: it builds faster, and the sanitizers' reports point at the exact line.
$(SANITIZE_BUILD_DIR)/CMakeCache.txt: | deps
	cmake --preset sanitize -B $(SANITIZE_BUILD_DIR)

sanitize-build: deps $(SANITIZE_BUILD_DIR)/CMakeCache.txt
	cmake --build $(SANITIZE_BUILD_DIR) -j $(JOBS)

test-sanitize: sanitize-build
	ctest --test-dir $(SANITIZE_BUILD_DIR) --output-on-failure -j $(JOBS)

$(WINDOWS_BUILD_DIR)/CMakeCache.txt: | deps
	cmake --preset windows -B $(WINDOWS_BUILD_DIR) $(build_type)

windows-build: deps $(WINDOWS_BUILD_DIR)/CMakeCache.txt
	cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS)

test-windows: windows-build
	ctest --test-dir $(WINDOWS_BUILD_DIR) --output-on-failure -j $(JOBS)

# Each fuzz target searches for FUZZ_SECONDS in turn, from its seeds in fuzz/corpus/ and what it
# found before in $(FUZZ_BUILD_DIR)/corpus/; a finding stops the run and is kept in
# $(FUZZ_BUILD_DIR)/findings/. Not part of `make test`, which only runs each target over its seeds.
$(FUZZ_BUILD_DIR)/CMakeCache.txt: | deps-game
	$(call install_missing,$(FUZZ_PACKAGES))
	cmake --preset fuzz -B $(FUZZ_BUILD_DIR)

fuzz: deps-game $(FUZZ_BUILD_DIR)/CMakeCache.txt
	$(call install_missing,$(FUZZ_PACKAGES))
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target fuzz_targets
	bash fuzz/run.sh $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS)

# Brings the .ts files in translations/ up to date with the texts in the code; new texts come in
# unfinished, to be translated.
translations: configure-game
	cmake --build $(BUILD_DIR) --target update_translations

# Only the program and its card pictures. The game loads them from the folder it runs in.
run: configure-game
	cmake --build $(BUILD_DIR) -j $(JOBS) --target krandel card_bitmaps
	cd $(BUILD_DIR)/cards && ../app/krandel

# The program into $(PREFIX)/lib/krandel, the cards into $(PREFIX)/share/krandel/cards and the
# launcher that joins them into $(PREFIX)/games.
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# $(BUILD_DIR)/krandel_<version>_<architecture>.deb
package: build
	cd $(BUILD_DIR) && cpack

# Benchmarks build in Release into a tree of their own and never run with the tests.
$(BENCH_BUILD_DIR)/CMakeCache.txt: | deps
	cmake --preset bench -B $(BENCH_BUILD_DIR)

bench: deps $(BENCH_BUILD_DIR)/CMakeCache.txt
	cmake --build $(BENCH_BUILD_DIR) -j $(JOBS) --target bench_programs
	bash bench/run.sh $(BENCH_BUILD_DIR)

# The sources as .clang-format lays them out; the tests fail on any that stray from it.
format:
	$(call install_missing,clang-format)
	bash cmake/format.sh

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_BUILD_DIR) $(WINDOWS_BUILD_DIR) $(BENCH_BUILD_DIR) \
		$(FUZZ_BUILD_DIR)
