/*
 * Checks which settings defconf changes, which it leaves alone, and how the limits, date order and
 * screen attributes follow from them. The results are read from globals such as conf, datefield,
 * cgamode and normattr, and from the captured console output. A test that needs other starting
 * values sets them before it calls defconf, since that call overwrites many of them.
 */
#include "config/defaults.h"

#include <gtest/gtest.h>

#include <cstring>

#include "names/lists.h"
#include "state/configuration.h"
#include "testsupport/dialog.h"

namespace {

class Settings : public DialogTest {};

TEST_F(Settings, DateStyleGivesPrintOrderAndOutOfRangeBecomesZero) {
    struct Case {
        uint16_t style;
        uint16_t* order[3];
    };
    // Styles 1 and 3 give the same order. Style 7 is out of range and must give both the order and
    // the stored value of style 0.
    const Case cases[] = {
        {0, {&dateparts.month, &dateparts.day, &dateparts.year}},
        {1, {&dateparts.day, &dateparts.month, &dateparts.year}},
        {2, {&dateparts.year, &dateparts.month, &dateparts.day}},
        {3, {&dateparts.day, &dateparts.month, &dateparts.year}},
        {7, {&dateparts.month, &dateparts.day, &dateparts.year}},
    };
    for (const Case& c : cases) {
        conf.datestyle = c.style;
        setdatestyle();
        EXPECT_EQ(conf.datestyle, c.style > 3 ? 0 : c.style);
        // datefield holds pointers, so the addresses are compared and the date itself does not
        // matter.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(datefield[i], c.order[i]) << c.style << " " << i;
    }
}

TEST_F(Settings, DefaultLimitsDependOnFreeCore) {
    // The default exception entry is taken after the limits are chosen.
    core_setbudget(119000);
    defconf();
    EXPECT_EQ(conf.maxnf, 1000);
    EXPECT_EQ(conf.maxnv, 100);
    EXPECT_EQ(conf.maxns, 200);
    // The entry from the first defconf still counts against the budget, and defconf measures
    // before it frees the old list. Without this release, fewer than 119001 bytes would be free
    // and the small limits would be chosen again.
    freelist(conf.exceptlist);
    conf.exceptlist = nullptr;
    core_setbudget(119001);
    defconf();
    EXPECT_EQ(conf.maxnf, 3000);
    EXPECT_EQ(conf.maxnv, 300);
    EXPECT_EQ(conf.maxns, 600);
}

TEST_F(Settings, DefaultsAreInForce) {
    defconf();
    EXPECT_EQ(conf.prwidth, 80);
    EXPECT_EQ(conf.prlines, 60);
    EXPECT_EQ(conf.lmargin, 0);
    const uint16_t on[] = {conf.ibmpf, conf.oneline, conf.makebak, conf.prcategory, conf.prcomment, conf.prarc,
                           conf.prdir, conf.prvol,   conf.prsecs,  conf.prtime,     conf.prdate,    conf.prsize};
    const uint16_t off[] = {conf.snowchk, conf.wantcolor, conf.dupflag, conf.truncate,
                            conf.arcinfo, conf.pagepause, conf.rawmode, conf.expert};
    for (uint16_t flag : on) EXPECT_EQ(flag, 1);
    for (uint16_t flag : off) EXPECT_EQ(flag, 0);
    ASSERT_NE(conf.exceptlist, nullptr);
    EXPECT_STREQ(conf.exceptlist->name, "COMMAND");
    EXPECT_STREQ(conf.exceptlist->ext, "COM");
    EXPECT_EQ(conf.exceptlist->next, nullptr);
    EXPECT_STREQ(conf.idxdrive[1], "A:\\");
    EXPECT_STREQ(conf.idxspec[0], "A:\\*.*");
    EXPECT_EQ(cgamode, 0x2d);
    EXPECT_EQ(cgaoff, 0x01);
}

// The screen method, colours, screen size and categories are set up before
// the defaults and must survive them; the date style does not.
TEST_F(Settings, DefaultsLeaveScreenColoursAndCategoriesAlone) {
    use_direct_video(1);
    conf.scrlines = 43;
    conf.scrcols = 132;
    conf.colfg[0] = 2;
    std::strcpy(conf.catstr[1], "Business");
    conf.datestyle = 2;
    // Puts the year first in datefield, so that the check for the month at the end shows that
    // defconf moved it back.
    setdatestyle();
    defconf();
    EXPECT_EQ(conf.screenio, 1);
    EXPECT_EQ(conf.vidseg, kMonoSegment);
    EXPECT_EQ(conf.scrlines, 43);
    EXPECT_EQ(conf.scrcols, 132);
    EXPECT_EQ(conf.colfg[0], 2);
    EXPECT_STREQ(conf.catstr[1], "Business");
    EXPECT_EQ(conf.datestyle, 0);
    EXPECT_EQ(datefield[0], &dateparts.month);
}

TEST_F(Settings, DefaultColoursAreWhiteBoldWhiteAndBlackOnWhite) {
    defconf();
    // White is 7 in the low digit, bold adds 8 to give 0x0f, and a white background puts the 7 in
    // the high digit.
    EXPECT_EQ(attrof(0), 0x07);
    EXPECT_EQ(attrof(1), 0x0f);
    EXPECT_EQ(attrof(2), 0x70);
    EXPECT_EQ(attrof(3), 0x00);
    EXPECT_EQ(normattr, 0x07);
    // The attribute 07h is in the high byte and the blank, 20h, in the low byte.
    EXPECT_EQ(blankcell, 0x0720);
}

TEST_F(Settings, ResetSequenceAsksForColourModeOnlyWhenWanted) {
    console();
    defconf();
    EXPECT_EQ(console(), "\x1b[=2h");
    conf.wantcolor = 1;
    // Called directly, because defconf would clear wantcolor again before setting the screen.
    setscreen(1);
    EXPECT_EQ(console(), "\x1b[=3h");
}

}   // namespace
