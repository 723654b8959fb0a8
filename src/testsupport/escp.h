// Printer stream tests: ESC commands written without the hex escape that
// would swallow a command byte such as "0" or "C".
#pragma once

#include <string>
#include <string_view>

// ESC and then the command with its parameters ("0", "C\x00\x05"sv).
inline std::string esc(std::string_view command) { return std::string(1, '\x1b').append(command); }
