# Thin wrapper around CMake + Ninja.
BUILD   ?= build
RELEASE ?= build-release
PREFIX  ?= /usr/local
JOBS    ?= $(shell nproc)

FUZZ    ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: all run test bench fuzz install clean

# Each target first installs the packages it needs and lacks (see
# scripts/setup.sh): the program alone needs the build part; tests,
# benchmarks and the tools' libraries are asked for only by the targets
# that use them. Configuring runs every time, so that what the set-up just
# installed is found.
SETUP   = scripts/setup.sh
DEBUG_CONFIGURE   = cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALBRICK_SANITIZE=ON
RELEASE_CONFIGURE = cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$(PREFIX)

all:
	$(SETUP) build tools
	$(DEBUG_CONFIGURE)
	cmake --build $(BUILD)

run:
	$(SETUP) build
	$(DEBUG_CONFIGURE)
	cmake --build $(BUILD) --target talbrick
	cd examples && TALBRICK_DRIVES="C=$(CURDIR)/examples" ../$(BUILD)/talbrick C:\\MARVOLAN.CNF C:\\MARVOLAN.DIR

test:
	$(SETUP) build tools test
	$(DEBUG_CONFIGURE)
	cmake --build $(BUILD)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench:
	$(SETUP) build bench
	$(RELEASE_CONFIGURE)
	cmake --build $(RELEASE) --target talbrick_bench
	# Its code is read from the disk afresh, as an installed program's is:
	# a file just written by the linker can stay cached in pieces that make
	# the same code run up to a third slower from one build to the next.
	dd if=$(RELEASE)/talbrick_bench iflag=nocache count=0 status=none
	$(RELEASE)/talbrick_bench

# Each reader fuzzed for FUZZ_SECONDS with clang's libFuzzer, starting from
# the corpus the build makes ($(FUZZ)/corpus); what the fuzzing finds goes
# to $(FUZZ)/found. The database input may be as large as a catalogue at
# the default limits, the image input as the 2.5 MB FAT16 starting image;
# a single allocation above 64 MB is a finding (the readers of images and
# archives read them through views, never whole), but for CD images, where
# libarchive sizes its read-ahead by the directory sizes an image claims.
# prnstream is prn2pdf's reader of the printer stream; describe is mkcat
# describe's round trip of a database, description mkcat's description
# language, keydecode the key decoder and lineinput the line input.
FUZZ_TARGETS = dbload conffile fatimage profile folder reports prnstream imd archive iso \
  describe description keydecode lineinput
fuzz:
	CXX=clang++ cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALBRICK_FUZZ=ON
	cmake --build $(FUZZ) --target $(FUZZ_TARGETS:%=%_fuzz) fuzz_corpus
	mkdir -p $(FUZZ_TARGETS:%=$(FUZZ)/found/%)
	$(FUZZ)/dbload_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=262144 -len_control=0 \
	  $(FUZZ)/found/dbload $(FUZZ)/corpus/dbload
	$(FUZZ)/conffile_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	  $(FUZZ)/found/conffile $(FUZZ)/corpus/conffile
	$(FUZZ)/fatimage_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=2621440 -malloc_limit_mb=64 \
	  $(FUZZ)/found/fatimage $(FUZZ)/corpus/fatimage
	mkdir -p $(FUZZ)/corpus/profile && cp examples/KTZPRINT.DEF $(FUZZ)/corpus/profile/
	$(FUZZ)/profile_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=8192 \
	  $(FUZZ)/found/profile $(FUZZ)/corpus/profile
	$(FUZZ)/folder_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -malloc_limit_mb=64 \
	  $(FUZZ)/found/folder $(FUZZ)/corpus/folder
	mkdir -p $(FUZZ)/corpus/reports
	$(FUZZ)/reports_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=2048 -len_control=0 \
	  $(FUZZ)/found/reports $(FUZZ)/corpus/reports
	mkdir -p $(FUZZ)/corpus/prnstream && cp fuzz/corpus/*.prn $(FUZZ)/corpus/prnstream/
	$(FUZZ)/prnstream_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=16384 \
	  $(FUZZ)/found/prnstream $(FUZZ)/corpus/prnstream
	$(FUZZ)/imd_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=262144 -malloc_limit_mb=64 \
	  $(FUZZ)/found/imd $(FUZZ)/corpus/imd
	$(FUZZ)/archive_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -malloc_limit_mb=64 \
	  $(FUZZ)/found/archive $(FUZZ)/corpus/archive
	$(FUZZ)/describe_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
	  $(FUZZ)/found/describe $(FUZZ)/corpus/dbload
	$(FUZZ)/iso_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=1048576 -len_control=0 \
	  $(FUZZ)/found/iso $(FUZZ)/corpus/iso
	mkdir -p $(FUZZ)/corpus/description && cp fuzz/corpus/*.txt examples/catalogue.txt $(FUZZ)/corpus/description/
	$(FUZZ)/description_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=16384 \
	  $(FUZZ)/found/description $(FUZZ)/corpus/description
	$(FUZZ)/keydecode_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=256 $(FUZZ)/found/keydecode
	$(FUZZ)/lineinput_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=512 $(FUZZ)/found/lineinput

install:
	$(SETUP) build tools
	$(RELEASE_CONFIGURE)
	cmake --build $(RELEASE)
	cmake --install $(RELEASE) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) $(RELEASE) $(FUZZ)
