// Every report on catalogues drawn from the input: the catalogue is built
// valid by construction (drawcatalogue.h) and loaded by the program's own
// loader; the settings that shape a listing, the file selection line with
// its answers, up to five sort keys, the column count and the destination
// (a disk file, the screen, the printer as a file path, in PC bytes or
// UTF-8) are drawn too. Then a listing, the backups check of one of its
// disks, covers, labels and the volume listing run on it.
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/loader.h"
#include "config/defaults.h"
#include "dos/conout.h"
#include "drawcatalogue.h"
#include "harness.h"
#include "loadinput.h"
#include "output/reportcheck.h"
#include "reports/filelist.h"
#include "reports/labelrow.h"
#include "reports/labels.h"
#include "reports/pageimage.h"
#include "reports/profile.h"
#include "reports/vollist.h"
#include "select/criteria.h"
#include "select/sortkeys.h"
#include "state/configuration.h"
#include "state/state.h"
#include "state/target.h"

namespace {

const char kReport[] = "REPORT.PRN";
const char kPrinter[] = "PRINTER.OUT";

std::string pick(FuzzedDataProvider& in, const std::vector<std::string>& names) {
    if (names.empty()) return "*";
    return names[in.ConsumeIntegralInRange<size_t>(0, names.size() - 1)];
}

// A name of the catalogue as it is, with a wildcard, or a lone star.
std::string pattern(FuzzedDataProvider& in, const std::vector<std::string>& names) {
    std::string p = pick(in, names);
    switch (in.ConsumeIntegralInRange(0, 4)) {
        case 0: return "*";
        case 1: return p.substr(0, in.ConsumeIntegralInRange<size_t>(0, p.size())) + "*";
        case 2:
            if (!p.empty()) p[in.ConsumeIntegralInRange<size_t>(0, p.size() - 1)] = '?';
            return p;
        case 3: return "*" + p.substr(in.ConsumeIntegralInRange<size_t>(0, p.size()));
        default: return p;
    }
}

std::string datetyped(FuzzedDataProvider& in) {
    int month = in.ConsumeIntegralInRange(0, 13), day = in.ConsumeIntegralInRange(0, 32);
    int year = in.ConsumeIntegralInRange(0, 99);
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year) + "\r";
}

// The answers a file selection option asks for.
std::string answer(FuzzedDataProvider& in, const DrawnCatalogue& d, int option) {
    switch (option > 10 ? option - 10 : option) {   // 11 to 15 reject as 1 to 5 select
        case 1: {
            std::string list;
            for (int n = in.ConsumeIntegralInRange(1, 3); n > 0; --n) list += pattern(in, d.files) + "\r";
            return list + "\r";
        }
        case 2: return pattern(in, d.dirs) + "\r";
        case 3: return pattern(in, d.volumes) + "\r";
        case 4:
        case 5: return (in.ConsumeBool() ? "" : pattern(in, d.texts)) + "\r";
        case 6: return datetyped(in) + datetyped(in);
        case 7: return std::to_string(in.ConsumeIntegral<uint32_t>()) + "\r" + std::to_string(drawn::size(in)) + "\r";
        default: return "";
    }
}

// The option line of the file selection and the answers of its options;
// now and then a line of any bytes.
std::string fileselection(FuzzedDataProvider& in, const DrawnCatalogue& d) {
    if (in.ConsumeIntegralInRange(0, 15) == 0) return in.ConsumeRandomLengthString(24) + "\r";
    std::string line, answers;
    for (int n = in.ConsumeIntegralInRange(0, 4); n > 0; --n) {
        int option = in.ConsumeIntegralInRange(0, 15);
        line += std::to_string(option) + (in.ConsumeBool() ? "," : " ");
        answers += answer(in, d, option);
    }
    return line + "\r" + answers;
}

// The disk selection of covers and labels.
std::string diskselection(FuzzedDataProvider& in, const DrawnCatalogue& d) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0: return "1\r" + pattern(in, d.volumes) + "\r";
        case 1: return "2\r" + datetyped(in) + datetyped(in);
        default: return "\r";
    }
}

