# The user's commands. `make play` and `make test` each do the whole set-up on a fresh machine.
BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES = cmake g++ make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev \
           libjansson-dev zlib1g-dev libgtest-dev python3-cairo espeak-ng lame sox \
           fonts-comfortaa fonts-quicksand libgl1-mesa-dri libegl1 clang libclang-rt-14-dev \
           ffmpeg

.PHONY: deps build play demo video test test-asan test-tsan monkey bench clean fuzz fuzz-build web serve-web test-web

# Installs the Debian packages a target needs when run as root; otherwise prints the one line to run.
define install-missing
	@missing=$$(for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -z "$$missing" ]; then exit 0; fi; \
	if [ "$$(id -u)" = 0 ]; then \
	  DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	else \
	  echo "Missing packages. Run:"; \
	  echo "  sudo apt-get install -y $$missing"; \
	  exit 1; \
	fi
endef

deps:
	$(call install-missing,$(PACKAGES))

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# A window when there is a display; otherwise the headless demo writes its frames to a folder.
play: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  ./$(BUILD)/moonvale; \
	else \
	  echo "No display found: playing the demo headless; frames go to $(BUILD)/demo-shots/"; \
	  $(MAKE) --no-print-directory demo; \
	fi

# Every run starts as a first run (the demo unlocks the dance stage on the board, and a run that
# found it unlocked would go another way): its settings and photos are the run's own.
demo: build
	rm -rf $(BUILD)/demo-shots $(BUILD)/demo-writable $(BUILD)/demo-pictures
	mkdir -p $(BUILD)/demo-shots $(BUILD)/demo-writable
	./$(BUILD)/moonvale --headless --host auto --script scripts/demo.txt \
	  --shots $(BUILD)/demo-shots --trace $(BUILD)/demo-shots/trace.jsonl \
	  --writable $(BUILD)/demo-writable --pictures $(BUILD)/demo-pictures
	@echo "Demo frames: $(BUILD)/demo-shots/"

# The whole game played headless into a video with its sound: build/moonvale-playthrough.mp4, a
# still of every 30th second in build/moonvale-playthrough-stills/. SIZE=WxH for another screen.
SIZE ?= 960x640
video: build
	scripts/video.sh $(BUILD) scripts/full-game.txt $(BUILD)/moonvale-playthrough.mp4 --size $(SIZE)

test: build fuzz-build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	/usr/bin/python3 tools/assetgen/check.py $(BUILD)/assets
	rm -rf build-fuzz/quick
	FUZZ_JOBS=$(JOBS) fuzz/run.sh build-fuzz $(BUILD)/assets 5 build-fuzz/quick

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer, and ThreadSanitizer.
test-asan: deps
	cmake -S . -B build-asan -DMOONVALE_SANITIZE=ON >/dev/null
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS)

test-tsan: deps
	cmake -S . -B build-tsan -DMOONVALE_TSAN=ON >/dev/null
	cmake --build build-tsan -j $(JOBS) --target engine_settings_tests engine_platform_tests game_tests host_tests
	cd build-tsan && ctest --output-on-failure -R 'engine_settings_tests|engine_platform_tests|game_tests|host_tests'

# The random player over many seeds on the sanitizer build, from starting points all over the
# game (scripts/monkey-starts/) and on several screen sizes; stops at the first faulty run and
# prints its seed and the script that replays it (docs/automation.md).
SEEDS   ?= 200
SECONDS ?= 120
monkey: deps
	cmake -S . -B build-asan -DMOONVALE_SANITIZE=ON >/dev/null
	cmake --build build-asan -j $(JOBS) --target moonvale
	SEEDS=$(SEEDS) MONKEY_SECONDS=$(SECONDS) JOBS=$(JOBS) scripts/monkey.sh build-asan

# The fuzz targets (clang, libFuzzer with ASan and UBSan) in their own folder; `make fuzz` runs
# them JOBS at a time for FUZZ_SECONDS each, keeping what they find in build-fuzz/long/corpus.
FUZZ_SECONDS ?= 300
fuzz-build: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DMOONVALE_FUZZ=ON >/dev/null
	cmake --build build-fuzz -j $(JOBS) --target fuzzers

fuzz: build fuzz-build
	FUZZ_JOBS=$(JOBS) fuzz/run.sh build-fuzz $(BUILD)/assets $(FUZZ_SECONDS) build-fuzz/long

bench: build
	@for b in $(BUILD)/bench/*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$(basename $$b)"; "$$b"; done
	@echo "== window_cpu"; bench/window_cpu.sh $(BUILD)

# The game as a web page in build-web/ (docs/web.md): Debian's emscripten, and the libraries built
# from Debian's source packages once into build-web/deps. Emscripten's tools want Debian's node
# modules, which a node of another make does not look for by itself.
WEB      ?= build-web
WEB_JOBS ?= 4
WEB_PORT ?= 8614
WEB_PACKAGES = emscripten pngquant
web:
	$(call install-missing,$(WEB_PACKAGES))
	tools/web/build-deps.sh $(WEB)/deps $(WEB_JOBS)
	PKG_CONFIG_LIBDIR=$(abspath $(WEB))/deps/prefix/lib/pkgconfig emcmake cmake -S . -B $(WEB)/game \
	  -DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=BOTH -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=BOTH >/dev/null
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB)/game -j $(WEB_JOBS) --target moonvale_web
	cp web/index.html web/page.js $(WEB)/
	cp $(WEB)/game/moonvale.js $(WEB)/game/moonvale.wasm $(WEB)/game/moonvale.data $(WEB)/
	cp $(WEB)/game/moonvale-menu.* $(WEB)/game/moonvale-rest.* $(WEB)/game/moonvale-sharp.* $(WEB)/
	cp $(WEB)/game/web-page/* $(WEB)/
	/usr/bin/python3 tools/web/offline.py $(WEB) web/sw.js
	gzip -9 -k -f -n $(WEB)/*.wasm $(WEB)/*.js
	@echo "Web page: $(WEB)/index.html ($$(stat -c %s $(WEB)/moonvale.wasm) bytes of .wasm, $$(cat $(WEB)/moonvale.data $(WEB)/moonvale-menu.data $(WEB)/moonvale-rest.data | wc -c) of assets, $$(stat -c %s $(WEB)/moonvale-sharp.data) of sharper pictures)"

serve-web: web
	/usr/bin/python3 tools/web/serve.py $(WEB) $(WEB_PORT)

# The page in headless Chromium, played with taps; screenshots in build-web/shots, budgets printed.
WEB_TEST_PACKAGES = chromium python3-websocket python3-numpy
# The desktop build too: the phone's picture is compared with its window's.
test-web: web build
	$(call install-missing,$(WEB_TEST_PACKAGES))
	rm -rf $(WEB)/shots
	/usr/bin/python3 tools/web/browser_test.py $(WEB) $(WEB)/shots

clean:
	rm -rf $(BUILD) build-asan build-tsan build-fuzz
