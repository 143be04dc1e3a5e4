# Pirouelle: `make run` plays the game, `make test` builds and runs every test.
BUILD ?= build
JOBS  ?= $(shell nproc)
DEB_PACKAGES = cmake g++ make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev \
  libopenal-dev libbox2d-dev nlohmann-json3-dev libsqlite3-dev libgtest-dev libgmock-dev \
  libbenchmark-dev fonts-noto-core sqlite3 xvfb xdotool libqoi-dev

.PHONY: all deps build run test bench clean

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

clean:
	rm -rf $(BUILD)
