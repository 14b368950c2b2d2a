# make run / make test: install what is missing, configure and build in build/, then run.
BUILD := build
JOBS := $(shell nproc)
CONFIGURE := cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release

.PHONY: run test test-exhaustive test-sanitize fuzz bench pictures package format deps deps-test build
SANITIZE_BUILD := build-sanitize
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS := 60
FUZZER := $(FUZZ_BUILD)/fuzz/settings_fuzzer

run: deps
	@test -f $(BUILD)/CMakeCache.txt || $(CONFIGURE) -DHOLDEM_BUILD_TESTS=OFF -DHOLDEM_BUILD_BENCH=OFF
	cmake --build $(BUILD) --target holdem -j $(JOBS)
	./$(BUILD)/src/ui/holdem

test: deps-test
	@grep -q 'HOLDEM_BUILD_TESTS:BOOL=ON' $(BUILD)/CMakeCache.txt 2>/dev/null || $(CONFIGURE) -DHOLDEM_BUILD_TESTS=ON -DHOLDEM_BUILD_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-sanitize
	$(MAKE) --no-print-directory fuzz

# The odds evaluator on all 133,784,560 seven-card sets: the category totals and the same order
# as the game's evaluator. Left out of `make test`: ctest runs it only with -C Exhaustive.
test-exhaustive: deps-test
	@grep -q 'HOLDEM_BUILD_TESTS:BOOL=ON' $(BUILD)/CMakeCache.txt 2>/dev/null || $(CONFIGURE) -DHOLDEM_BUILD_TESTS=ON -DHOLDEM_BUILD_BENCH=ON
	cmake --build $(BUILD) --target odds_exhaustive_check -j $(JOBS)
	cd $(BUILD) && ctest -C Exhaustive -L exhaustive --output-on-failure

# The game's tests and a soak of random play under AddressSanitizer and UndefinedBehaviorSanitizer,
# optimised a little and with the debug self-checks on.
test-sanitize: deps-test
	@test -f $(SANITIZE_BUILD)/CMakeCache.txt || cmake -S . -B $(SANITIZE_BUILD) -G Ninja \
	  -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g" -DHOLDEM_SANITIZE=ON \
	  -DHOLDEM_BUILD_UI=OFF -DHOLDEM_BUILD_BENCH=OFF
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

# The settings fuzzer (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer): each hostile seed
# once whole, then about a minute of fuzzing on inputs of up to 8 KB. A crash, an input that takes
# over 10 seconds, or a leak fails.
fuzz: deps-test
	@test -f $(FUZZ_BUILD)/CMakeCache.txt || CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOLDEM_FUZZ=ON -DHOLDEM_BUILD_UI=OFF \
	  -DHOLDEM_BUILD_TESTS=OFF -DHOLDEM_BUILD_BENCH=OFF
	cmake --build $(FUZZ_BUILD) --target settings_fuzzer -j $(JOBS)
	fuzz/make-seeds.sh $(FUZZ_BUILD)/fuzz-seeds
	mkdir -p $(FUZZ_BUILD)/fuzz-corpus
	$(FUZZER) -timeout=10 $(FUZZ_BUILD)/fuzz-seeds/*
	$(FUZZER) -max_total_time=$(FUZZ_SECONDS) -timeout=10 -max_len=8192 -print_final_stats=1 \
	  -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/fuzz-corpus $(FUZZ_BUILD)/fuzz-seeds

bench: deps-test
	@grep -q 'HOLDEM_BUILD_BENCH:BOOL=ON' $(BUILD)/CMakeCache.txt 2>/dev/null || $(CONFIGURE) -DHOLDEM_BUILD_TESTS=ON -DHOLDEM_BUILD_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	for b in $(BUILD)/bench/*_bench $(BUILD)/bench/ui/*_bench; do if [ -x "$$b" ]; then "$$b" || exit 1; fi; done

# Every table and card picture as PNG files in build/pictures, to look at them.
pictures: deps-test
	@grep -q 'HOLDEM_BUILD_TESTS:BOOL=ON' $(BUILD)/CMakeCache.txt 2>/dev/null || $(CONFIGURE) -DHOLDEM_BUILD_TESTS=ON -DHOLDEM_BUILD_BENCH=ON
	cmake --build $(BUILD) --target write_pictures -j $(JOBS)
	./$(BUILD)/tests/ui/write_pictures $(BUILD)/pictures

package: deps-test
	@test -f $(BUILD)/CMakeCache.txt || $(CONFIGURE) -DHOLDEM_BUILD_TESTS=OFF -DHOLDEM_BUILD_BENCH=OFF
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && cpack -G DEB

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

deps:
	@scripts/install-deps run

deps-test:
	@scripts/install-deps test
