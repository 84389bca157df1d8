// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "model/ConfigFileBytes.h"
#include "model/DocumentChangeName.h"
#include "model/DocumentHistory.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// A history started on a fresh document, as after New.
struct HistoryFixture : ::testing::Test {
    CWQ500Doc doc;
    CDocumentHistory history;
    HistoryFixture() { history.Reset(doc); }
};

struct NamedChange {
    const char* expected;
    std::function<void(CWQ500Doc&)> change;
};

void PrintTo(const NamedChange& c, std::ostream* os) {
    *os << c.expected;
}
} // namespace

class ChangeName : public ::testing::TestWithParam<NamedChange> {};

TEST_P(ChangeName, NamesTheChangedFields) {
    CWQ500Doc doc;
    const DocumentSnapshot before = TakeSnapshot(doc);
    GetParam().change(doc);
    EXPECT_EQ(DescribeChange(before, TakeSnapshot(doc)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeName,
    ::testing::Values(
        NamedChange{"RX frequency of channel 3",
                    [](CWQ500Doc& d) { d.m_Channel[2].m_dRxFreq = 450.1; }},
        NamedChange{"Power of channel 16", [](CWQ500Doc& d) { d.m_Channel[15].m_bPowerHigh = 1; }},
        NamedChange{"Channel 1",
                    [](CWQ500Doc& d) {
                        d.m_Channel[0].m_dRxFreq = 450.1;
                        d.m_Channel[0].m_dTxFreq = 455.1;
                    }},
        NamedChange{"Channels",
                    [](CWQ500Doc& d) {
                        d.m_Channel[0].m_bScan = 1;
                        d.m_Channel[1].m_bScan = 1;
                    }},
        NamedChange{"Hang on time", [](CWQ500Doc& d) { d.m_nHangOnTime = 200; }},
        // The two baud-rate fields are one list on the page.
        NamedChange{"Modem baud rate",
                    [](CWQ500Doc& d) {
                        d.m_nBaudS = 3;
                        d.m_nBaudN = 4;
                    }},
        NamedChange{"Model",
                    [](CWQ500Doc& d) {
                        d.m_Channel[4].m_dRxFreq = 150.0;
                        d.m_nModel = Model::WQ610;
                        d.SetDefaults();
                    }},
        // A tick that sets other options with it is named after the tick.
        NamedChange{"GPS",
                    [](CWQ500Doc& d) {
                        d.m_bGps = 1;
                        d.m_nGpsDelay = 100;
                        d.m_Channel[0].m_bScan = 1;
                    }},
        NamedChange{"Options", [](CWQ500Doc& d) { d.m_dSpare1 = 2.5; }},
        NamedChange{"Factory settings", [](CWQ500Doc& d) { d.m_abFactory[13] = 7; }},
        NamedChange{"PLL IC", [](CWQ500Doc& d) { d.m_nPllIc = 0; }},
        NamedChange{"Pass-through data", [](CWQ500Doc& d) { d.m_anPassThru[1][2] = 9; }}),
    PrintedParamName());

TEST(DocumentSnapshot, RestoreBringsBackEveryConfigurationField) {
    CWQ500Doc doc;
    const DocumentSnapshot saved = TakeSnapshot(doc);
    doc.m_nModel = Model::WQ640;
    doc.SetDefaults();
    doc.m_Channel[7].m_dToneBDur = 123.0;
    doc.m_nPllIc = 0;
    doc.m_abFactory[3] = 44;
    doc.m_anPassThru[3][7] = 0x5A;
    RestoreSnapshot(saved, doc);
    EXPECT_EQ(TakeSnapshot(doc), saved);
    EXPECT_EQ(ConfigFileBytes(doc), ConfigFileBytes(CWQ500Doc()));
}

TEST_F(HistoryFixture, EditThenUndoIsNotModifiedAndRedoIsAgain) {
    EXPECT_FALSE(history.IsModified());
    EXPECT_FALSE(history.CanUndo());

    doc.m_Channel[2].m_dRxFreq = 450.1;
    ASSERT_TRUE(history.Record(doc));
    EXPECT_TRUE(history.IsModified());
    EXPECT_EQ(history.UndoName(), "RX frequency of channel 3");

    ASSERT_TRUE(history.Undo(doc));
    EXPECT_EQ(doc.m_Channel[2].m_dRxFreq, 0.0);
    EXPECT_FALSE(history.IsModified());
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.RedoName(), "RX frequency of channel 3");

    ASSERT_TRUE(history.Redo(doc));
    EXPECT_EQ(doc.m_Channel[2].m_dRxFreq, 450.1);
    EXPECT_TRUE(history.IsModified());
    EXPECT_FALSE(history.CanRedo());
}

TEST_F(HistoryFixture, SameValueIsNoChangeAndChangingBackIsNotModified) {
    doc.m_nHangOnTime = doc.m_nHangOnTime;
    EXPECT_FALSE(history.Record(doc));
    EXPECT_FALSE(history.IsModified());

    const int32_t old = doc.m_nHangOnTime;
    doc.m_nHangOnTime = 500;
    history.Record(doc);
    doc.m_nHangOnTime = old;
    history.Record(doc);
    // Two steps to undo, yet the document equals its file again.
    EXPECT_EQ(history.UndoSteps(), 2u);
    EXPECT_FALSE(history.IsModified());
}

TEST_F(HistoryFixture, SaveKeepsTheStepsAndMovesTheUnmodifiedPoint) {
    doc.m_bGps = 1;
    history.Record(doc);
    history.MarkSaved();
    EXPECT_FALSE(history.IsModified());
    EXPECT_TRUE(history.CanUndo());
    // Undoing past the save differs from the file.
    history.Undo(doc);
    EXPECT_TRUE(history.IsModified());
    history.Redo(doc);
    EXPECT_FALSE(history.IsModified());
}

TEST_F(HistoryFixture, NamedStepsAndNewChangeDropsRedo) {
    doc.m_Channel[0].m_dRxFreq = 450.0;
    doc.m_Channel[1].m_dRxFreq = 451.0;
    history.Record(doc, "CSV import");
    EXPECT_EQ(history.UndoName(), "CSV import");
    history.Undo(doc);
    doc.m_bSquelch = 0;
    history.Record(doc);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UndoName(), "Squelch");
}

TEST_F(HistoryFixture, ResetClearsStepsAndUnsavedResetStaysModified) {
    doc.m_bGps = 1;
    history.Record(doc);
    history.Reset(doc);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.IsModified());

    history.ResetUnsaved(doc);
    EXPECT_TRUE(history.IsModified());
    history.MarkSaved();
    EXPECT_FALSE(history.IsModified());
}

TEST(DocumentHistory, KeepsTheNewestStepsUpToItsLimit) {
    CWQ500Doc doc;
    CDocumentHistory history;
    history.Reset(doc);
    const int edits = static_cast<int>(CDocumentHistory::kDefaultSteps) + 50;
    for (int i = 1; i <= edits; ++i) {
        doc.m_nHangOnTime = 180 + 10 * i;
        history.Record(doc);
    }
    EXPECT_GE(CDocumentHistory::kDefaultSteps, 200u);
    EXPECT_EQ(history.UndoSteps(), CDocumentHistory::kDefaultSteps);
    while (history.Undo(doc)) {
    }
    // The oldest 50 steps are gone: undo stops at the 50th edit.
    EXPECT_EQ(doc.m_nHangOnTime, 180 + 10 * 50);
    EXPECT_TRUE(history.IsModified());
}
