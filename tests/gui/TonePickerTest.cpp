// SPDX-License-Identifier: GPL-3.0-or-later
// The CTCSS and DCS pickers and the two-tone data dialog, opened from the
// channel editor's tone buttons as the user opens them.
#include "GuiTestSupport.h"

#include "ChannelEditorTemplate.h"
#include "TestSupport.h"
#include "TonePickerTemplates.h"
#include "TwoToneTemplate.h"
#include "editors/ChannelDialog.h"
#include "editors/ChannelPage.h"
#include "editors/OptionSheet.h"
#include "model/ToneTables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

namespace {
// Opens the pickers and the two-tone dialog from a live channel editor and checks that what is
// shown, picked or typed reaches the channel, the editor's button and, in some tests, the channel
// table. SetUp fills the first channel and opens the editor on it. Use() then sets a handler and
// clicks a button, and the handler works inside the modal dialog and ends it with OK or Cancel.
// The pick and two-tone tables are run by member functions, so that the locale test can repeat
// them.
class TonePickerTest : public GuiFixture {
protected:
    // The program has to be started before the document and view can be used, and the channel is
    // filled before the editor is created, so that the editor opens on these values.
    void SetUp() override {
        GuiFixture::SetUp();
        Start();
        // Setting the index does not emit activated(), so the model is also written to the
        // document by hand.
        ModelBox()->setCurrentIndex(2);
        Doc().m_model = Model::WQ610; // WQ610
        ChannelSettings& ch = Doc().m_channel[0];
        ch.m_rxFreq = ch.m_txFreq = 150.0125;
        ch.m_step = ChannelStep::Khz6_25;
        ch.m_rxOpt = Signalling::TwoTone;
        ch.m_txOpt = Signalling::Dcs;
        ch.m_rxCtcss = 254.1;
        ch.m_txDcs = 754;
        ch.m_toneGroup = ToneGroup::Both;
        // Channel numbers count from 1 here while the array counts from 0, so this selects
        // m_channel[0].
        View().Editing().m_currentChannel = 1;
        m_editor = std::make_unique<ChannelDialog>(View());
        m_editor->show();
    }
    void TearDown() override {
        // The editor was built on the view, so it has to go before the base class takes the rest
        // down.
        m_editor.reset();
        GuiFixture::TearDown();
    }
    ChannelSettings& Channel() { return Doc().m_channel[0]; }
    // The table's row 1 belongs to m_channel[0]. The cell must exist, since its text is read
    // without a null check.
    QString Cell(int row, int col) {
        return View().Sheet()->ChannelTab().ModelGrid().item(row, col)->text();
    }
    // Clicks an editor button with a handler answering the dialog it opens;
    // a button of another option is enabled first by choosing its option.
    void Use(int button, const char* dialog, std::function<void(QDialog&)> handler) {
        // Leads from a button to the radio button of its option. at() throws for a button not
        // listed here, but it is asked only when the button is disabled.
        const std::map<int, int> radioOf = {
            {ChannelDlgId::RxCtcssButton, ChannelDlgId::RxCtcss},
            {ChannelDlgId::RxDcsButton, ChannelDlgId::RxDcs},
            {ChannelDlgId::RxTwoToneButton, ChannelDlgId::RxTwoTone},
            {ChannelDlgId::TxCtcssButton, ChannelDlgId::TxCtcss},
            {ChannelDlgId::TxDcsButton, ChannelDlgId::TxDcs}};
        if (!m_editor->Control<QPushButton>(button)->isEnabled())
            m_editor->Control<QRadioButton>(radioOf.at(button))->click();
        // Must be set before the click: the dialog runs within the click, so by the time Use()
        // returns it has been answered and the results can be checked.
        ModalSeam::SetNextHandler(dialog, std::move(handler));
        m_editor->Control<QPushButton>(button)->click();
    }
    // The click goes to the viewport, because that is the widget which receives an item view's
    // mouse events and to which the cell positions refer.
    static void ClickCell(QDialog& d, int row, int col) {
        auto& grid = *FindControl<CellGrid>(d, TonePickerId::Grid);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, row, col));
    }
    static void Ok(QDialog& d) { ClickButton(d, DlgId::Ok); }

    // Every pick of kPickCases from the RX CTCSS table, with what it stores and shows.
    void ExpectPickCases();
    // Every entry of kTwoToneCases into its two-tone box, with what it shows and stores.
    void ExpectTwoToneCases();

    std::unique_ptr<ChannelDialog> m_editor;
};
} // namespace

