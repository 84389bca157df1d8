// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CTwoToneDlg.h"

#include "Templates.h"
#include "editors/CChannelDlg.h"
#include "model/CWQ500Doc.h"
#include "model/ChannelRules.h"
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
    double CChannel::*field;
    bool toneA;
    bool frequency;
};

namespace {
const TwoToneBox kBoxes[] = {
    {TwoToneDlgId::ToneAFreq, &CChannel::m_dToneAFreq, true, true},
    {TwoToneDlgId::ToneADur, &CChannel::m_dToneADur, true, false},
    {TwoToneDlgId::ToneBFreq, &CChannel::m_dToneBFreq, false, true},
    {TwoToneDlgId::ToneBDur, &CChannel::m_dToneBDur, false, false},
};
constexpr int kGroupRadios[] = {TwoToneDlgId::GroupA, TwoToneDlgId::GroupB,
                                TwoToneDlgId::GroupBoth}; // tone A, tone B, both
const char* const kGroupTexts[] = {"Tone A", "Tone B", "Both"};

bool IsGroup(int group) {
    return group >= 0 && group <= 2;
}
} // namespace

CTwoToneDlg::CTwoToneDlg(CChannelDlg& editor)
    : CTemplateDialog(g_TwoToneTemplate, &editor), m_editor(editor),
      m_pLeave(new CLeaveBoxFilter(this)) {
    for (const TwoToneBox& box : kBoxes)
        m_pLeave->Watch(Control<QLineEdit>(box.id), [this, &box] { OnBoxLeft(box); });
    for (int group = 0; group < 3; ++group)
        connect(Control<QRadioButton>(kGroupRadios[group]), &QRadioButton::clicked, this,
                [this, group] { OnGroup(group); });
}

CTwoToneDlg::~CTwoToneDlg() {
    m_pLeave->StopWatching();
}

CChannel& CTwoToneDlg::Channel() {
    return m_editor.Channel();
}

void CTwoToneDlg::EnableBoxes() {
    for (const TwoToneBox& box : kBoxes)
        Control<QLineEdit>(box.id)->setEnabled(m_nGroup == 2 || m_nGroup == (box.toneA ? 0 : 1));
}

void CTwoToneDlg::OnInitDialog() {
    const CChannel& ch = Channel();
    m_nGroup = ch.m_nToneGroup;
    if (IsGroup(m_nGroup)) {
        Control<QRadioButton>(kGroupRadios[m_nGroup])->setChecked(true);
        m_result = kGroupTexts[m_nGroup];
        EnableBoxes();
    }
    for (const TwoToneBox& box : kBoxes)
        Control<QLineEdit>(box.id)->setText(
            QString::fromStdString(RealText("%4.0f", ch.*box.field)));
    Control<QLineEdit>(TwoToneDlgId::ToneAFreq)->setFocus();
}

void CTwoToneDlg::OnBoxLeft(const TwoToneBox& box) {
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

void CTwoToneDlg::OnGroup(int group) {
    m_nGroup = group;
    Channel().m_nToneGroup = group;
    EnableBoxes();
}

void CTwoToneDlg::OnOK() {
    m_pLeave->CheckFocusedBox();
    if (IsGroup(m_nGroup)) {
        m_result = kGroupTexts[m_nGroup];
        Channel().m_nToneGroup = m_nGroup;
    }
    EndDialog(Accepted);
}
