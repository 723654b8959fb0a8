// Loading the largest catalogue (65,534 files) against a plain read of the
// same bytes, in the same run. The "ratio" counter is load time / read time.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/loader.h"
#include "dos/conout.h"
#include "dos/files.h"
#include "dos/memory.h"
#include "dos/terminal.h"
#include "mkcat/language/description.h"
#include "paired.h"
#include "state/configuration.h"
#include "state/state.h"

namespace {

constexpr uint16_t kFiles = 65534, kDisks = 1000, kDirs = 3000;

// A collection of kDisks disks, each with three subdirectories; every
// fifth file has a comment, every third a category, and every disk an
// .ARC file with members.
mkcat::Catalogue largest() {
    mkcat::Catalogue cat;
    for (uint16_t d = 0; d < kDisks; ++d) {
        cat.disks.push_back({"DISK" + std::to_string(d), 362496, 1024, 60, 3, 0x1221, 'N'});
    }
    for (uint16_t s = 1; s < kDirs; ++s) cat.dirs.push_back({0, "\\SUB" + std::to_string(s % 3) + "\\LEVEL" + std::to_string(s)});
    for (uint32_t i = 0; i < kFiles; ++i) {
        mkcat::File f;
        f.name = "FILE" + std::to_string(i % 10000);
        f.ext = i % 7 == 0 ? "ARC" : "COM";
        f.date = static_cast<uint16_t>(0x0a21 + i % 1500);
        f.time = static_cast<uint16_t>(i * 37);
        f.size = 1000 + i * 13 % 90000;
        f.disk = static_cast<uint16_t>(i * kDisks / kFiles);
        f.dir = static_cast<uint16_t>(i % kDirs);
        if (i % 7 == 3) {
            f.disk |= 0x8000;
            f.dir = static_cast<uint16_t>(i - 3);
        }
        if (i % 5 == 0) f.comment.text = "Comment number " + std::to_string(i) + " about this file";
        if (i % 3 == 0) f.category.text = "Utilities";
        cat.files.push_back(f);
    }
    return cat;
}

struct Setup {
    std::string dir, host;
    size_t bytes = 0;

    Setup() {
        char pattern[] = "/tmp/talbrick-bench-XXXXXX";
        dir = mkdtemp(pattern);
        host = dir + "/LARGEST.DIR";
        std::string data = mkcat::write(largest());
        std::ofstream(host, std::ios::binary) << data;
        bytes = data.size();
        setenv("TALBRICK_DRIVES", ("C=" + dir).c_str(), 1);
        dos_resetdrives();
        conout_capture(true);
        term_discard_output(true);
        core_setbudget(uint64_t{1} << 31);
        conf.maxnf = kFiles;
        conf.maxnv = kDisks;
        conf.maxns = kDirs;
        if (alloccat() != 0) std::abort();
    }
    ~Setup() { std::filesystem::remove_all(dir); }
};

Setup& setup() {
    static Setup s;
    return s;
}

void loadonce() {
    dbname = core_strdup("C:\\LARGEST.DIR");
    dbname_given = 1;
    getktz();
    conout_captured();
    if (catalogue.nf != kFiles) std::abort();
}

void plainread(const std::string& host) {
    static char block[2048];
    FILE* fp = std::fopen(host.c_str(), "rb");
    size_t total = 0, n;
    while ((n = std::fread(block, 1, sizeof block, fp)) > 0) total += n;
    std::fclose(fp);
    benchmark::DoNotOptimize(total);
}

void BM_LoadLargestVersusPlainRead(benchmark::State& state) {
    Setup& s = setup();
    timepaired(state, "load_ms", [] { return elapsed(loadonce); }, "read_ms", [&] { return elapsed([&] { plainread(s.host); }); });
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(s.bytes));
}
BENCHMARK(BM_LoadLargestVersusPlainRead)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
