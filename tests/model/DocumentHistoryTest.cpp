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
    Document doc;
    DocumentHistory history;
    // The reset makes the fresh document the unmodified point against which the tests compare.
    HistoryFixture() { history.Reset(doc); }
};

// `change` edits a default document, and `expected` is the name the edit must get, which also
// serves as the printed form of the case.
struct NamedChange {
    const char* expected;
    std::function<void(Document&)> change;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `NamedChange`; without it a failure would print the struct's raw bytes.
void PrintTo(const NamedChange& c, std::ostream* os) {
    *os << c.expected;
}
} // namespace

class ChangeName : public ::testing::TestWithParam<NamedChange> {};

// The name is derived from two snapshots alone, so the order in which a change sets its fields
// cannot affect it.
TEST_P(ChangeName, NamesTheChangedFields) {
    Document doc;
    const DocumentSnapshot before = TakeSnapshot(doc);
    GetParam().change(doc);
    EXPECT_EQ(DescribeChange(before, TakeSnapshot(doc)), GetParam().expected);
}

// The name widens with the change: one field of one channel gives the field and the channel
// number, several fields of one channel give the channel, and several channels give "Channels".
// The number is the index plus one, so `m_channel[15]` becomes channel 16.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeName,
    ::testing::Values(
        NamedChange{"RX frequency of channel 3",
                    [](Document& d) { d.m_channel[2].m_rxFreq = 450.1; }},
        NamedChange{"Power of channel 16", [](Document& d) { d.m_channel[15].m_powerHigh = 1; }},
        NamedChange{"Channel 1",
                    [](Document& d) {
                        d.m_channel[0].m_rxFreq = 450.1;
                        d.m_channel[0].m_txFreq = 455.1;
                    }},
        NamedChange{"Channels",
                    [](Document& d) {
                        // The same field changes in both channels, yet the name gives up the field
                        // as soon as more than one channel differs.
                        d.m_channel[0].m_scan = 1;
                        d.m_channel[1].m_scan = 1;
                    }},
        NamedChange{"Hang on time", [](Document& d) { d.m_hangOnTime = 200; }},
        // The two baud-rate fields are one list on the page.
        NamedChange{"Modem baud rate",
                    [](Document& d) {
                        d.m_baudS = 3;
                        d.m_baudN = 4;
                    }},
        NamedChange{"Model",
                    [](Document& d) {
                        // `SetDefaults` puts this frequency back to 0.0, so it never shows as a
                        // difference. Other fields follow the new model's defaults, and the step
                        // is still named after the model.
                        d.m_channel[4].m_rxFreq = 150.0;
                        d.m_model = Model::WQ610;
                        d.SetDefaults();
                    }},
        // A tick that sets other options with it is named after the tick.
        NamedChange{"GPS",
                    [](Document& d) {
                        d.m_gps = 1;
                        d.m_gpsDelay = 100;
                        d.m_channel[0].m_scan = 1;
                    }},
        NamedChange{"Options", [](Document& d) { d.m_spare1 = 2.5; }},
        NamedChange{"Factory settings", [](Document& d) { d.m_factory[13] = 7; }},
        NamedChange{"PLL IC", [](Document& d) { d.m_pllIc = PllIc::MB15E03SL; }},
        NamedChange{"Pass-through data", [](Document& d) { d.m_passThru[1][2] = 9; }}),
    PrintedParamName());

TEST(DocumentSnapshot, RestoreBringsBackEveryConfigurationField) {
    Document doc;
    const DocumentSnapshot saved = TakeSnapshot(doc);
    // Touches each kind of stored data: the model and its defaults, a channel, the PLL choice, a
    // factory byte and a pass-through byte.
    doc.m_model = Model::WQ640;
    doc.SetDefaults();
    doc.m_channel[7].m_toneBDur = 123.0;
    doc.m_pllIc = PllIc::MB15E03SL;
    doc.m_factory[3] = 44;
    doc.m_passThru[3][7] = 0x5A;
    RestoreSnapshot(saved, doc);
    EXPECT_EQ(TakeSnapshot(doc), saved);
    // The document began with its defaults, so after the restore it must also give the same file
    // bytes as a new one. This check does not depend on how snapshots compare.
    EXPECT_EQ(ConfigFileBytes(doc), ConfigFileBytes(Document()));
}

