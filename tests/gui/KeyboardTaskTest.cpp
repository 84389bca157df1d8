// SPDX-License-Identifier: GPL-3.0-or-later
// A task of the user guide done with the keyboard alone, as a technician
// without a mouse does it: choose the model, edit a channel with its CTCSS
// tone, write the configuration into the radio (the simulator on a
// pseudo-terminal) and save it. Every key goes to the control that has the
// focus; nothing is clicked.
#include "ChannelEditorTemplate.h"
#include "ChannelPageTemplate.h"
#include "CommTemplate.h"
#include "FormViewTemplate.h"
#include "GuiTestSupport.h"
#include "SimulatorHarness.h"
#include "TonePickerTemplates.h"

#include "SampleDocuments.h"
#include "TestSupport.h"
#include "editors/OptionSheet.h"
#include "eeprom/Image.h"
#include "eeprom/ImageLayout.h"
#include "model/ConfigFileBytes.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class KeyboardTaskTest : public RadioFixture {
protected:
    // Where the keyboard's keys go: the control with the focus, else its
    // window. When a dialog has closed, the window manager gives the window
    // below it the focus back; the offscreen platform leaves that to us.
    static QWidget* KeyTarget() {
        if (!QApplication::activeWindow()) {
            QWidget* below = QApplication::activeModalWidget();
            for (QWidget* window : QApplication::topLevelWidgets())
                if (!below && window->isVisible() && window->windowType() == Qt::Window)
                    below = window; // the main window
            if (below)
                ActivateAndWait(*below);
        }
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : QApplication::activeWindow();
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* target = KeyTarget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }
    static void Type(const QString& text) {
        QWidget* target = KeyTarget();
        ASSERT_NE(target, nullptr);
        QTest::keyClicks(target, text);
    }
    // Tab until control id of the active window has the focus.
    static void TabTo(int id) {
        const QString name = QString::number(id);
        for (int presses = 0; presses < 60; ++presses) {
            QWidget* focus = QApplication::focusWidget();
            if (focus && focus->objectName() == name &&
                focus->window() == QApplication::activeWindow())
                return;
            Press(Qt::Key_Tab);
        }
        FAIL() << "Tab does not reach control " << id;
    }
    // A dialog the task opens, answered at the keyboard once it is active.
    static void AtTheKeyboard(const char* dialog, std::function<void()> keys) {
        ModalSeam::SetNextHandler(dialog, [keys = std::move(keys)](QDialog& shown) {
            ASSERT_TRUE(ActivateDialogAndWait(shown));
            keys();
        });
    }
};

TEST_F(KeyboardTaskTest, EditAChannelWriteItIntoTheRadioAndSaveIt) {
    StartWithRadio();
    ASSERT_TRUE(ActivateAndWait(Frame()));

    // "# Select Model": WQ640, two entries below the WQ540 of a new start.
    TabTo(FormViewId::Model);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    ASSERT_EQ(Doc().m_model, Model::WQ640);

    // The channel table: channel 2's row, Enter opens its editor; RX
    // frequency, CTCSS on receive with 88.5 Hz from the picker, OK.
    AtTheKeyboard("132", [] {
        TabTo(ChannelDlgId::RxFreq);
        Type("460.0125");
        Press(Qt::Key_Tab);
        TabTo(ChannelDlgId::RxNoOption);
        Press(Qt::Key_Right); // the next radio of the group: CTCSS
        AtTheKeyboard("139", [] {
            Press(Qt::Key_Down); // from 67.0 to 88.5
            Press(Qt::Key_Right);
            Press(Qt::Key_Return); // OK
        });
        TabTo(ChannelDlgId::RxCtcssButton);
        Press(Qt::Key_Space);
        TabTo(DlgId::Ok);
        Press(Qt::Key_Return);
    });
    TabTo(ChannelPageId::GridWithPower);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    ASSERT_EQ(ModalSeam::Opened().filter("13").join(","), "132,139");
    const ChannelSettings& ch = Doc().m_channel[1];
    EXPECT_EQ(ch.m_rxFreq, 460.0125);
    EXPECT_EQ(ch.m_txFreq, 460.0125);
    EXPECT_EQ(ch.m_rxOpt, Signalling::Ctcss);
    EXPECT_EQ(ch.m_rxCtcss, 88.5);

    // Program > W/R with Ctrl+W, WRITE, CLOSE.
    AtTheKeyboard("150", [] {
        TabTo(CommDlgId::Write);
        Press(Qt::Key_Space);
        TabTo(CommDlgId::Close);
        Press(Qt::Key_Return);
    });
    Press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(MessageBoxSeam::ShownTexts().back(), "Write Complete!");

    // File > Save with Ctrl+S, into the file the dialog is given.
    const std::string saved = m_dir.File("channel2.dat");
    FileDialogSeam::SetNextAnswer(QString::fromStdString(saved));
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadBytes(saved), ConfigFileBytes(Doc()));

    // The option pages are a Ctrl+Tab away.
    TabTo(ChannelPageId::GridWithPower);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(View().Sheet()->currentIndex(), 1);

    m_sim.Stop();
    const std::vector<uint8_t> radio = m_sim.ReadEeprom();
    const EepromImage sent = EncodeImage(Doc());
    ASSERT_EQ(radio.size(), static_cast<size_t>(kImageSize));
    const int base = ImageLayout::ChannelBase(1); // channel 2's block as the radio holds it
    EXPECT_TRUE(std::equal(sent.begin() + base,
                           sent.begin() + base + ImageLayout::kChannelBlockSize,
                           radio.begin() + base));
}

} // namespace
