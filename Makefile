# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# Paths below the checkout are hashed relative to it, so clones and worktrees share
# the compiler cache.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
CMAKE_FLAGS = -G Ninja -DCMAKE_BUILD_TYPE=Release \
	-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache

.PHONY: setup build run test bench clean

setup:
	@./scripts/setup

$(BUILD_DIR)/build.ninja:
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: setup $(BUILD_DIR)/build.ninja
	@# moc misses a newly added Q_OBJECT header in an existing area unless the autogen
	@# step reruns; it only regenerates what changed, so forcing it costs little.
	@find $(BUILD_DIR) -path '*_autogen/timestamp' -delete 2>/dev/null || true
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@mkdir -p run
	VESSARO_HOME=$(CURDIR)/run $(BUILD_DIR)/src/app/vessaro

# The tests run with an empty home of their own (made here, removed after), so nothing a
# machine keeps in its home can make a test pass, nor be changed by one. The build before
# keeps the real home, where the compiler cache lives.
test: build
	@home=$$(mktemp -d) && status=0 && \
	(cd $(BUILD_DIR) && HOME=$$home XDG_CONFIG_HOME=$$home XDG_DATA_HOME=$$home/.local/share \
		XDG_CACHE_HOME=$$home/.cache QT_QPA_PLATFORM=offscreen \
		ctest --output-on-failure -j $(JOBS) --timeout 300) || status=$$?; \
	rm -rf "$$home"; exit $$status

# Only the benchmark programs themselves (not the build's folders beside them).
bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do \
		if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit 1; fi; \
	done

clean:
	rm -rf $(BUILD_DIR)
