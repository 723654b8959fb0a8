# Thin wrapper around CMake + Ninja.
BUILD   ?= build
RELEASE ?= build-release
PREFIX  ?= /usr/local
JOBS    ?= $(shell nproc)

FUZZ    ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: all run test bench fuzz install clean

all: $(BUILD)/build.ninja
	cmake --build $(BUILD)

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALBRICK_SANITIZE=ON

$(RELEASE)/build.ninja:
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$(PREFIX)

run: all
	cd examples && TALBRICK_DRIVES="C=$(CURDIR)/examples" ../$(BUILD)/talbrick C:\\MARVOLAN.CNF C:\\MARVOLAN.DIR

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: $(RELEASE)/build.ninja
	cmake --build $(RELEASE) --target talbrick_bench
	$(RELEASE)/talbrick_bench

# Each reader fuzzed for FUZZ_SECONDS with clang's libFuzzer, starting from
# the corpus the build makes ($(FUZZ)/corpus); what the fuzzing finds goes
# to $(FUZZ)/found. The database input may be as large as a catalogue at
# the default limits. prnstream is prn2pdf's reader of the printer stream.
FUZZ_TARGETS = dbload conffile fatimage profile prnstream
fuzz:
	CXX=clang++ cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALBRICK_FUZZ=ON
	cmake --build $(FUZZ) --target $(FUZZ_TARGETS:%=%_fuzz) fuzz_corpus
	mkdir -p $(FUZZ_TARGETS:%=$(FUZZ)/found/%)
	$(FUZZ)/dbload_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=262144 -len_control=0 \
	  $(FUZZ)/found/dbload $(FUZZ)/corpus/dbload
	$(FUZZ)/conffile_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	  $(FUZZ)/found/conffile $(FUZZ)/corpus/conffile
	$(FUZZ)/fatimage_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=8192 \
	  $(FUZZ)/found/fatimage $(FUZZ)/corpus/fatimage
	mkdir -p $(FUZZ)/corpus/profile && cp examples/KTZPRINT.DEF $(FUZZ)/corpus/profile/
	$(FUZZ)/profile_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=8192 \
	  $(FUZZ)/found/profile $(FUZZ)/corpus/profile
	mkdir -p $(FUZZ)/corpus/prnstream && cp fuzz/corpus/*.prn $(FUZZ)/corpus/prnstream/
	$(FUZZ)/prnstream_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=16384 \
	  $(FUZZ)/found/prnstream $(FUZZ)/corpus/prnstream

install: $(RELEASE)/build.ninja
	cmake --build $(RELEASE)
	cmake --install $(RELEASE) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) $(RELEASE) $(FUZZ)
