// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"

#include "Commands.h"
#include "FormViewTemplate.h"
#include "ModemCondTemplate.h"
#include "SampleDocuments.h"
#include "TestSupport.h"
#include "editors/ChannelPage.h"
#include "editors/OptionSheet.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>

namespace {
// Checks what a user meets when the program starts: the window's title, size and place, the modem
// dialog, the model and PLL lists, and a file named on the command line. A test normally calls
// Start() and then reads the frame, view and document through the fixture. A handler for a modal
// dialog has to be set before Start(), because the dialog opens during that call. The last test
// builds its own Application instead, since it expects the start to fail.
class StartupTest : public GuiFixture {};
} // namespace

// The first start shows the whole form and little else, as far as the screen
// allows: no scroll bars, no screen of grey around it.
TEST_F(StartupTest, UntitledWindowAtTheSizeOfItsForm) {
    Start();
    EXPECT_EQ(Frame().windowTitle().toStdString(),
              "Untitled - WQ500/600/600E Data Radio PC Programmer");
    EXPECT_FALSE(Frame().isMaximized());
    const QSize fitting = Frame().FormFittingSize();
    // boundedTo takes the smaller width and the smaller height separately, so on a screen smaller
    // than the form the window is expected to be cut to the available area.
    EXPECT_EQ(Frame().size(), fitting.boundedTo(Frame().screen()->availableGeometry().size()));

    // The screen may have cut the size checked above, so the full fitting size is set before the
    // viewport is compared with the form.
    Frame().resize(fitting);
    Settle();
    auto* area = Frame().findChild<QScrollArea*>("view_area");
    const QSize room = area->viewport()->size();
    const QSize form = View().size();
    EXPECT_GE(room.width(), form.width());
    EXPECT_GE(room.height(), form.height());
    // At least the form's size means no scroll bars; at most 8 pixels more in either direction
    // means no grey around it.
    EXPECT_LE(room.width(), form.width() + 8);
    EXPECT_LE(room.height(), form.height() + 8);
}

// A window closed where the user put it opens there again, as large.
TEST_F(StartupTest, WindowOpensAtTheSizeAndPlaceItWasClosedAt) {
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    // Much larger than the form in both directions, so the size of a first start cannot pass for
    // the remembered one.
    const QRect placed(40, 30, View().width() + 150, View().height() + 120);
    Frame().setGeometry(placed);
    Settle();
    // The geometry is read back because the window system may not grant exactly the rectangle
    // asked for.
    const QRect before = Frame().geometry();
    ASSERT_TRUE(Frame().close());
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    EXPECT_EQ(Frame().geometry(), before);
}

TEST_F(StartupTest, ModemConditionDialogAtFirstPaintOnly) {
    ModalSeam::SetNextHandler("147", [](QDialog& dialog) {
        ClickButton(dialog, ModemCondDlgId::Modem);
        ClickButton(dialog, DlgId::Ok);
    });
    Start();
    EXPECT_EQ(ModalSeam::Opened(), QStringList{"147"});
    EXPECT_EQ(View().Editing().m_modemCondition, ModemCondition::Modem);

    // Several ways of painting again, File>New among them. None may open the dialog a second time.
    View().update();
    Frame().Action(Cmd::FileNew)->trigger();
    Settle();
    View().repaint();
    Settle();
    EXPECT_EQ(ModalSeam::Opened(), QStringList{"147"});
    // Shows that the view really was painted more than once; without it the single dialog would
    // prove nothing.
    EXPECT_GT(View().DrawCount(), 1);
}

TEST_F(StartupTest, InitialUpdateShowsWQ540WithTheHiddenPllIcList) {
    Start();
    EXPECT_EQ(ModelBox()->currentIndex(), 1);
    EXPECT_EQ(View().Control<QLineEdit>(FormViewId::Band)->text(), "UHF 450 - 490 Mhz");
    EXPECT_EQ(PllIcBox()->currentIndex(), 1);
    EXPECT_EQ(Doc().m_pllIc, PllIc::MB15E03SL);
    EXPECT_TRUE(PllIcBox()->isHidden());
    EXPECT_FALSE(PllIcBox()->isEnabled());
    EXPECT_TRUE(View().Control<QLineEdit>(FormViewId::Version)->text().isEmpty());
}

TEST_F(StartupTest, PllIcListSetsTheDocument) {
    Start();
    // setCurrentIndex does not emit activated(), which Qt keeps for choices by the user, so the
    // view's handler is called by hand.
    PllIcBox()->setCurrentIndex(0);
    View().OnPllIcChange();
    EXPECT_EQ(Doc().m_pllIc, PllIc::MB15A02SL);
    PllIcBox()->setCurrentIndex(1);
    View().OnPllIcChange();
    EXPECT_EQ(Doc().m_pllIc, PllIc::MB15E03SL);
}

TEST_F(StartupTest, FileOnTheCommandLineIsOpenedAndShown) {
    ScratchDir scratch;
    Document saved = NewDocument(3);
    saved.m_channel[0].m_rxFreq = 460.0125;
    ASSERT_TRUE(saved.OnSaveDocument(scratch.File("radio.dat")));

    Start({QString::fromStdString(scratch.File("radio.dat"))});
    ASSERT_NE(App().GetMainFrame(), nullptr);
    EXPECT_EQ(Doc().m_model, Model::WQ640);
    EXPECT_EQ(ModelBox()->currentIndex(), 3);
    // isVisibleTo asks whether the grid would show whenever the view does, so the answer does not
    // depend on the state of the windows around it.
    EXPECT_TRUE(View().Sheet()->ChannelTab().GridWithPower().isVisibleTo(&View()));
    EXPECT_FALSE(View().Sheet()->ChannelTab().GridWithoutPower().isVisibleTo(&View()));
}

TEST_F(StartupTest, UnreadableFileOnTheCommandLineEndsTheProgram) {
    ScratchDir scratch;
    // The result of InitInstance itself is wanted here, so the services are filled in by hand: no
    // device watching, and a port listing that succeeds with no ports.
    auto app = std::make_unique<Application>();
    FrameServices services;
    services.watchDevices = false;
    services.listPorts = [](std::vector<std::string>&) { return true; };
    EXPECT_FALSE(app->InitInstance({"tpq482e", QString::fromStdString(scratch.File("missing.dat"))},
                                   services));
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), std::vector<std::string>{"Cannot Open File!"});
}
