// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the GUI tests: a started application (document, frame, view) as
// the program makes it, with a fake list of serial ports, seams reset and
// user folders of its own for each test; user-like grid double-clicks; a
// property sheet page driven by control id.
#pragma once

#include "SimulatorHarness.h"
#include "TestSupport.h"

#include "FormViewTemplate.h"
#include "app/Application.h"
#include "app/FormView.h"
#include "app/MainWindow.h"
#include "editors/OptionSheet.h"
#include "eeprom/EepromImage.h"
#include "ui/CellGrid.h"
#include "ui/FileDialogs.h"
#include "ui/GuiMessageSink.h"
#include "ui/ModalSeam.h"
#include "ui/PrintDialogSeam.h"
#include "ui/TemplateBuilder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Gives the user's settings, recent files, port memory and recovery copies
// fresh folders while it lives, so that no test sees what an earlier test of
// the same process left there.
class ScopedUserFolders {
public:
    ScopedUserFolders();
    ~ScopedUserFolders();
    ScopedUserFolders(const ScopedUserFolders&) = delete;
    ScopedUserFolders& operator=(const ScopedUserFolders&) = delete;

private:
    ScratchDir m_home;
    QString m_previousConfig; // where the window settings were kept before
    ScopedEnv m_config;
    ScopedEnv m_data;
    ScopedEnv m_state;
};

class GuiFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the application with these command-line arguments (after the program name).
    void Start(const QStringList& arguments = {});
    // Starts the application with the line ptyPath (the radio simulator's)
    // listed through the "extra_ports" setting as the only port of the Port
    // menu, selected.
    void StartWithPort(const std::string& ptyPath);
    // Lets queued events (first-draw dialog, device changes) run.
    static void Settle();

    Application& App() { return *m_app; }
    MainWindow& Frame() { return *App().GetMainFrame(); }
    FormView& View() { return Frame().GetActiveView(); }
    Document& Doc() { return App().GetDocument(); }
    QComboBox* ModelBox() { return View().Control<QComboBox>(FormViewId::Model); }
    QComboBox* PllIcBox() { return View().Control<QComboBox>(FormViewId::PllIc); }

    // The user picks a model in the form's model list.
    void ChooseModel(int model);

    // The serial ports the fake system lists, in its order; a test may change
    // them and then call Frame().OnDeviceChange().
    std::vector<std::string> m_ports = {"COM1", "COM3"};
    bool m_portListReadable = true;

    // A double-click on a cell as the user gives it.
    static void DoubleClickCell(CellGrid& grid, int row, int col);

private:
    ScopedUserFolders m_userFolders;
    std::unique_ptr<Application> m_app;
};

// The program with the radio simulator's line as the only port of the Port
// menu, selected; the simulator is stopped after the program.
class RadioFixture : public GuiFixture {
protected:
    void TearDown() override;
    // Starts the simulator on an EEPROM of these bytes, then the program.
    void StartWithRadio(const std::vector<std::string>& options = {},
                        const std::vector<uint8_t>& eeprom = std::vector<uint8_t>(kImageSize, 0));
    // The radio's EEPROM after the simulator has saved it.
    std::vector<uint8_t> RadioEeprom();

    ScratchDir m_dir;
    std::string m_eepromPath = m_dir.File("eeprom.bin");
    SimulatorHarness m_sim;
};

// Brings a window to the front and waits until it is active.
bool ActivateAndWait(QWidget& window);
// The same for a dialog a test types into, whose own focus-in follows the
// activation.
bool ActivateDialogAndWait(QWidget& dialog);
// The user presses the window's button of this control id.
void ClickButton(const QWidget& window, int id);

// Closes the modal box that is up 50 ms from now, if any.
void CloseModalBoxSoon();

// Pixel position of a grid cell's centre in its viewport, where a click hits it.
QPoint CellCentre(const CellGrid& grid, int row, int col);

// Types text over all the box holds, as a user does; an empty text deletes it.
void TypeOver(QLineEdit* box, const QString& text);

// Shows dialog modally as the program does (template templateName); body
// acts as the user once the dialog is active, with current pointing at it.
template <class Dialog>
int RunActiveModal(Dialog& dialog, const char* templateName, Dialog*& current,
                   const std::function<void()>& body) {
    ModalSeam::SetNextHandler(templateName, [&current, &body](QDialog& shown) {
        current = static_cast<Dialog*>(&shown);
        ASSERT_TRUE(ActivateDialogAndWait(shown));
        body();
    });
    const int result = dialog.DoModal();
    current = nullptr;
    return result;
}

// A page of the property sheet as the user drives it, in a started
// application whose window is active. PageOf is the sheet's accessor of the
// page; Enter leaves a box for the control leaveToBox.
template <class PageT, auto PageOf> class SheetPageFixture : public GuiFixture {
protected:
    explicit SheetPageFixture(int leaveToBox) : m_leaveToBox(leaveToBox) {}

    void SetUp() override {
        GuiFixture::SetUp();
        Start();
        ASSERT_TRUE(ActivateAndWait(Frame()));
    }

    // The page's window is created when its tab is first shown.
    PageT& Page() {
        auto* page = static_cast<PageT*>((View().Sheet()->*PageOf)());
        View().Sheet()->setCurrentWidget(page);
        return *page;
    }
    template <class T> T* Ctl(int id) { return Page().template Control<T>(id); }
    QString Text(int id) { return Ctl<QLineEdit>(id)->text(); }
    QString Caption(int id) { return Ctl<QAbstractButton>(id)->text(); }
    bool Enabled(int id) { return Ctl<QWidget>(id)->isEnabled(); }
    bool Ticked(int id) { return Ctl<QAbstractButton>(id)->isChecked(); }
    void Click(int id) { QTest::mouseClick(Ctl<QAbstractButton>(id), Qt::LeftButton); }
    void Choose(int id, int position) {
        QComboBox* list = Ctl<QComboBox>(id);
        list->setCurrentIndex(position);
        emit list->activated(position);
    }

    // Types into the box and leaves it, as a user does.
    void Enter(int id, const QString& text) {
        QLineEdit* edit = Ctl<QLineEdit>(id);
        ASSERT_TRUE(edit->isEnabled());
        edit->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(edit->hasFocus());
        TypeOver(edit, text);
        Ctl<QWidget>(m_leaveToBox)->setFocus(Qt::MouseFocusReason);
    }

    // Text an input method commits into the control (no key events).
    static void CommitText(QWidget* control, const QString& text) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(control, &commit);
    }

    // The user tabs into box toBox while a real message box (closed soon
    // after it shows) may take the focus; the window manager then gives the
    // window back its focus.
    void TabIntoWithRealMessageBox(int toBox) {
        MessageBoxSeam::SetUnattended(false);
        CloseModalBoxSoon();
        Ctl<QLineEdit>(toBox)->setFocus(Qt::TabFocusReason);
        MessageBoxSeam::SetUnattended(true);
        ASSERT_TRUE(ActivateAndWait(Frame()));
    }

private:
    const int m_leaveToBox;
};
