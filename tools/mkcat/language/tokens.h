// mkcat: the words of one description line.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mkcat {

// One word of a line: "value", or "key=value". Quotes group blanks into a
// word and allow escapes (\\ \" \n \r \t \xNN); outside quotes a backslash
// is an ordinary character, so DOS paths need none.
struct Word {
    std::string key;   // empty for a positional word
    std::string value;
};

// Splits a line into words; "#" at the start of a word begins a comment.
std::vector<Word> splitline(const std::string& line);

// The words of a line after its kind, each to be used once: the values in
// order and the key=value options.
struct Args {
    std::vector<std::string> values;
    size_t used = 0;
    std::map<std::string, std::string> options;
};
// Throws when a key is given twice.
Args arguments(const std::vector<Word>& words);
// The next value; throws "missing WHAT" when there is none.
const std::string& value(Args& a, const char* what);
// The next value, when there is one.
std::optional<std::string> optvalue(Args& a);
// The option of that key, when given.
std::optional<std::string> option(Args& a, const std::string& key);
// Throws when a value or an option was left unused.
void finish(const Args& a);

// Values: numbers are decimal or 0x hex; a date is YYYY-MM-DD or a raw
// packed number; a time HH:MM[:SS] or a raw number; a byte is one
// character, or a number when longer.
uint32_t number(const std::string& text, uint32_t max);
uint16_t packeddate(const std::string& text);
uint16_t packedtime(const std::string& text);
uint8_t byte(const std::string& text);

}   // namespace mkcat
