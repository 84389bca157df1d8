// SPDX-License-Identifier: GPL-3.0-or-later
// The EEPROM map cell editor on its own: the address text, the access
// password, the hex rules of the value box (taken when the box is really
// left), the byte 184 rule, and a message box shown while a box is left.
#include "app/MapEditDialog.h"
#include "GuiTestSupport.h"
#include "MapEditTemplate.h"
#include "TestSupport.h"
#include "model/AccessPassword.h"
#include "model/Document.h"
#include "ui/GuiMessageSink.h"
#include "ui/ModalSeam.h"
#include "ui/TemplateBuilder.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int kStartValue = 0x42;

class MapEditDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModalSeam::Reset();
        m_cell.m_mapValue = kStartValue;
    }

    // Opens the editor on grid cell (row, col), both counted from 1, as the
    // communication dialog does; body acts as the user while it is up. It
    // closes with Cancel unless body closed it.
    void Edit(int row, int col, const std::function<void()>& body) {
        m_cell.m_mapRow = row;
        m_cell.m_mapColumn = col;
        MapEditDialog dialog(m_doc, m_cell, nullptr);
        m_accepted = RunActiveModal(dialog, "152", m_dialog, body) == QDialog::Accepted;
    }

    QLineEdit* Box(int id) { return m_dialog->Control<QLineEdit>(id); }
    void Press(int id) { QTest::mouseClick(m_dialog->Control<QPushButton>(id), Qt::LeftButton); }

    // Types text into a box, replacing what it held.
    void Type(int id, const QString& text) {
        QLineEdit* box = Box(id);
        box->setFocus();
        TypeOver(box, text);
    }
    // The password typed, then INPUT pressed.
    void GivePassword(const QString& text) {
        Type(MapEditDlgId::Password, text);
        Press(MapEditDlgId::Input);
    }
    // A value typed, then the box left with Tab for the OK button.
    void EnterValue(const QString& text) {
        Type(MapEditDlgId::Value, text);
        m_dialog->Control<QPushButton>(DlgId::Ok)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    Document m_doc;
    MapCell m_cell;
    MessageRecorder m_messages;
    MapEditDialog* m_dialog = nullptr;
    bool m_accepted = false; // how the last edit ended
};

struct AddressCase {
    int row, col;
    const char* address;
};

TEST_F(MapEditDialogTest, AddressAndValueOfTheCellWithTheValueBoxDisabled) {
    const AddressCase cases[] = {
        {1, 1, "0x00"}, {12, 9, "0xb8"}, {28, 16, "0x1bf"}, {2, 11, "0x1a"}};
    for (const AddressCase& c : cases) {
        Edit(c.row, c.col, [&] {
            EXPECT_EQ(Box(MapEditDlgId::Address)->text().toStdString(), c.address);
            EXPECT_TRUE(Box(MapEditDlgId::Address)->isReadOnly());
            EXPECT_EQ(Box(MapEditDlgId::Value)->text().toStdString(), "42");
            EXPECT_FALSE(Box(MapEditDlgId::Value)->isEnabled());
            EXPECT_EQ(Box(MapEditDlgId::Password)->echoMode(), QLineEdit::Password);
        });
    }
}

struct PasswordCase {
    const char* typed;
    int32_t read; // the number m_password takes
    bool accepted;
};

TEST_F(MapEditDialogTest, PasswordIsReadAsTheOtherBoxesAndCheckedByInput) {
    const PasswordCase cases[] = {
        {"5283", 5283, true},       {" 5283", 5283, true},   {"+5283", 5283, true},
        {"05283", 5283, true},      {"5283abc", 5283, true}, {"528300000000", 528300000, false},
        {"0000005283", 528, false}, {"528", 528, false},     {"", 0, false},
        {"abc5283", 0, false},      {"-5283", -5283, false},
    };
    for (const PasswordCase& c : cases) {
        m_messages.texts.clear();
        Edit(1, 1, [&] {
            GivePassword(c.typed);
            EXPECT_EQ(m_cell.m_password, c.read) << '"' << c.typed << '"';
            EXPECT_EQ(Box(MapEditDlgId::Value)->isEnabled(), c.accepted) << '"' << c.typed << '"';
            EXPECT_TRUE(Box(c.accepted ? MapEditDlgId::Value : MapEditDlgId::Password)->hasFocus())
                << '"' << c.typed << '"';
        });
        EXPECT_EQ(m_messages.texts, c.accepted ? std::vector<std::string>{}
                                               : std::vector<std::string>{"Wrong password!"})
            << '"' << c.typed << '"';
    }
}