// Zero to five sort keys, either direction; the first key typed, or 0.
std::string sortline(FuzzedDataProvider& in, int* first) {
    std::string line;
    *first = 0;
    for (int n = in.ConsumeIntegralInRange(0, 5); n > 0; --n) {
        int key = in.ConsumeIntegralInRange(1, 10) * (in.ConsumeBool() ? 1 : -1);
        if (line.empty()) *first = key;
        line += std::to_string(key) + ",";
    }
    return line + "\r";
}

enum class Destination { disk, screen, printer, utf8printer, exported };

Destination destination(FuzzedDataProvider& in, bool exportable) {
    auto d = static_cast<Destination>(in.ConsumeIntegralInRange(0, exportable ? 4 : 3));
    if (d == Destination::utf8printer) {
        setenv("TALBRICK_PRNCODE", "utf-8", 1);
    } else {
        unsetenv("TALBRICK_PRNCODE");
    }
    return d;
}

// The keys of the output step; `margin` when it asks about the margin.
std::string destkeys(FuzzedDataProvider& in, Destination d, bool margin) {
    std::string yes = in.ConsumeBool() ? "Y" : "N";
    switch (d) {
        case Destination::screen: return "S";
        case Destination::printer:
        case Destination::utf8printer: return "P";
        case Destination::exported: return std::string("E") + (in.ConsumeBool() ? "," : "\t") + kReport + "\r";
        case Destination::disk: break;
    }
    return std::string("D") + kReport + "\r" + yes + (margin ? (in.ConsumeBool() ? "Y" : "N") : "");
}

// Runs a report with the keys of its dialogs, then Enter for every pause,
// message and default; the keys running out ends it as the end of input
// ends the program, and what the report held is let go.
void report(const std::string& keys, void (*run)()) {
    std::filesystem::remove(fuzz_folder() + "/" + kReport);
    std::filesystem::remove(fuzz_folder() + "/" + kPrinter);
    kbd_queue_only(true);
    kbd_push(keys + std::string(200, '\r'));
    try {
        run();
    } catch (const InputEnded&) {
        if (target.outfp != dos_stdout()) dropdest();
        labelfree();
        resetcriteria();
    }
    pagefree();
    conout_captured();
}

// What shapes a listing: the flags, the page and the date style.
void drawsettings(FuzzedDataProvider& in) {
    uint16_t* flags[] = {&conf.expert, &conf.truncate,  &conf.oneline,    &conf.pagepause, &conf.prsize,
                         &conf.prdate, &conf.prtime,    &conf.prsecs,     &conf.prvol,     &conf.prdir,
                         &conf.prarc,  &conf.prcomment, &conf.prcategory, &conf.arcinfo};
    auto bits = in.ConsumeIntegral<uint16_t>();
    for (uint16_t* flag : flags) {
        *flag = bits & 1;
        bits >>= 1;
    }
    conf.prwidth = in.ConsumeIntegralInRange<int16_t>(20, 255);
    conf.prlines = in.ConsumeIntegralInRange<int16_t>(8, 120);
    conf.lmargin = in.ConsumeIntegralInRange<int16_t>(0, 12);
    conf.datestyle = in.ConsumeIntegralInRange<uint16_t>(0, 4);
    setdatestyle();
}

// A listing in 1 to 9 columns.
void listing(FuzzedDataProvider& in, const DrawnCatalogue& d) {
    columns = in.ConsumeIntegralInRange<uint16_t>(1, 9);
    std::string keys = fileselection(in, d);
    int first;
    keys += sortline(in, &first);
    Destination to = destination(in, false);
    keys += destkeys(in, to, conf.lmargin > 0);
    if (first != 0 && to != Destination::screen) keys += std::to_string(in.ConsumeIntegralInRange(0, 3)) + "\r";
    report(keys, [] { filelist(kListing); });
}

// The backups check of a disk of the catalogue (or of a name it lacks).
void backups(FuzzedDataProvider& in, const DrawnCatalogue& d) {
    std::string keys = (in.ConsumeIntegralInRange(0, 7) == 0 ? std::string("NONE") : pick(in, d.volumes)) + "\r";
    keys += fileselection(in, d);
    keys += destkeys(in, destination(in, false), conf.lmargin > 0);
    report(keys, [] { filelist(kBackups); });
}

