// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"

#include "ui/AppStyle.h"

#include <QImage>
#include <QStyleOption>

namespace {
// Tests how the program settles on its style and what that style draws. UserChoseStyle is a plain
// function of the arguments and an override text, so its table runs without a window; the fixture
// tests cover the style in place after Start and the toolbar's overflow arrows.
class AppStyleTest : public GuiFixture {};

// Asks an AppStyle of its own, not the application's, so the picture does not depend on which
// style is running. The layout direction reaches it through the option.
QImage ExtensionPicture(QStyle::StandardPixmap which, Qt::LayoutDirection direction) {
    QStyleOption option;
    option.direction = direction;
    return AppStyle().standardIcon(which, &option).pixmap(16, 16).toImage();
}
} // namespace

// A null and an empty override both count as no choice. An option is accepted with one dash or
// two, and with its value after "=" or as the next argument.
TEST(UserChoseStyle, CommandLineAndEnvironment) {
    struct Case {
        std::vector<const char*> argv;
        const char* styleOverride;
        bool chosen;
    };
    const Case cases[] = {
        {{"tpq482e"}, nullptr, false},
        {{"tpq482e", "radio.dat"}, "", false},
        {{"tpq482e"}, "fusion", true},
        {{"tpq482e", "-style", "fusion"}, nullptr, true},
        {{"tpq482e", "--style", "fusion"}, nullptr, true},
        {{"tpq482e", "-style=fusion"}, nullptr, true},
        {{"tpq482e", "--style=fusion", "radio.dat"}, nullptr, true},
        // A configuration file that happens to be named like the option is no choice.
        {{"tpq482e", "-stylesheet.dat"}, nullptr, false},
        // The program name is never an option.
        {{"-style"}, nullptr, false},
    };
    // The vector has no closing null pointer as a real argv has, so the function must stop at the
    // count it is given.
    for (const Case& c : cases)
        EXPECT_EQ(UserChoseStyle(static_cast<int>(c.argv.size()), c.argv.data(), c.styleOverride),
                  c.chosen)
            << c.argv.back();
}

TEST_F(AppStyleTest, TheProgramRunsInItsOwnStyle) {
    Start();
    EXPECT_NE(dynamic_cast<AppStyle*>(QApplication::style()), nullptr);
    // The main window must use the application's style and not one set on it alone.
    EXPECT_EQ(Frame().style(), QApplication::style());
}

TEST_F(AppStyleTest, OverflowChevronsAreDrawnAndFollowTheLayoutDirection) {
    const QImage right =
        ExtensionPicture(QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight);
    const QImage left =
        ExtensionPicture(QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft);
    const QImage down =
        ExtensionPicture(QStyle::SP_ToolBarVerticalExtensionButton, Qt::LeftToRight);
    // Stops here on a null picture, because null images would compare equal to each other below.
    ASSERT_FALSE(right.isNull());
    EXPECT_NE(right, QImage(right.size(), right.format())); // something is drawn
    // The right-to-left arrow must be the exact mirror image, pixel for pixel.
    EXPECT_EQ(left, right.mirrored(true, false));
    EXPECT_NE(down, right);
}
