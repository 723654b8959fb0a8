// The version of the program, which its tools share.
#pragma once

constexpr char kTalbrickVersion[] = "3.37";