void covers(FuzzedDataProvider& in, const DrawnCatalogue& d) {
    columns = in.ConsumeIntegralInRange<uint16_t>(1, 3);
    std::string keys = diskselection(in, d);
    Destination to = destination(in, false);
    keys += destkeys(in, to, profile.covermargin > 0);
    if (to != Destination::screen) keys += "\r";   // blank lines at a new disk
    report(keys, [] { filelist(kCovers); });
}

void labels(FuzzedDataProvider& in, const DrawnCatalogue& d) {
    std::string keys = diskselection(in, d);
    keys += destkeys(in, destination(in, false), profile.labelmargin > 0);
    keys += in.ConsumeBool() ? "YN" : "N";   // the alignment record, once or not
    report(keys, [] { printlabels(); });
}

void volumes(FuzzedDataProvider& in) {
    const char orders[] = "012U";
    std::string keys(1, orders[in.ConsumeIntegralInRange(0, 3)]);
    keys += in.ConsumeBool() ? "Y" : "N";   // comments
    keys += destkeys(in, destination(in, true), conf.lmargin > 0);
    report(keys, [] { vollist(0); });
}

// A value line of the profile: a byte value near `usual`, now and then any.
std::string profilevalue(FuzzedDataProvider& in, int usual) {
    int value =
        in.ConsumeIntegralInRange(0, 7) == 0 ? in.ConsumeIntegral<uint8_t>() : usual + in.ConsumeIntegralInRange(-3, 3);
    return std::to_string(value < 0 ? 0 : value) + "\n";
}

// A printer profile with the example's control strings and drawn label and
// cover geometry and box characters; now and then cut short.
std::string profiletext(FuzzedDataProvider& in) {
    std::string text = "Drawn profile\n----\nPrinter name\nDrawn\nLabel id\n";
    text += in.ConsumeBool() ? "From the library\n" : "\n";
    text += "Init\n27,64,15\nLabel init\n27,64\nCover init\n27,64,15\nDeinit\n27,64\n";
    const int geometry[] = {0, 2, 35, 5, 9, 8, 4, 86, 40};   // labels, then covers
    for (int usual : geometry) text += "Value\n" + profilevalue(in, usual);
    text += "Cover page advance\n" + std::string(in.ConsumeBool() ? "12" : "0") + "\n";
    const int box[] = {179, 196, 218, 191, 192, 217};
    for (int usual : box) text += "Box\n" + profilevalue(in, usual);
    if (in.ConsumeIntegralInRange(0, 15) == 0) text.resize(in.ConsumeIntegralInRange<size_t>(0, text.size()));
    return text;
}

// Read afresh for every input: the geometry shapes labels and covers.
bool readprofile(FuzzedDataProvider& in) {
    std::ofstream(fuzz_folder() + "/KTZPRINT.DEF", std::ios::binary) << profiletext(in);
    resetprofile();
    report("\r", [] { getprinter(); });
    return profile.loaded != 0;
}

// The settings of a run and the tables of the default limits, once.
bool prepare() {
    fuzz_folder();
    defconf();
    conf.maxnf = 3000;
    conf.maxnv = 300;
    conf.maxns = 600;
    setenv("TALBRICK_PRN", (fuzz_folder() + "/" + kPrinter).c_str(), 1);
    stamp = {1988, 6, 5, 14, 5};
    return alloccat() == 0;
}

}   // namespace

// The first half of the input draws the dialogs' answers and settings, the
// second the catalogue, so that a change to one leaves the other alone.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = prepare();
    if (!ready) return 0;
    FuzzedDataProvider in(data, size / 2);
    FuzzedDataProvider shape(data + size / 2, size - size / 2);
    DrawnCatalogue drawn = drawcatalogue(shape);
    std::string bytes;
    try {
        bytes = mkcat::write(drawn.cat);
    } catch (const mkcat::Error&) {
        return 0;
    }
    catalogue.loaded = 0;
    fuzz_load(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (catalogue.loaded == 0 || !readprofile(in)) return 0;
    drawsettings(in);
    resetsortkeys();
    listing(in, drawn);
    backups(in, drawn);
    covers(in, drawn);
    labels(in, drawn);
    volumes(in);
    return 0;
}
