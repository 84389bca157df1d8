// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/SheetText.h"
#include "print/DataSheet.h"

#include <gtest/gtest.h>

namespace {

// Checks how laid-out pages become plain lines of text: two tests place texts by hand and read
// them through PageLines, the last searches the DataSheetLines of a whole laid-out document.
// Heights grow more negative down the page, so -600 comes out before -900.
TEST(SheetText, TextsReadTopToBottomThenLeftToRightAtTheirColumns) {
    PrintPage page;
    page.texts = {{1200, -900, "right"}, {0, -600, "top"}, {240, -900, "left"}};
    const std::vector<std::string> lines = PageLines(page);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "top");
    EXPECT_EQ(lines[1], "  left    right"); // columns 2 and 10 of 120-twip characters
}

// The drop of 600 leaves one empty line, where the drop of 300 in the test above leaves none.
// "long label" fills columns 0 to 9 and so covers column 2, where "value" belongs; it follows
// after one space instead.
TEST(SheetText, AWideGapIsABlankLineAndOverlappingTextsKeepASpace) {
    PrintPage page;
    page.texts = {{0, -600, "a"}, {0, -1200, "long label"}, {240, -1200, "value"}};
    const std::vector<std::string> lines = PageLines(page);
    const std::vector<std::string> expected = {"a", "", "long label value"};
    EXPECT_EQ(lines, expected);
}

TEST(SheetText, DataSheetLinesCarryBothPages) {
    Document doc;
    const std::vector<std::string> lines = DataSheetLines(LayoutDataSheet(doc));
    // The index of the first line holding the text, or -1, which fails the order checks below.
    auto lineWith = [&](const std::string& text) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos)
                return static_cast<int>(i);
        return -1;
    };
    const int title = lineWith("=== TPQ-482E PC PROGRAMMER DATA SHEET ===");
    const int model = lineWith("* MODEL : WQ540 (UHF)");
    const int options = lineWith("====  OPTION DATA  ====");
    const int rxOnDelay = lineWith("3. RX ON DELAY");
    EXPECT_EQ(title, 0);
    EXPECT_GT(model, title);
    EXPECT_GT(options, model);
    EXPECT_GT(rxOnDelay, options);
    EXPECT_NE(lines[rxOnDelay].find("3. INITIALIZING DATA FOR HT : Disable"), std::string::npos);
    EXPECT_NE(lines[rxOnDelay].find(": 14 ms"), std::string::npos);
}

} // namespace
