// Dialog tests: the real code driven through the keyboard of the DOS layer,
// with console output collected and direct video read back from memory.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>

#include "config/defaults.h"
#include "console/input.h"
#include "console/screen.h"
#include "dos/conout.h"
#include "dos/hooks.h"
#include "dos/ioctl.h"
#include "dos/keyboard.h"
#include "dos/memory.h"
#include "dos/terminal.h"
#include "dos/video.h"
#include "state/configuration.h"
#include "state/state.h"
#include "state/target.h"

// Thrown when a dialog asks for a key after the test's keys ran out.
struct InputEnded {};

// The program-wide state is that of program start (testmain.cpp); the
// console is then the test's own.
class DialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        term_discard_output(true);
        conout_capture(true);
        term_setsize(0, 0);
        // Keys come as a UTF-8 terminal sends them.
        std::setlocale(LC_CTYPE, "C.UTF-8");
        kbd_queue_only(true);
        dos_setinputend([] { throw InputEnded{}; });
        setscreen(0);
    }

    // Keys as a terminal sends them ("\x1b[A" is Up, "\x1b" "b" Alt+B).
    static void type(const std::string& bytes) { kbd_push(bytes); }

    // What the program sent to the console since the last call.
    static std::string console() { return conout_captured(); }

    // Switches to direct video on the colour adapter, cursor at the top.
    static void use_direct_video(uint16_t screenio = 2) {
        conf.screenio = screenio;
        conf.vidseg = screenio == 1 ? kMonoSegment : kColorSegment;
        cursorpos = 0;
        setscreen(0);
    }

    // The characters of one row of text memory, trailing blanks removed.
    static std::string row(int r) {
        const uint8_t* mem = screenmem();
        std::string text;
        for (int c = 0; c < 80; ++c) {
            uint8_t ch = mem[r * 160 + c * 2];
            text.push_back(ch == 0 ? ' ' : static_cast<char>(ch));
        }
        return text.erase(text.find_last_not_of(' ') + 1);
    }

    // Attribute byte of one cell of text memory.
    static uint8_t attr_at(int r, int c) { return screenmem()[r * 160 + c * 2 + 1]; }
};
