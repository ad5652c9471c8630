# Tovrika: make run opens the desktop window, make test runs every suite, make serve
# serves the page on 127.0.0.1, make bench prints the benchmarks. Each installs what is
# missing first and builds only what changed.
SHELL := /bin/bash
BUILD := build
PAGE_PORT ?= 4173
export NODE_PATH := /usr/share/nodejs

.PHONY: all setup core-native core-wasm core-fuzz page host run serve test bench clean

all: host core-native

setup:
	@scripts/setup

core-native: setup
	@[[ -f $(BUILD)/core-native/build.ninja ]] || \
	  cmake -S core -B $(BUILD)/core-native -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD)/core-native -j2

core-wasm: setup
	@[[ -f $(BUILD)/core-wasm/build.ninja ]] || \
	  emcmake cmake -S core -B $(BUILD)/core-wasm -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD)/core-wasm -j2 --target tovrika-core core-tests reader-timing
	@mkdir -p app/core/generated
	@for f in tovrika-core.mjs tovrika-core.wasm; do \
	  cmp -s $(BUILD)/core-wasm/$$f app/core/generated/$$f || cp $(BUILD)/core-wasm/$$f app/core/generated/; \
	done

# The fuzz target: clang with libFuzzer, address and undefined-behaviour sanitizers.
core-fuzz: setup
	@[[ -f $(BUILD)/core-fuzz/build.ninja ]] || \
	  CC=clang CXX=clang++ cmake -S core -B $(BUILD)/core-fuzz -G Ninja -DTOVRIKA_FUZZ=ON \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD)/core-fuzz -j2

page: core-wasm
	@npm --prefix app run --silent build

host: page
	@[[ -f $(BUILD)/host/build.ninja ]] || \
	  cmake -S host -B $(BUILD)/host -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DTOVRIKA_PAGE_DIR=$(CURDIR)/app/dist >/dev/null
	@cmake --build $(BUILD)/host -j2

run: host
	$(BUILD)/host/tovrika

serve: page
	npm --prefix app run preview -- --host 127.0.0.1 --port $(PAGE_PORT) --strictPort

test: host core-native core-fuzz
	@scripts/test

bench: host core-native
	@scripts/bench

clean:
	rm -rf $(BUILD) app/dist app/core/generated