TEST_F(MapEditDialogTest, ChangedPasswordReplacesTheDefault) {
    ASSERT_TRUE(SetAccessPassword(4711));
    Edit(1, 1, [&] {
        GivePassword("5283");
        EXPECT_FALSE(Box(MapEditDlgId::Value)->isEnabled());
        GivePassword("4711");
        EXPECT_TRUE(Box(MapEditDlgId::Value)->isEnabled());
    });
    ASSERT_TRUE(ResetAccessPassword());
    EXPECT_EQ(m_messages.texts, std::vector<std::string>{"Wrong password!"});
}

struct ValueCase {
    const char* typed;
    int value;           // m_mapValue after OK
    const char* message; // nullptr: none
};

TEST_F(MapEditDialogTest, HexRulesOfTheValueBox) {
    const ValueCase cases[] = {
        {"ff", 0xFF, nullptr},
        {"FF", 0xFF, nullptr},
        {"3c", 0x3C, nullptr},
        {"7", 0x07, nullptr},
        {"00", 0x00, nullptr},
        {"", kStartValue, "Input Hexa code!"},
        {"g1", kStartValue, "Wrong Hexa data input"},
        {"1g", kStartValue, "Wrong Hexa data input"},
        {"123", kStartValue, "Wrong Hexa data input"},
        {"fff", kStartValue, "Wrong Hexa data input"},
        {" f", kStartValue, "Wrong Hexa data input"},
    };
    for (const ValueCase& c : cases) {
        m_cell.m_mapValue = kStartValue;
        m_messages.texts.clear();
        std::string shown;
        Edit(1, 2, [&] {
            GivePassword("5283");
            EnterValue(c.typed);
            shown = Box(MapEditDlgId::Value)->text().toStdString();
            // The focus goes where the user sent it, back to the box when it was empty.
            const bool backToTheBox = *c.typed == '\0';
            EXPECT_TRUE(Box(MapEditDlgId::Value)->hasFocus() == backToTheBox)
                << '"' << c.typed << '"';
            m_dialog->Control<QPushButton>(DlgId::Ok)->click();
        });
        EXPECT_EQ(m_cell.m_mapValue, c.value) << '"' << c.typed << '"';
        EXPECT_TRUE(m_accepted);
        EXPECT_EQ(m_messages.texts,
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << '"' << c.typed << '"';
        // The entry stays in the box as typed, a refused one for the user to mend.
        EXPECT_EQ(shown, c.typed);
    }
}

TEST_F(MapEditDialogTest, Byte184TakesTheValueAtOnceEvenWhenCancelled) {
    m_doc.m_factory[13] = 0x11;
    Edit(12, 8, [&] { // address 0xb7: no rule
        GivePassword("5283");
        EnterValue("3c");
        m_dialog->Control<QPushButton>(DlgId::Cancel)->click();
    });
    EXPECT_EQ(m_doc.m_factory[13], 0x11);

    Edit(12, 9, [&] { // address 0xb8 = 184
        GivePassword("5283");
        EnterValue("3c");
        EXPECT_EQ(m_doc.m_factory[13], 0x3C);
        m_dialog->Control<QPushButton>(DlgId::Cancel)->click();
    });
    EXPECT_EQ(m_doc.m_factory[13], 0x3C);
    EXPECT_FALSE(m_accepted);
}

TEST_F(MapEditDialogTest, OkWithoutThePasswordWritesTheUnchangedByteBack) {
    Edit(3, 4, [&] { m_dialog->Control<QPushButton>(DlgId::Ok)->click(); });
    EXPECT_TRUE(m_accepted);
    EXPECT_EQ(m_cell.m_mapValue, kStartValue);
    EXPECT_TRUE(m_messages.texts.empty());
}

TEST_F(MapEditDialogTest, EnterInTheValueBoxTakesTheEntryOnce) {
    Edit(3, 4, [&] {
        GivePassword("5283");
        Type(MapEditDlgId::Value, "5a");
        QTest::keyClick(Box(MapEditDlgId::Value), Qt::Key_Return);
    });
    EXPECT_TRUE(m_accepted);
    EXPECT_EQ(m_cell.m_mapValue, 0x5A);
    EXPECT_TRUE(m_messages.texts.empty());
}

// Enter in the password box is INPUT: the editor stays open, the value box
// opens for a right password, a wrong one is refused there; either key.
TEST_F(MapEditDialogTest, EnterInThePasswordBoxPressesInput) {
    const struct {
        Qt::Key key;
        const char* typed;
        bool accepted;
    } cases[] = {{Qt::Key_Return, "5283", true},
                 {Qt::Key_Enter, "5283", true},
                 {Qt::Key_Return, "1234", false}};
    for (const auto& c : cases) {
        m_messages.texts.clear();
        m_accepted = true;
        bool stayedOpen = false;
        Edit(3, 4, [&] {
            Type(MapEditDlgId::Password, c.typed);
            QTest::keyClick(Box(MapEditDlgId::Password), c.key);
            stayedOpen = m_dialog->isVisible();
            EXPECT_EQ(Box(MapEditDlgId::Value)->isEnabled(), c.accepted) << c.typed;
            EXPECT_TRUE(Box(c.accepted ? MapEditDlgId::Value : MapEditDlgId::Password)->hasFocus())
                << c.typed;
        });
        EXPECT_TRUE(stayedOpen) << c.typed;
        EXPECT_FALSE(m_accepted) << c.typed; // ended by the Cancel of Edit
        EXPECT_EQ(m_messages.texts, c.accepted ? std::vector<std::string>{}
                                               : std::vector<std::string>{"Wrong password!"})
            << c.typed;
    }
}

// The real message box, on the screen, answered a moment later; while it
// is up the dialog loses and regains activation.
class MapEditDialogBoxTest : public MapEditDialogTest {
protected:
    void SetUp() override {
        MapEditDialogTest::SetUp();
        MessageBoxSeam::Reset();
        MessageBoxSeam::SetUnattended(false);
        m_sink = std::make_unique<GuiMessageSink>();
        m_closer.setInterval(50);
        QObject::connect(&m_closer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->accept();
        });
        m_closer.start();
    }
    void TearDown() override {
        m_closer.stop();
        m_sink.reset();
        MessageBoxSeam::SetUnattended(true);
    }

    std::unique_ptr<GuiMessageSink> m_sink;
    QTimer m_closer;
};

