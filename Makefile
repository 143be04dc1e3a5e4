# Pirouelle: `make run` plays the game, `make test` builds and runs every test.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
JOBS  ?= $(shell nproc)
FUZZERS = lang catalogue config date path
FUZZ_SECONDS ?= 180
CI_FUZZ_SECONDS ?= 30
# A sanitizer report stops the test that met it; leaks inside system libraries are not ours.
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp
DEB_PACKAGES = cmake g++ make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev \
  libopenal-dev libbox2d-dev nlohmann-json3-dev libsqlite3-dev libgtest-dev libgmock-dev \
  libbenchmark-dev fonts-noto-core sqlite3 xvfb xdotool libqoi-dev clang libclang-rt-14-dev util-linux \
  libvorbis-dev libstb-dev

# The browser build: libraries built once into a cache outside the tree, keyed by the script that builds them.
WEB_BUILD ?= build-web
WEB_CACHE ?= $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/pirouelle
WEB_LIBS  ?= $(WEB_CACHE)/web-libs-$(shell sha256sum tools/web/build-libs.sh | cut -c1-12)
WEB_PORT  ?= 8765
export EM_CACHE ?= $(WEB_CACHE)/em-cache
# Debian's emscripten finds its node modules there whichever node runs it.
export NODE_PATH ?= /usr/share/nodejs

.PHONY: all deps build run test test-sanitize fuzz fuzz-ci fuzz-build bench clean web web-serve web-test

all: build

deps:
	@missing=$$(for p in $(DEB_PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "installing: $$missing"; \
	  SUDO=$$( [ "$$(id -u)" = 0 ] || echo sudo ); \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/pirouelle

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-sanitize

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIROUELLE_SANITIZE=ON
	$(SANITIZE_ENV) cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

fuzz-build: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIROUELLE_FUZZ=ON
	cmake --build $(FUZZ_BUILD) --target fuzzers -j $(JOBS)

# Each parser for a few minutes, growing a corpus in the fuzz build (the checked-in one seeds it).
fuzz: fuzz-build
	@for f in $(FUZZERS); do mkdir -p $(FUZZ_BUILD)/corpus/$$f; \
	  echo "fuzzing $$f for $(FUZZ_SECONDS) s"; \
	  $(FUZZ_BUILD)/fuzz/fuzz_$$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    $(FUZZ_BUILD)/corpus/$$f fuzz/corpus/$$f || exit 1; done

# The short run of CI: each parser for 30 s from the checked-in corpus, which it leaves as it is.
fuzz-ci: fuzz-build
	@for f in $(FUZZERS); do rm -rf $(FUZZ_BUILD)/ci/$$f; mkdir -p $(FUZZ_BUILD)/ci/$$f; \
	  echo "fuzzing $$f for $(CI_FUZZ_SECONDS) s"; \
	  $(FUZZ_BUILD)/fuzz/fuzz_$$f -max_total_time=$(CI_FUZZ_SECONDS) $(FUZZ_BUILD)/ci/$$f fuzz/corpus/$$f \
	    2>$(FUZZ_BUILD)/ci/$$f.log || { tail -50 $(FUZZ_BUILD)/ci/$$f.log; exit 1; }; done

# From outside (spawn to the first presented frame, beside a bare SDL window; in a virtual X display when
# there is none), then inside the process.
bench: build
	@if [ -n "$$DISPLAY" ]; then $(BUILD)/tools/startbench/startbench 11 $(BUILD)/tools/startbench/bare_window $(BUILD)/pirouelle $(BUILD)/bench-data; \
	elif command -v xvfb-run >/dev/null; then xvfb-run -a -s "-screen 0 1280x1024x24" $(BUILD)/tools/startbench/startbench 11 $(BUILD)/tools/startbench/bare_window $(BUILD)/pirouelle $(BUILD)/bench-data; \
	else echo "no display and no xvfb-run: the start from outside is not measured"; fi
	$(BUILD)/benchmarks/pirouelle_bench

web: deps
	tools/web/install-toolchain.sh
	JOBS=$(JOBS) tools/web/build-libs.sh $(WEB_LIBS)
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target content
	emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DPIROUELLE_WEB_LIBS=$(WEB_LIBS) \
	  -DPIROUELLE_WEB_CONTENT=$(abspath $(BUILD))/assets
	cmake --build $(WEB_BUILD) -j $(JOBS)

web-serve: web
	/usr/bin/python3 tools/web/serve.py $(WEB_BUILD) $(WEB_PORT)

web-test: web
	/usr/bin/python3 tools/web/play_test.py $(WEB_BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
