# Pirouelle: `make run` plays the game, `make test` builds and runs every test.
BUILD ?= build
JOBS  ?= $(shell nproc)
DEB_PACKAGES = cmake g++ make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev \
  libopenal-dev libbox2d-dev nlohmann-json3-dev libsqlite3-dev libgtest-dev libgmock-dev \
  libbenchmark-dev fonts-noto-core sqlite3 xvfb xdotool libqoi-dev libvorbis-dev libstb-dev

# The browser build: libraries built once into a cache outside the tree, keyed by the script that builds them.
WEB_BUILD ?= build-web
WEB_CACHE ?= $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/pirouelle
WEB_LIBS  ?= $(WEB_CACHE)/web-libs-$(shell sha256sum tools/web/build-libs.sh | cut -c1-12)
WEB_PORT  ?= 8765
export EM_CACHE ?= $(WEB_CACHE)/em-cache
# Debian's emscripten finds its node modules there whichever node runs it.
export NODE_PATH ?= /usr/share/nodejs

.PHONY: all deps build run test bench clean web web-serve web-test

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

# From outside (spawn to the first presented frame, beside a bare SDL window; in a virtual X display when
# there is none), then inside the process.
bench: build
	@if [ -n "$$DISPLAY" ]; then $(BUILD)/tools/startbench/startbench 7 $(BUILD)/tools/startbench/bare_window $(BUILD)/pirouelle $(BUILD)/bench-data; \
	elif command -v xvfb-run >/dev/null; then xvfb-run -a -s "-screen 0 1280x1024x24" $(BUILD)/tools/startbench/startbench 7 $(BUILD)/tools/startbench/bare_window $(BUILD)/pirouelle $(BUILD)/bench-data; \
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
	rm -rf $(BUILD) $(WEB_BUILD)
