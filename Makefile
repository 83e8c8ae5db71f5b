# zebconv: make run opens the main window, make test runs every test.
# Both install the Debian packages that are missing first.

BUILD      ?= build
BUILD_ASAN ?= build-asan
JOBS       ?= $(shell nproc)
PACKAGES   := $(shell sed -e 's/\#.*//' packaging/debian-packages.txt)
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
CMAKE_ARGS ?=

.PHONY: all run test bench fuzz deps build build-asan clean translations deb deb-check window-pictures

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:" $$missing; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

# Line tables only (-g1): a backtrace names functions and lines, and the build
# takes a quarter of the disk of full debug information (CMakeLists.txt, "Disk");
# CMAKE_ARGS='-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g -DNDEBUG' gives it all.
$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" $(CMAKE_ARGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bin/zebconv

# The unit tests run twice: in the build, and once more under AddressSanitizer
# and UndefinedBehaviorSanitizer in a build of their own, where any sanitizer
# report fails the test that made it. Leaks inside system libraries that the
# tests load (libcups) are suppressed by name; ours are not. Line tables (-g1)
# are all a sanitizer's report reads, and the libraries are shared there, each
# linked once rather than into every test program (CMakeLists.txt, "Disk").
SANITIZE      := -fsanitize=address,undefined -fno-omit-frame-pointer
# GCC's flow warnings misfire on instrumented code; the plain build keeps them.
SANITIZE      += -Wno-stringop-overflow -Wno-maybe-uninitialized
SANITIZER_ENV := ASAN_OPTIONS=detect_stack_use_after_return=1:strict_string_checks=1 \
                 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
                 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/hardening/lsan-suppressions.txt:print_suppressions=0

$(BUILD_ASAN)/build.ninja:
	cmake -S . -B $(BUILD_ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE)" -DZEBCONV_SHARED_LIBS=ON $(CMAKE_ARGS)

build-asan: deps $(BUILD_ASAN)/build.ninja
	cmake --build $(BUILD_ASAN) -j $(JOBS)

test: build build-asan
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	cd $(BUILD_ASAN) && QT_QPA_PLATFORM=offscreen $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS each, in a clang build of its own; fails
# on any finding (kept in build-fuzz/findings/).
FUZZ_SECONDS ?= 60
BUILD_FUZZ   ?= build-fuzz

fuzz: deps
	cmake -C fuzz/fuzz-cache.cmake -S . -B $(BUILD_FUZZ) -G Ninja $(CMAKE_ARGS)
	cmake --build $(BUILD_FUZZ) --target fuzzers -j $(JOBS)
	sh fuzz/run-fuzzers.sh $(BUILD_FUZZ) $(FUZZ_SECONDS)

# Benchmarks are not tests: an optimised build of its own, each benchmark run in turn.
# -O2, as the programs are built for users (GCC 12's -O3 also warns falsely
# inside the standard library's string and vector copies).
bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
	  -DZEBCONV_BENCH=ON $(CMAKE_ARGS)
	cmake --build build-bench -j $(JOBS)
	@set -e; for b in build-bench/bench/*_bench; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b; done
	@set -e; for s in bench/*_bench.sh; do [ -e "$$s" ] || continue; echo "== $$s"; sh $$s build-bench; done

# After a text of the window was added or changed: brings the translation up
# to date (the new texts then want their English in translations/zebconv_en.ts).
translations: deps
	sh translations/update.sh

# The window's pictures for the software centres (doc/window-en.png, the
# screenshot of the AppStream metadata) and the Japanese one.
window-pictures: build
	./$(BUILD)/bin/zebconv-window-picture doc/window-en.png en_US
	./$(BUILD)/bin/zebconv-window-picture doc/window-ja.png ja_JP

# The Debian package zebconv_VERSION_ARCH.deb, from a build of its own that
# installs under /usr; deb-check runs lintian on it and, as root, installs it
# with apt, tries it and removes it again.
BUILD_DEB ?= build-deb

# Built with Debian's hardening flags, as the archive builds its packages.
deb: deps
	cmake -S . -B $(BUILD_DEB) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" $(CMAKE_ARGS)
	cmake --build $(BUILD_DEB) -j $(JOBS) --target zebconv zebconv-gui zebconv_translations zebconv_docs
	sh packaging/make-deb.sh $(BUILD_DEB) .

deb-check: deb
	sh packaging/check-deb.sh zebconv_*.deb

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) build-bench $(BUILD_FUZZ) $(BUILD_DEB)
