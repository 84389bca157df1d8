#include "GuiTestSupport.h"

#include "Commands.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
class StartupTest : public GuiFixture {};
} // namespace

TEST_F(StartupTest, MaximizedWindowWithTheFixedTitle) {
    Start();
    EXPECT_EQ(Frame().windowTitle().toStdString(),
              "WQ500/600/600E Data Radio PC Programmer - TPQ-482E");
    EXPECT_TRUE(Frame().isMaximized());
}

TEST_F(StartupTest, ModemConditionDialogAtFirstPaintOnly) {
    ModalSeam::SetNextHandler("147", [](QDialog& dialog) {
        FindControl<QRadioButton>(dialog, 1010)->click();
        FindControl<QPushButton>(dialog, 1)->click();
    });
    Start();
    EXPECT_EQ(ModalSeam::Opened(), QStringList{"147"});
    EXPECT_EQ(Doc().m_nModemCondition, 2);

    View().update();
    Frame().Action(Cmd::FileNew)->trigger();
    Settle();
    View().repaint();
    Settle();
    EXPECT_EQ(ModalSeam::Opened(), QStringList{"147"});
    EXPECT_GT(Doc().m_nDrawCount, 1);
}
