# make run / make test: install what is missing, configure and build in build/, then run.
BUILD := build
JOBS := $(shell nproc)
CONFIGURE := cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release

.PHONY: run test test-exhaustive test-sanitize fuzz bench bench-startup pictures package format \
	format-check deps deps-test
SANITIZE_BUILD := build-sanitize
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS := 60
FUZZER := $(FUZZ_BUILD)/fuzz/settings_fuzzer

CONFIGURE_GAME := $(CONFIGURE) -DHOLDEM_BUILD_TESTS=OFF -DHOLDEM_BUILD_BENCH=OFF
# The builds of the tests stop at any warning; the game's alone (make run, make package) do not.
STRICT := -DHOLDEM_WERROR=ON
CONFIGURE_TESTS := $(CONFIGURE) -DHOLDEM_BUILD_TESTS=ON -DHOLDEM_BUILD_BENCH=ON $(STRICT)
# The leaks the system's libraries keep at exit are theirs: the sanitizer leaves them out, quietly.
LEAK_OPTIONS := suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0
# Optimised a little and with the debug self-checks on.
CONFIGURE_SANITIZE := cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
	-DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g" -DHOLDEM_SANITIZE=ON \
	-DHOLDEM_BUILD_BENCH=OFF
CONFIGURE_FUZZ := CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja \
	-DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOLDEM_FUZZ=ON -DHOLDEM_BUILD_UI=OFF \
	-DHOLDEM_BUILD_TESTS=OFF -DHOLDEM_BUILD_BENCH=OFF $(STRICT)

# The one configure guard: $(call configure,TREE,SETTING,COMMAND) runs the configure COMMAND
# unless the CMake cache of TREE holds SETTING. build/ configured with the tests serves every
# target, so the game alone asks only that it be configured at all.
configure = @grep -qs '$(2)' $(1)/CMakeCache.txt || $(3)

# The game and its driver: build/src/ui/holdem and build/src/cli/holdem-cli.
run: deps
	$(call configure,$(BUILD),HOLDEM_BUILD_TESTS:BOOL=,$(CONFIGURE_GAME))
	cmake --build $(BUILD) --target holdem holdem-cli -j $(JOBS)
	./$(BUILD)/src/ui/holdem

test: deps-test
	scripts/check-format
	$(call configure,$(BUILD),HOLDEM_BUILD_TESTS:BOOL=ON,$(CONFIGURE_TESTS))
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-sanitize
	$(MAKE) --no-print-directory fuzz

# The odds evaluator on all 133,784,560 seven-card sets: the category totals and the same order
# as the game's evaluator. Left out of `make test`: ctest runs it only with -C Exhaustive.
test-exhaustive: deps-test
	$(call configure,$(BUILD),HOLDEM_BUILD_TESTS:BOOL=ON,$(CONFIGURE_TESTS))
	cmake --build $(BUILD) --target odds_exhaustive_check -j $(JOBS)
	cd $(BUILD) && ctest -C Exhaustive -L exhaustive --output-on-failure

# The game's tests and a soak of random play under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps-test
	$(call configure,$(SANITIZE_BUILD),HOLDEM_BUILD_UI:BOOL=ON,$(CONFIGURE_SANITIZE))
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && LSAN_OPTIONS=$(LEAK_OPTIONS) ctest --output-on-failure -j $(JOBS)

# The settings fuzzer (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer): each hostile seed
# once whole, then about a minute of fuzzing on inputs of up to 8 KB. A crash, an input that takes
# over 10 seconds, or a leak fails.
fuzz: deps-test
	$(call configure,$(FUZZ_BUILD),HOLDEM_FUZZ:BOOL=ON,$(CONFIGURE_FUZZ))
	cmake --build $(FUZZ_BUILD) --target settings_fuzzer -j $(JOBS)
	fuzz/make-seeds.sh $(FUZZ_BUILD)/fuzz-seeds
	mkdir -p $(FUZZ_BUILD)/fuzz-corpus
	$(FUZZER) -timeout=10 $(FUZZ_BUILD)/fuzz-seeds/*
	$(FUZZER) -max_total_time=$(FUZZ_SECONDS) -timeout=10 -max_len=8192 -print_final_stats=1 \
	  -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/fuzz-corpus $(FUZZ_BUILD)/fuzz-seeds

bench: deps-test
	$(call configure,$(BUILD),HOLDEM_BUILD_TESTS:BOOL=ON,$(CONFIGURE_TESTS))
	cmake --build $(BUILD) -j $(JOBS)
	for b in $(BUILD)/bench/*_bench $(BUILD)/bench/ui/*_bench; do if [ -x "$$b" ]; then "$$b" || exit 1; fi; done

# The window's start-up beside an empty Qt window: first-window time and memory, under Xvfb.
bench-startup: deps-test
	$(call configure,$(BUILD),HOLDEM_BUILD_TESTS:BOOL=ON,$(CONFIGURE_TESTS))
	cmake --build $(BUILD) --target holdem empty_window -j $(JOBS)
	bench/startup/startup_bench.sh $(BUILD)/src/ui/holdem $(BUILD)/bench/startup/empty_window

# Every table and card picture as PNG files in build/pictures, to look at them.
pictures: deps-test
	$(call configure,$(BUILD),HOLDEM_BUILD_TESTS:BOOL=ON,$(CONFIGURE_TESTS))
	cmake --build $(BUILD) --target write_pictures -j $(JOBS)
	./$(BUILD)/tests/ui/write_pictures $(BUILD)/pictures

package: deps-test
	$(call configure,$(BUILD),HOLDEM_BUILD_TESTS:BOOL=,$(CONFIGURE_GAME))
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && cpack -G DEB

# Every C++ file formatted as .clang-format says; format-check: only the files of the last
# change (scripts/check-format), as `make test` does.
format:
	find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format -i

format-check:
	scripts/check-format

deps:
	@scripts/install-deps run

deps-test:
	@scripts/install-deps test
