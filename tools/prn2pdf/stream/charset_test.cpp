// Printable characters of the PC character set and of UTF-8 streams.
#include "prn2pdf/stream/charset.h"

#include <gtest/gtest.h>

namespace prn2pdf {
namespace {

using namespace std::literals;

// Every character of the stream as text, separated by "/".
std::string characters(std::string_view stream, Charset charset) {
    std::string out;
    for (size_t at = 0; at < stream.size();) {
        Character c = character_at(stream, at, charset);
        out += (at == 0 ? "" : "/") + c.text;
        at += c.length;
    }
    return out;
}

TEST(Charset, PcCharactersAreTheirUnicodeOnes) {
    EXPECT_EQ(characters("A~\xda\xc4\xbf\xb3\xc0\xd9\x80\xe1\xff"sv, Charset::cp437), "A/~/┌/─/┐/│/└/┘/Ç/ß/\u00a0");
}

TEST(Charset, Utf8SequencesAreOneCharacterAndStrayBytesPcOnes) {
    struct Case {
        std::string_view stream, shown;
    };
    const Case cases[] = {
        {"a\xe2\x94\x82\xc3\xa9\xf0\x9f\x98\x80"sv, "a/│/é/😀"},
        {"\xb3\xc4"sv, "│/─"},   // the profile's bytes as they stand
        {"\xc0\x80"sv, "└/Ç"},   // overlong
        {"\xe0\x80\x80"sv, "α/Ç/Ç"},
        {"\xed\xa0\x80"sv, "φ/á/Ç"},         // a surrogate
        {"\xf4\x90\x80\x80"sv, "⌠/É/Ç/Ç"},   // past U+10FFFF
        {"\xe2\x94"sv, "Γ/ö"},               // cut short at the end
        {"\xe2z"sv, "Γ/z"},
        {"\xc2\x85z\xc2\xa0"sv, "/z/\u00a0"},   // a C1 control prints nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(characters(c.stream, Charset::utf8), c.shown) << testing::PrintToString(std::string(c.stream));
    }
}

}   // namespace
}   // namespace prn2pdf
