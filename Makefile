# The two everyday commands: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
CMAKE_FLAGS ?=
# Paths relative to the checkout in the compiler cache, so a fresh clone elsewhere reuses it.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1

.PHONY: run test layers setup build build-asan tsan bench fuzz clean

# The demo project by default; PROJECT=path/App.xcodeproj TARGET=App opens that project instead.
PROJECT ?=
TARGET ?=
run: build
ifeq ($(strip $(PROJECT)),)
	$(BUILD)/bin/pelidor --demo
else
	$(BUILD)/bin/pelidor --project "$(PROJECT)" --target "$(TARGET)"
endif

# The layering check comes first: it is quick and names the file and line of a wrong include.
test: layers build build-asan
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

layers:
	scripts/check-layers

setup:
	@scripts/setup

$(BUILD)/build.ninja: | setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

$(ASAN_BUILD)/build.ninja: | setup
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELIDOR_SANITIZE=ON \
		-DPELIDOR_BUILD_BENCH=OFF $(CMAKE_FLAGS)

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

build-asan: setup $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# The suites whose code runs on several threads (queues, analysis service, run, document, metrics
# calculator, the parallel converter, the usage report and its client) under ThreadSanitizer, each
# test in a process of its own, then one whole analysis run on real queues and workers (the run
# benchmark on TSAN_PROJECT); the first reported race fails it.
TSAN_SUITES = pelidor_support_tests pelidor_graph_convert_tests pelidor_metrics_tests \
	quenmarkapi_tests pelidor_usage_tests pelidor_workflow_tests
TSAN_PROJECT ?= tests/fixtures/xcode/Notes/Notes.xcodeproj
TSAN_TARGET ?= Notes
# Qt is not built with ThreadSanitizer: its mutexes are futexes the tool cannot see, so the
# memory its own code touches through intercepted calls (memmove in QThreadPool's lists) is left
# out; the synchronisation of those calls, and all of our code, is still checked.
TSAN_ENV = TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ignore_noninstrumented_modules=1"
$(TSAN_BUILD)/build.ninja: | setup
	cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELIDOR_TSAN=ON \
		-DPELIDOR_BUILD_BENCH=ON $(CMAKE_FLAGS)

tsan: setup $(TSAN_BUILD)/build.ninja
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target $(TSAN_SUITES) pelidor-run-bench
	cd $(TSAN_BUILD) && $(TSAN_ENV) ctest --output-on-failure -j $(JOBS) \
		-L '^($(subst $(eval) ,|,$(strip $(TSAN_SUITES))))$$'
	@echo "== pelidor-run-bench $(TSAN_PROJECT) $(TSAN_TARGET)"
	@$(TSAN_ENV) $(TSAN_BUILD)/bin/pelidor-run-bench $(TSAN_PROJECT) $(TSAN_TARGET)

bench: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target bench

# Fuzzes each target for FUZZ_SECONDS, growing a scratch copy of its committed corpus.
fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DPELIDOR_FUZZ=ON -DPELIDOR_BUILD_TESTS=OFF -DPELIDOR_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@for f in $(FUZZ_BUILD)/bin/fuzz_*; do \
		name=$$(basename $$f | sed 's/^fuzz_//'); \
		mkdir -p $(FUZZ_BUILD)/corpus/$$name; \
		echo "== $$name"; \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/fuzz/qt-font-leaks.supp \
		$$f -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
			$(FUZZ_BUILD)/corpus/$$name tests/fuzz/corpus/$$name || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
