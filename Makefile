# Tovrika: make run opens the desktop window, make test runs every suite, make serve
# serves the page on 127.0.0.1, make bench prints the benchmarks. Each installs what is
# missing first and builds only what changed.
SHELL := /bin/bash
BUILD := build
PAGE_PORT ?= 4173
export NODE_PATH := /usr/share/nodejs

# Every stage notes the moment it starts and ends (milliseconds, then its name); make test
# prints how long each took. The list starts afresh with each make.
STAGES := $(BUILD)/stage-times
ifeq ($(MAKELEVEL),0)
$(shell mkdir -p $(BUILD) && rm -f $(STAGES))
endif
mark = @echo "$$(date +%s%3N) $(1)" >> $(STAGES)

.PHONY: all setup core-native core-wasm core-fuzz page host run serve test bench clean

all: host core-native

setup:
	$(call mark,set-up)
	@scripts/setup
	$(call mark,set-up)

core-native: setup
	$(call mark,native core)
	@[[ -f $(BUILD)/core-native/build.ninja ]] || \
	  cmake -S core -B $(BUILD)/core-native -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD)/core-native -j2
	$(call mark,native core)

core-wasm: setup
	$(call mark,WebAssembly core)
	@[[ -f $(BUILD)/core-wasm/build.ninja ]] || \
	  emcmake cmake -S core -B $(BUILD)/core-wasm -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD)/core-wasm -j2 --target tovrika-core core-tests
	@mkdir -p app/core/generated
	@for f in tovrika-core.mjs tovrika-core.wasm; do \
	  cmp -s $(BUILD)/core-wasm/$$f app/core/generated/$$f || cp $(BUILD)/core-wasm/$$f app/core/generated/; \
	done
	$(call mark,WebAssembly core)

# The fuzz target: clang with libFuzzer, address and undefined-behaviour sanitizers.
core-fuzz: setup
	$(call mark,fuzz build)
	@[[ -f $(BUILD)/core-fuzz/build.ninja ]] || \
	  CC=clang CXX=clang++ cmake -S core -B $(BUILD)/core-fuzz -G Ninja -DTOVRIKA_FUZZ=ON \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD)/core-fuzz -j2
	$(call mark,fuzz build)

page: core-wasm
	$(call mark,page build)
	@npm --prefix app run --silent build
	$(call mark,page build)

host: page
	$(call mark,host build)
	@[[ -f $(BUILD)/host/build.ninja ]] || \
	  cmake -S host -B $(BUILD)/host -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DTOVRIKA_PAGE_DIR=$(CURDIR)/app/dist >/dev/null
	@cmake --build $(BUILD)/host -j2
	$(call mark,host build)

run: host
	$(BUILD)/host/tovrika

serve: page
	npm --prefix app run preview -- --host 127.0.0.1 --port $(PAGE_PORT) --strictPort

test: host core-native core-fuzz
	@scripts/test

# The reader's WebAssembly timing is built here only: the tests do not need it.
bench: host core-native
	@cmake --build $(BUILD)/core-wasm -j2 --target reader-timing
	@scripts/bench

clean:
	rm -rf $(BUILD) app/dist app/core/generated