TEST_F(TonePickerTest, PickersShowTheirTablesAndOkKeepsTheChannelsValue) {
    Use(ChannelDlgId::RxCtcssButton, "139", [](QDialog& d) {
        auto& grid = *FindControl<CellGrid>(d, TonePickerId::Grid);
        // A failed ASSERT in a handler leaves only the handler, not the test around it.
        ASSERT_EQ(grid.GetRows() * grid.GetCols(), kCtcssCount);
        EXPECT_EQ(grid.font(), DialogFont("System", 9.75, true));
        EXPECT_EQ(grid.item(0, 0)->text(), "67.0");
        EXPECT_EQ(grid.item(1, 5)->text(), "100.0");
        EXPECT_EQ(grid.item(6, 6)->text(), "254.1");
        EXPECT_FALSE(grid.verticalScrollBar()->isVisible()); // every row is in view
        for (int i = 0; i < kCtcssCount; ++i) {
            // The table is laid out row by row in 7 columns, so entry 12 is at row 12 / 7 = 1 and
            // column 12 % 7 = 5, the 100.0 checked above.
            EXPECT_EQ(grid.CellBackColor(i / 7, i % 7), g_ctcssPink[i] ? 0xFFCCFFu : 0xFFFFFFu)
                << i;
        }
        // Focus can only be demanded while the dialog is the active window, which a test run
        // cannot always count on.
        EXPECT_TRUE(grid.hasFocus() || !d.isActiveWindow());
        Ok(d);
    });
    // Compared exactly: OK without a choice must leave the stored number as it was, with no
    // rounding on the way.
    EXPECT_EQ(Channel().m_rxCtcss, 254.1);
    EXPECT_EQ(m_editor->Control<QPushButton>(ChannelDlgId::RxCtcssButton)->text(), "254.1");

    Use(ChannelDlgId::TxDcsButton, "137", [](QDialog& d) {
        auto& grid = *FindControl<CellGrid>(d, TonePickerId::Grid);
        // 8 rows of 13 hold 104 codes, with 754 in the last cell.
        ASSERT_EQ(grid.GetRows(), 8);
        ASSERT_EQ(grid.GetCols(), 13);
        EXPECT_EQ(grid.font(), DialogFont("System", 9.75, true));
        EXPECT_EQ(grid.item(7, 12)->text(), "754");
        EXPECT_EQ(grid.item(0, 0)->text(), "023");
        EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
        Ok(d);
    });
    EXPECT_EQ(m_editor->Control<QPushButton>(ChannelDlgId::TxDcsButton)->text(), "754");
    EXPECT_EQ(Channel().m_txDcs, 754);
    EXPECT_EQ(Cell(1, ChannelPage::ColTxOpt), "754");
}

// A picker opens on the channel's own tone or code, marked and in view; OK
// without a choice keeps it. A value the table does not hold (a damaged
// file) starts with no current cell, and OK keeps it too.
struct StartCase {
    bool ctcss;
    double tone;  // the channel's RX CTCSS tone
    int32_t code; // its RX DCS code
    int row, col; // the current cell; -1 for none
    double keptTone;
    int32_t keptCode;
};
// The positions follow from the column counts: 88.5 is entry 1 * 7 + 1 = 8 of the tones and 432 is
// entry 5 * 13 + 4 = 69 of the codes. 88.45 and 999 are in neither table and must come through OK
// unchanged. Each row also states the value that the other picker owns, which must not move.
const StartCase kStartCases[] = {
    {true, 88.5, 23, 1, 1, 88.5, 23},     {true, 254.1, 23, 6, 6, 254.1, 23},
    {true, 88.45, 23, -1, -1, 88.45, 23}, {false, 67.0, 754, 7, 12, 67.0, 754},
    {false, 67.0, 432, 5, 4, 67.0, 432},  {false, 67.0, 999, -1, -1, 67.0, 999},
};

