// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes as the sink makes them: the icon says what kind of
// message it is, every box has the one title "TPQ-482E", and a short
// message still leaves the title bar room for the whole title.
#include "ui/GuiMessageSink.h"

#include "WindowTexts.h"
#include "ui/Translation.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace {

struct IconCase {
    const char* text;
    MsgButtons buttons;
    QMessageBox::Icon icon;
};

void PrintTo(const IconCase& c, std::ostream* out) {
    *out << c.text;
}

const IconCase kIconCases[] = {
    // completed actions and notices
    {"Write Complete!", MsgButtons::Ok, QMessageBox::Information},
    {"Read Complete!", MsgButtons::Ok, QMessageBox::Information},
    {"You should turn off the radio, \n and then turn on the radio again", MsgButtons::Ok,
     QMessageBox::Information},
    {"Tone isn't used in GMSK modem", MsgButtons::Ok, QMessageBox::Information},
    {"Two Tone isn't used in FFSK modem", MsgButtons::Ok, QMessageBox::Information},
    {"This is Tx Mode", MsgButtons::Ok, QMessageBox::Information},
    {"1 channel filled", MsgButtons::Ok, QMessageBox::Information},
    {"12 channels filled", MsgButtons::Ok, QMessageBox::Information},
    {"Not a complete configuration:\nshort.dat is 7 bytes; a configuration file is 1822 bytes",
     MsgButtons::Ok, QMessageBox::Information},
    // failures and refused input
    {"Write Fail!", MsgButtons::Ok, QMessageBox::Warning},
    {"Read 1 Fail!", MsgButtons::Ok, QMessageBox::Warning},
    {"Cannot Save File!", MsgButtons::Ok, QMessageBox::Warning},
    {"Fail to open PORT3", MsgButtons::Ok, QMessageBox::Warning},
    {"Valid Settings 300 - 3000 Hz", MsgButtons::Ok, QMessageBox::Warning},
    {"Wrong password!", MsgButtons::Ok, QMessageBox::Warning},
    {"Write Complete!\nand 3 more", MsgButtons::Ok, QMessageBox::Warning}, // begins as a notice
    // questions
    {"Save changes to Untitled?", MsgButtons::SaveDiscardCancel, QMessageBox::Question},
    {"Recover the unsaved changes of Untitled from 2026-12-31 11:40?", MsgButtons::YesNo,
     QMessageBox::Question},
};

class MessageBoxIconTest : public ::testing::TestWithParam<IconCase> {};

TEST_P(MessageBoxIconTest, IconSaysWhatKindOfMessageItIs) {
    const IconCase& c = GetParam();
    SetMessagePatterns(&g_messageTexts); // as the program does
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(c.text, c.buttons, "", nullptr);
    EXPECT_EQ(box->icon(), c.icon);
    EXPECT_EQ(box->text().toStdString(), c.text); // the text as the program gives it
}

INSTANTIATE_TEST_SUITE_P(Messages, MessageBoxIconTest, ::testing::ValuesIn(kIconCases));

// Whatever the program was started as, the boxes are titled "TPQ-482E".
TEST(MessageBoxTitleTest, EveryBoxHasTheOneTitle) {
    const QString started = QApplication::applicationName();
    QApplication::setApplicationName("TPQ482");
    for (MsgButtons buttons : {MsgButtons::Ok, MsgButtons::YesNo, MsgButtons::SaveDiscardCancel})
        EXPECT_EQ(MakeMessageBox("Write Fail!", buttons, "", nullptr)->windowTitle(), "TPQ-482E");
    QApplication::setApplicationName(started);
}

// The shortest boxes are as wide as a title bar needs for the bold title
// beside the window's icon and its three buttons.
TEST(MessageBoxTitleTest, AShortMessageLeavesRoomForTheWholeTitle) {
    for (const char* text : {"Error!", "Write Complete!", "Read 1 Fail!"}) {
        const std::unique_ptr<QMessageBox> box = MakeMessageBox(text, MsgButtons::Ok, "", nullptr);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        QFont title = QApplication::font();
        title.setBold(true);
        title.setPointSizeF(11);
        const int bar = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box.get());
        EXPECT_GE(box->width(), QFontMetrics(title).horizontalAdvance("TPQ-482E") + 4 * bar)
            << text;
    }
}

} // namespace
