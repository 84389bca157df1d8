// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/TwoToneDialog.h"

#include "Templates.h"
#include "editors/ChannelDialog.h"
#include "model/ChannelRules.h"
#include "model/Document.h"
#include "model/Messages.h"
#include "model/NumberFormat.h"
#include "model/NumberText.h"
#include "ui/LeaveBoxFilter.h"

#include <QLineEdit>
#include <QRadioButton>

// One box of a tone: the channel field it stores, and its range. A frequency
// is checked as entered, a duration after being brought down to 10.
struct TwoToneBox {
    int id;
    double ChannelSettings::*field;
    // Decides in EnableBoxes which single group enables the box.
    bool toneA;
    // Passed on to CheckTwoToneEntry to choose between the frequency and the duration check.
    bool frequency;
};

namespace {
// The constructor's lambdas keep references to these rows, so the table must outlive every dialog.
const TwoToneBox kBoxes[] = {
    {TwoToneDlgId::ToneAFreq, &ChannelSettings::m_toneAFreq, true, true},
    {TwoToneDlgId::ToneADur, &ChannelSettings::m_toneADur, true, false},
    {TwoToneDlgId::ToneBFreq, &ChannelSettings::m_toneBFreq, false, true},
    {TwoToneDlgId::ToneBDur, &ChannelSettings::m_toneBDur, false, false},
};
// The group radios and the texts of their groups, in the list's order.
struct GroupRadio {
    int id;
    ToneGroup group;
    const char* text;
};
const GroupRadio kGroupRadios[] = {
    {TwoToneDlgId::GroupA, ToneGroup::ToneA, "Tone A"},
    {TwoToneDlgId::GroupB, ToneGroup::ToneB, "Tone B"},
    {TwoToneDlgId::GroupBoth, ToneGroup::Both, "Both"},
};

// The radio of a group; nullptr for a number outside the list.
const GroupRadio* RadioOf(ToneGroup group) {
    for (const GroupRadio& radio : kGroupRadios)
        if (radio.group == group)
            return &radio;
    return nullptr;
}
} // namespace

TwoToneDialog::TwoToneDialog(ChannelDialog& editor)
    : TemplateDialog(g_twoToneTemplate, &editor), m_editor(editor),
      m_leave(new LeaveBoxFilter(this)) {
    for (const TwoToneBox& box : kBoxes)
        m_leave->Watch(Control<QLineEdit>(box.id), [this, &box] { OnBoxLeft(box); });
    for (const GroupRadio& radio : kGroupRadios)
        connect(Control<QRadioButton>(radio.id), &QRadioButton::clicked, this,
                [this, &radio] { OnGroup(radio.group); });
}

// Stops the checks before the base class deletes the boxes, when OnBoxLeft could no longer use
// this object.
TwoToneDialog::~TwoToneDialog() {
    m_leave->StopWatching();
}

ChannelSettings& TwoToneDialog::Channel() {
    return m_editor.Channel();
}

// Group Tone A leaves the two tone A boxes enabled and disables the tone B pair; Both enables all
// four.
void TwoToneDialog::EnableBoxes() {
    for (const TwoToneBox& box : kBoxes)
        Control<QLineEdit>(box.id)->setEnabled(
            m_group == ToneGroup::Both ||
            m_group == (box.toneA ? ToneGroup::ToneA : ToneGroup::ToneB));
}

void TwoToneDialog::OnInitDialog() {
    const ChannelSettings& ch = Channel();
    m_group = ch.m_toneGroup;
    // A channel whose group is not in the list gets no marked radio, and m_result stays empty.
    if (const GroupRadio* radio = RadioOf(m_group)) {
        Control<QRadioButton>(radio->id)->setChecked(true);
        m_result = radio->text;
        EnableBoxes();
    }
    for (const TwoToneBox& box : kBoxes)
        Control<QLineEdit>(box.id)->setText(
            QString::fromStdString(RealText("%4.0f", ch.*box.field)));
    Control<QLineEdit>(TwoToneDlgId::ToneAFreq)->setFocus();
}

void TwoToneDialog::OnBoxLeft(const TwoToneBox& box) {
    auto* edit = Control<QLineEdit>(box.id);
    const TwoToneEntry entry =
        CheckTwoToneEntry(TextToDouble(edit->text().toStdString()), box.frequency);
    // A reference into the channel, so the assignment below changes the channel itself at once.
    double& stored = Channel().*box.field;
    if (entry.accepted) {
        stored = entry.stored;
        // The cast cuts the fraction from the display only: an accepted 1234.5 is stored whole and
        // shown as 1234.
        edit->setText(
            QString::fromStdString(PrintfText("%4lld", static_cast<long long>(entry.stored))));
        return;
    }
    ShowMessage(entry.message);
    // Nothing was assigned on this path, so the previous value returns, now with one decimal: 600
    // appears as "600.0".
    edit->setText(QString::fromStdString(RealText("%4.1f", stored)));
}

// Leaves m_result alone; OnOK sets it, so a cancelled dialog does not report the new group's text.
void TwoToneDialog::OnGroup(ToneGroup group) {
    m_group = group;
    Channel().m_toneGroup = group;
    EnableBoxes();
}

void TwoToneDialog::OnOK() {
    // Enter can press OK without moving the focus, so the box still being typed in has to be
    // checked here.
    m_leave->CheckFocusedBox();
    if (const GroupRadio* radio = RadioOf(m_group)) {
        m_result = radio->text;
        Channel().m_toneGroup = m_group;
    }
    EndDialog(Accepted);
}