TEST_F(HistoryFixture, EditThenUndoIsNotModifiedAndRedoIsAgain) {
    EXPECT_FALSE(history.IsModified());
    EXPECT_FALSE(history.CanUndo());

    doc.m_channel[2].m_rxFreq = 450.1;
    ASSERT_TRUE(history.Record(doc));
    EXPECT_TRUE(history.IsModified());
    EXPECT_EQ(history.UndoName(), "RX frequency of channel 3");

    // Undo writes the earlier state into the document passed in and turns the step into a redo
    // step under the same name.
    ASSERT_TRUE(history.Undo(doc));
    EXPECT_EQ(doc.m_channel[2].m_rxFreq, 0.0);
    EXPECT_FALSE(history.IsModified());
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.RedoName(), "RX frequency of channel 3");

    ASSERT_TRUE(history.Redo(doc));
    EXPECT_EQ(doc.m_channel[2].m_rxFreq, 450.1);
    EXPECT_TRUE(history.IsModified());
    EXPECT_FALSE(history.CanRedo());
}

TEST_F(HistoryFixture, SameValueIsNoChangeAndChangingBackIsNotModified) {
    doc.m_hangOnTime = doc.m_hangOnTime;
    // `Record` compares the document with the last recorded state and returns false without adding
    // a step when nothing differs.
    EXPECT_FALSE(history.Record(doc));
    EXPECT_FALSE(history.IsModified());

    const int32_t old = doc.m_hangOnTime;
    doc.m_hangOnTime = 500;
    history.Record(doc);
    // The value goes 180, 500, 180. Both records add a step, so the modified state has to come
    // from comparing contents and not from counting steps.
    doc.m_hangOnTime = old;
    history.Record(doc);
    // Two steps to undo, yet the document equals its file again.
    EXPECT_EQ(history.UndoSteps(), 2u);
    EXPECT_FALSE(history.IsModified());
}

TEST_F(HistoryFixture, SaveKeepsTheStepsAndMovesTheUnmodifiedPoint) {
    doc.m_gps = 1;
    history.Record(doc);
    // Moves only the point that counts as unmodified; the recorded step can still be undone.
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
    doc.m_channel[0].m_rxFreq = 450.0;
    doc.m_channel[1].m_rxFreq = 451.0;
    // Both channel edits fall into one step because they are recorded once, and the name given
    // replaces the derived one, which would be "Channels".
    history.Record(doc, "CSV import");
    EXPECT_EQ(history.UndoName(), "CSV import");
    history.Undo(doc);
    doc.m_squelch = 0;
    // Recording after an undo discards the undone import, since its result no longer follows from
    // the current state.
    history.Record(doc);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UndoName(), "Squelch");
}

TEST_F(HistoryFixture, ResetClearsStepsAndUnsavedResetStaysModified) {
    doc.m_gps = 1;
    history.Record(doc);
    history.Reset(doc);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.IsModified());

    // Leaves the document modified although nothing was edited, and only `MarkSaved` ends that
    // state.
    history.ResetUnsaved(doc);
    EXPECT_TRUE(history.IsModified());
    history.MarkSaved();
    EXPECT_FALSE(history.IsModified());
}

TEST(DocumentHistory, KeepsTheNewestStepsUpToItsLimit) {
    Document doc;
    DocumentHistory history;
    history.Reset(doc);
    const int edits = static_cast<int>(DocumentHistory::kDefaultSteps) + 50;
    for (int i = 1; i <= edits; ++i) {
        // Each value differs from the one before, and the first, 190, from the initial 180; an
        // equal value would not be recorded and would upset the count.
        doc.m_hangOnTime = 180 + 10 * i;
        history.Record(doc);
    }
    EXPECT_GE(DocumentHistory::kDefaultSteps, 200u);
    EXPECT_EQ(history.UndoSteps(), DocumentHistory::kDefaultSteps);
    // The loop ends when `Undo` returns false, with no step left. With a limit of 200, the 250
    // edits end at 2680 and 200 undos lead back to 680.
    while (history.Undo(doc)) {
    }
    // The oldest 50 steps are gone: undo stops at the 50th edit.
    EXPECT_EQ(doc.m_hangOnTime, 180 + 10 * 50);
    // The state taken as saved, 180, lies before the dropped steps, so undo can no longer reach it
    // and the document stays modified.
    EXPECT_TRUE(history.IsModified());
}
