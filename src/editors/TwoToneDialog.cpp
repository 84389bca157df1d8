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
    bool toneA;
    bool frequency;
};

namespace {
const TwoToneBox kBoxes[] = {
    {TwoToneDlgId::ToneAFreq, &ChannelSettings::m_toneAFreq, true, true},
    {TwoToneDlgId::ToneADur, &ChannelSettings::m_toneADur, true, false},
    {TwoToneDlgId::ToneBFreq, &ChannelSettings::m_toneBFreq, false, true},
    {TwoToneDlgId::ToneBDur, &ChannelSettings::m_toneBDur, false, false},
};
constexpr int kGroupRadios[] = {TwoToneDlgId::GroupA, TwoToneDlgId::GroupB,
                                TwoToneDlgId::GroupBoth}; // tone A, tone B, both
const char* const kGroupTexts[] = {"Tone A", "Tone B", "Both"};

bool IsGroup(int group) {
    return group >= 0 && group <= 2;
}
} // namespace

TwoToneDialog::TwoToneDialog(ChannelDialog& editor)
    : TemplateDialog(g_twoToneTemplate, &editor), m_editor(editor),
      m_leave(new LeaveBoxFilter(this)) {
    for (const TwoToneBox& box : kBoxes)
        m_leave->Watch(Control<QLineEdit>(box.id), [this, &box] { OnBoxLeft(box); });
    for (int group = 0; group < 3; ++group)
        connect(Control<QRadioButton>(kGroupRadios[group]), &QRadioButton::clicked, this,
                [this, group] { OnGroup(group); });
}

TwoToneDialog::~TwoToneDialog() {
    m_leave->StopWatching();
}

ChannelSettings& TwoToneDialog::Channel() {
    return m_editor.Channel();
}

void TwoToneDialog::EnableBoxes() {
    for (const TwoToneBox& box : kBoxes)
        Control<QLineEdit>(box.id)->setEnabled(m_group == 2 || m_group == (box.toneA ? 0 : 1));
}

void TwoToneDialog::OnInitDialog() {
    const ChannelSettings& ch = Channel();
    m_group = ch.m_toneGroup;
    if (IsGroup(m_group)) {
        Control<QRadioButton>(kGroupRadios[m_group])->setChecked(true);
        m_result = kGroupTexts[m_group];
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
    double& stored = Channel().*box.field;
    if (entry.accepted) {
        stored = entry.stored;
        edit->setText(
            QString::fromStdString(PrintfText("%4lld", static_cast<long long>(entry.stored))));
        return;
    }
    ShowMessage(entry.message);
    edit->setText(QString::fromStdString(RealText("%4.1f", stored)));
}

void TwoToneDialog::OnGroup(int group) {
    m_group = group;
    Channel().m_toneGroup = group;
    EnableBoxes();
}

void TwoToneDialog::OnOK() {
    m_leave->CheckFocusedBox();
    if (IsGroup(m_group)) {
        m_result = kGroupTexts[m_group];
        Channel().m_toneGroup = m_group;
    }
    EndDialog(Accepted);
}