TEST_F(TonePickerTest, PickersOpenOnTheChannelsValue) {
    for (const StartCase& c : kStartCases) {
        SCOPED_TRACE(c.ctcss ? c.tone : c.code);
        Channel().m_rxCtcss = c.tone;
        Channel().m_rxDcs = c.code;
        // -2 is neither a cell nor the -1 that stands for no current cell, so a handler that never
        // ran cannot pass.
        int row = -2;
        int col = -2;
        bool selected = false;
        bool inView = false;
        Use(c.ctcss ? ChannelDlgId::RxCtcssButton : ChannelDlgId::RxDcsButton,
            c.ctcss ? "139" : "137", [&](QDialog& d) {
                auto& grid = *FindControl<CellGrid>(d, TonePickerId::Grid);
                row = grid.currentRow();
                col = grid.currentColumn();
                // currentItem() is null when the value is not in the table; both flags then stay
                // false, as the checks below expect.
                if (QTableWidgetItem* cell = grid.currentItem()) {
                    selected = cell->isSelected();
                    inView = grid.viewport()->rect().contains(grid.visualItemRect(cell));
                }
                Ok(d);
            });
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(col, c.col);
        EXPECT_EQ(selected, c.row >= 0);
        EXPECT_EQ(inView, c.row >= 0);
        EXPECT_EQ(Channel().m_rxCtcss, c.keptTone);
        EXPECT_EQ(Channel().m_rxDcs, c.keptCode);
    }
}

// A cell to click, the text expected on the button and in the table, and the tone to be stored.
struct PickCase {
    int row, col;
    const char* text;
    double tone;
};
// 254.1 has to stay last, because ExpectPickCases checks the pink colour of the channel table
// after the final pick.
const PickCase kPickCases[] = {
    {1, 5, "100.0", 100.0}, {0, 1, "69.3", 69.3}, {6, 6, "254.1", 254.1}};

TEST_F(TonePickerTest, PickedToneGoesToTheChannelAndItsRow) {
    ExpectPickCases();
}

// Shared by the plain test and the locale test. The picks follow one another in the same editor,
// so each starts from the tone the one before it stored.
void TonePickerTest::ExpectPickCases() {
    for (const PickCase& c : kPickCases) {
        Use(ChannelDlgId::RxCtcssButton, "139", [c](QDialog& d) {
            ClickCell(d, c.row, c.col);
            Ok(d);
        });
        EXPECT_EQ(m_editor->Control<QPushButton>(ChannelDlgId::RxCtcssButton)->text(), c.text);
        EXPECT_DOUBLE_EQ(Channel().m_rxCtcss, c.tone);
        // Trimmed because only the tone matters here, not the blanks the table may put around it.
        EXPECT_EQ(Cell(1, ChannelPage::ColRxOpt).trimmed(), c.text);
    }
    auto& grid = View().Sheet()->ChannelTab().ModelGrid();
    EXPECT_EQ(grid.CellBackColor(1, ChannelPage::ColRxOpt),
              0xFFCCFFu); // 254.1 is pink in the table too
}

TEST_F(TonePickerTest, ArrowKeysMoveTheCurrentCell) {
    // SetUp does not set the RX DCS code, so this relies on a new channel holding 023, the code in
    // cell (0, 0). One step right and one down then lead to 073.
    Use(ChannelDlgId::RxDcsButton, "137", [](QDialog& d) {
        auto& grid = *FindControl<CellGrid>(d, TonePickerId::Grid);
        QTest::keyClick(&grid, Qt::Key_Right);
        QTest::keyClick(&grid, Qt::Key_Down);
        Ok(d);
    });
    EXPECT_EQ(m_editor->Control<QPushButton>(ChannelDlgId::RxDcsButton)->text(),
              "073"); // row 1, column 1
}

struct TabCase {
    int button;
    const char* dialog;
    const char* first; // the channel's own value, which Tab must leave current
};
const TabCase kTabCases[] = {{ChannelDlgId::RxCtcssButton, "139", "254.1"},
                             {ChannelDlgId::RxDcsButton, "137", "023"}};

// A table view uses Tab by default to go to the next cell. If the grid did so, the current cell
// would move and OK would store a neighbouring value.
TEST_F(TonePickerTest, TabLeavesTheGridForTheButtons) {
    for (const TabCase& c : kTabCases) {
        QString picked;
        bool leftGrid = false;
        Use(c.button, c.dialog, [&](QDialog& d) {
            auto& grid = *FindControl<CellGrid>(d, TonePickerId::Grid);
            grid.setFocus();
            QTest::keyClick(&grid, Qt::Key_Tab);
            // The null check comes first, because a dialog may have no focus widget at all.
            leftGrid = d.focusWidget() && d.focusWidget() != &grid;
            if (leftGrid)
                QTest::keyClick(d.focusWidget(), Qt::Key_Backtab);
            Ok(d);
        });
        EXPECT_TRUE(leftGrid) << c.dialog;
        // Going back into the grid must not move the current cell either, so OK still keeps the
        // channel's own value.
        EXPECT_EQ(m_editor->Control<QPushButton>(c.button)->text(), c.first) << c.dialog;
    }
}

