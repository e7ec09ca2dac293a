# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# Paths below the checkout are hashed relative to it, so clones and worktrees share
# the compiler cache.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
CMAKE_FLAGS = -G Ninja -DCMAKE_BUILD_TYPE=Release \
	-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache

.PHONY: setup build run test sanitize bench clean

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
TEST_HOME_ENV = HOME=$$home XDG_CONFIG_HOME=$$home XDG_DATA_HOME=$$home/.local/share \
	XDG_CACHE_HOME=$$home/.cache QT_QPA_PLATFORM=offscreen

# A test may wait for an outcome as long as a loaded machine's slow disk needs: the bound
# on one test only stops one that hangs (a bound on time is a benchmark's).
test: build
	@home=$$(mktemp -d) && status=0 && \
	(cd $(BUILD_DIR) && $(TEST_HOME_ENV) ctest --output-on-failure -j $(JOBS) --timeout 900) || status=$$?; \
	rm -rf "$$home"; exit $$status

# The same suite built with AddressSanitizer and UndefinedBehaviorSanitizer in a folder of
# its own. Any report ends its test with a failure: ASan stops at its first, UBSan is
# built not to recover, and a leak fails the test at its exit. gcc leaves a double cast to
# an integer it cannot hold out of "undefined", so it is named as well.
SANITIZE_DIR ?= build-asan
SANITIZERS = -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer \
	-fno-sanitize-recover=undefined,float-cast-overflow
SANITIZE_FLAGS = -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESSARO_BENCH=OFF \
	-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
	"-DCMAKE_C_FLAGS=$(SANITIZERS)" "-DCMAKE_CXX_FLAGS=$(SANITIZERS)" \
	"-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g -DNDEBUG" \
	"-DCMAKE_EXE_LINKER_FLAGS=$(SANITIZERS)"
SANITIZE_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

$(SANITIZE_DIR)/build.ninja:
	@cmake -S . -B $(SANITIZE_DIR) $(SANITIZE_FLAGS) >/dev/null

sanitize: setup $(SANITIZE_DIR)/build.ninja
	@find $(SANITIZE_DIR) -path '*_autogen/timestamp' -delete 2>/dev/null || true
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@home=$$(mktemp -d) && status=0 && \
	(cd $(SANITIZE_DIR) && $(TEST_HOME_ENV) $(SANITIZE_ENV) \
		ctest --output-on-failure -j $(JOBS) --timeout 900) || status=$$?; \
	rm -rf "$$home"; exit $$status

# Only the benchmark programs themselves (not the build's folders beside them).
bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do \
		if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit 1; fi; \
	done

clean:
	rm -rf $(BUILD_DIR)
