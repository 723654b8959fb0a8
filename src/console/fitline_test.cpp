#include "console/fitline.h"

#include <gtest/gtest.h>

namespace {

TEST(FitLine, MidcutKeepsTheStartAndTheLongerEnd) {
    EXPECT_EQ(midcut("/home/me/KTZPRINT.DEF", 30), "/home/me/KTZPRINT.DEF");
    EXPECT_EQ(midcut("/home/me/catalogues/1988/KTZPRINT.DEF", 21), "/home/...KTZPRINT.DEF");
    EXPECT_EQ(midcut("/home/me/catalogues/1988/KTZPRINT.DEF", 21).size(), 21u);
    EXPECT_EQ(midcut("/home/me", 3), "/ho");
}

// A hint with a path of 150 characters and another of 60 fits 79 columns,
// each path cut in an even share of the room.
TEST(FitLine, PathsShareTheRoomTheTextLeaves) {
    std::string deep = "/" + std::string(140, 'd') + "/KTZPRINT.DEF";
    std::string data = "/usr/local/share/talbrick" + std::string(35, 'x');
    std::string line = fitline(
        {{"Looked for ", false}, {deep, true}, {", then in ", false}, {data, true}, {" (KTZPRINT unset)", false}});
    EXPECT_EQ(line.size(), 79u) << line;
    EXPECT_EQ(line.rfind("Looked for /ddd", 0), 0u) << line;
    EXPECT_NE(line.find("...KTZPRINT.DEF, then in /usr/l..."), std::string::npos) << line;
    EXPECT_TRUE(line.ends_with("xxx (KTZPRINT unset)")) << line;
    EXPECT_EQ(fitline({{"Looked for ", false}, {"C:/A.DEF", true}}), "Looked for C:/A.DEF");
    // A short path stays whole; the long one takes the rest.
    std::string fitted =
        fitline({{"Looked for ", false}, {deep, true}, {" (KTZPRINT=", false}, {"C:\\P\\", true}, {")", false}});
    EXPECT_EQ(fitted.size(), 79u);
    EXPECT_NE(fitted.find("..."), std::string::npos) << fitted;
    EXPECT_TRUE(fitted.ends_with("dddd/KTZPRINT.DEF (KTZPRINT=C:\\P\\)")) << fitted;
    EXPECT_EQ(fitline({{std::string(100, 't'), false}}), std::string(79, 't'));
}

}   // namespace