// Covers a cancel after a pick and a cancel without one. The channel and the button must both keep
// the values from SetUp.
TEST_F(TonePickerTest, CancelChangesNothing) {
    Use(ChannelDlgId::RxCtcssButton, "139", [](QDialog& d) {
        ClickCell(d, 2, 2);
        ClickButton(d, DlgId::Cancel);
    });
    Use(ChannelDlgId::TxDcsButton, "137", [](QDialog& d) { ClickButton(d, DlgId::Cancel); });
    EXPECT_EQ(Channel().m_rxCtcss, 254.1);
    EXPECT_EQ(Channel().m_txDcs, 754);
    EXPECT_EQ(m_editor->Control<QPushButton>(ChannelDlgId::RxCtcssButton)->text(), "254.1");
}

struct TwoToneCase {
    int box;
    const char* entry;
    const char* shown;
    double stored; // 0: refused, the stored 300 stays
    const char* message;
};
// Frequencies go to steps of 10, so 1234 becomes 1230. The upper limits act differently: 3005 Hz
// is refused, while 10005 ms is brought to 10000 and accepted without a message. A refused entry
// puts back "300.0" with a decimal, while accepted ones are shown whole and padded to four places,
// as in " 100".
const TwoToneCase kTwoToneCases[] = {
    {TwoToneDlgId::ToneAFreq, "1234", "1230", 1230, nullptr},
    {TwoToneDlgId::ToneAFreq, "299.9", "300.0", 300, "Valid Settings 300 - 3000 Hz"},
    {TwoToneDlgId::ToneAFreq, "3000", "3000", 3000, nullptr},
    {TwoToneDlgId::ToneBFreq, "3005", "300.0", 300, "Valid Settings 300 - 3000 Hz"},
    {TwoToneDlgId::ToneADur, "95", "300.0", 300, "Valid Settings 100 - 10000 ms"},
    {TwoToneDlgId::ToneADur, "105", " 100", 100, nullptr},
    {TwoToneDlgId::ToneBDur, "10005", "10000", 10000, nullptr},
    {TwoToneDlgId::ToneBDur, "abc", "300.0", 300, "Valid Settings 100 - 10000 ms"},
};

TEST_F(TonePickerTest, TwoToneBoxesBringEntriesToTheirStepAndRange) {
    ExpectTwoToneCases();
}

// Tables, picks and boxes keep the decimal point whatever the locale.
TEST_F(TonePickerTest, TonesKeepTheDecimalPointInADecimalCommaLocale) {
    for (const char* name : kDecimalCommaLocales) {
        SCOPED_TRACE(name);
        // The locale lasts for one pass of the loop. Under it a tone formatted by the locale's
        // rules would read 254,1 and miss the expected texts.
        const ScopedLocale locale(name);
        ExpectPickCases();
        ExpectTwoToneCases();
    }
}