TEST_F(MapEditDialogBoxTest, LeavingABoxShowsItsMessageOnceAndKeepsTheEntry) {
    for (const char* typed : {"g1", ""}) {
        MessageBoxSeam::Reset();
        Edit(1, 2, [&] {
            GivePassword("5283");
            EnterValue(typed);
            QTest::qWait(200);
            EXPECT_EQ(Box(MapEditDlgId::Value)->text().toStdString(), typed);
            m_dialog->Control<QPushButton>(DlgId::Cancel)->click();
        });
        EXPECT_EQ(MessageBoxSeam::ShownTexts(),
                  std::vector<std::string>{*typed ? "Wrong Hexa data input" : "Input Hexa code!"});
        EXPECT_EQ(m_cell.m_mapValue, kStartValue);
    }
}

TEST_F(MapEditDialogBoxTest, EnterWithABadEntryShowsOneMessageAndKeepsTheOldByte) {
    // The box comes up while the value box still has the focus.
    Edit(1, 2, [&] {
        GivePassword("5283");
        Type(MapEditDlgId::Value, "g1");
        QTest::keyClick(Box(MapEditDlgId::Value), Qt::Key_Return);
    });
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), std::vector<std::string>{"Wrong Hexa data input"});
    EXPECT_TRUE(m_accepted);
    EXPECT_EQ(m_cell.m_mapValue, kStartValue);
}

} // namespace