// Also shared with the locale test. Use() switches the channel back to two-tone when the picks
// have left it on CTCSS.
void TonePickerTest::ExpectTwoToneCases() {
    for (const TwoToneCase& c : kTwoToneCases) {
        ChannelSettings& ch = Channel();
        // 300 is valid both as a frequency and as a duration, so every box has a known value to
        // fall back to when an entry is refused.
        ch.m_toneAFreq = ch.m_toneADur = ch.m_toneBFreq = ch.m_toneBDur = 300;
        // Clears the messages of earlier cases, so the list compared below holds only what this
        // entry caused.
        MessageBoxSeam::Reset();
        QString shown;
        Use(ChannelDlgId::RxTwoToneButton, "138", [&c, &shown](QDialog& d) {
            // The check runs when the box loses the focus, and focus changes are only dependable
            // in an active window.
            ASSERT_TRUE(ActivateDialogAndWait(d));
            auto* box = FindControl<QLineEdit>(d, c.box);
            box->setFocus();
            TypeOver(box, c.entry);
            // Leaving the box starts the check. Its text is read before OK, while the dialog still
            // exists.
            FindControl<QRadioButton>(d, TwoToneDlgId::GroupBoth)->setFocus();
            shown = box->text();
            Ok(d);
        });
        EXPECT_EQ(shown, c.shown) << c.box << " " << c.entry;
        // Picks the channel value that belongs to the box; whatever is not one of the first three
        // is the duration of tone B.
        const double stored = c.box == TwoToneDlgId::ToneAFreq   ? ch.m_toneAFreq
                              : c.box == TwoToneDlgId::ToneADur  ? ch.m_toneADur
                              : c.box == TwoToneDlgId::ToneBFreq ? ch.m_toneBFreq
                                                                 : ch.m_toneBDur;
        EXPECT_EQ(stored, c.stored) << c.box << " " << c.entry;
        EXPECT_EQ(MessageBoxSeam::ShownTexts(),
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.box << " " << c.entry;
    }
}

// A group radio button, the group it stores, the name shown on the editor's button and which
// tone's boxes stay enabled.
struct GroupCase {
    int radio;
    ToneGroup group;
    const char* text;
    bool toneA, toneB;
};
const GroupCase kGroupCases[] = {
    {TwoToneDlgId::GroupA, ToneGroup::ToneA, "Tone A", true, false},
    {TwoToneDlgId::GroupB, ToneGroup::ToneB, "Tone B", false, true},
    {TwoToneDlgId::GroupBoth, ToneGroup::Both, "Both", true, true},
};

TEST_F(TonePickerTest, GroupRadiosStoreAtOnceAndOkNamesTheGroup) {
    for (const GroupCase& c : kGroupCases) {
        // Run with Cancel as well as OK, because the group is written on the click itself: Cancel
        // does not take it back.
        for (bool ok : {false, true}) {
            // Starting from Both gives every pass four enabled boxes, so the ones that become
            // disabled do so through this click.
            Channel().m_toneGroup = ToneGroup::Both;
            Use(ChannelDlgId::RxTwoToneButton, "138", [&c, ok](QDialog& d) {
                for (int box : {TwoToneDlgId::ToneAFreq, TwoToneDlgId::ToneADur,
                                TwoToneDlgId::ToneBFreq, TwoToneDlgId::ToneBDur})
                    EXPECT_TRUE(FindControl<QLineEdit>(d, box)->isEnabled());
                ClickButton(d, c.radio);
                for (int box : {TwoToneDlgId::ToneAFreq, TwoToneDlgId::ToneADur})
                    EXPECT_EQ(FindControl<QLineEdit>(d, box)->isEnabled(), c.toneA);
                for (int box : {TwoToneDlgId::ToneBFreq, TwoToneDlgId::ToneBDur})
                    EXPECT_EQ(FindControl<QLineEdit>(d, box)->isEnabled(), c.toneB);
                FindControl<QPushButton>(d, ok ? DlgId::Ok : DlgId::Cancel)->click();
            });
            EXPECT_EQ(Channel().m_toneGroup, c.group) << c.radio << " ok " << ok;
            // The button's text is checked after OK only, although the group itself has changed in
            // both cases.
            if (ok) {
                EXPECT_EQ(m_editor->Control<QPushButton>(ChannelDlgId::RxTwoToneButton)->text(),
                          c.text);
            }
        }
    }
}

TEST_F(TonePickerTest, TwoToneDialogShowsTheChannelsValues) {
    ChannelSettings& ch = Channel();
    ch.m_toneGroup = ToneGroup::ToneB;
    ch.m_toneAFreq = 1230;
    ch.m_toneADur = 500;
    ch.m_toneBFreq = 2450;
    ch.m_toneBDur = 10000;
    Use(ChannelDlgId::RxTwoToneButton, "138", [](QDialog& d) {
        EXPECT_TRUE(FindControl<QRadioButton>(d, TwoToneDlgId::GroupB)->isChecked());
        EXPECT_FALSE(FindControl<QLineEdit>(d, TwoToneDlgId::ToneAFreq)->isEnabled());
        // The boxes of tone A are disabled in group B but must still show their values. 500 is
        // padded to four places, and 10000 takes five.
        const QStringList texts{FindControl<QLineEdit>(d, TwoToneDlgId::ToneAFreq)->text(),
                                FindControl<QLineEdit>(d, TwoToneDlgId::ToneADur)->text(),
                                FindControl<QLineEdit>(d, TwoToneDlgId::ToneBFreq)->text(),
                                FindControl<QLineEdit>(d, TwoToneDlgId::ToneBDur)->text()};
        EXPECT_EQ(texts, (QStringList{"1230", " 500", "2450", "10000"}));
        Ok(d);
    });
    EXPECT_EQ(m_editor->Control<QPushButton>(ChannelDlgId::RxTwoToneButton)->text(), "Tone B");
}
