// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/NoticeDialog.h"

#include "Templates.h"
#include "editors/EditingState.h"
#include "editors/EditorHost.h"
#include "model/Document.h"

// Settles the current channel's frequencies: YES copies the pending pair from the editing state,
// NO sets both to 0.0, and either answer closes the dialog.
NoticeDialog::NoticeDialog(IEditorHost& host)
    : TemplateDialog(g_noticeTemplate, host.DialogParent()), m_host(host) {}

ChannelSettings* NoticeDialog::CurrentChannel() {
    const int current = m_host.Editing().m_currentChannel;
    // Channels count from 1 here but from 0 in the array, so channel 1 is m_channel[0]. With a
    // number out of range, both answers only close the dialog.
    if (current < 1 || current > Document::kChannels)
        return nullptr;
    return &m_host.GetDocument().m_channel[current - 1];
}

void NoticeDialog::OnOK() {
    const EditingState& editing = m_host.Editing();
    if (ChannelSettings* ch = CurrentChannel()) {
        ch->m_rxFreq = editing.m_pendingRxFreq;
        ch->m_txFreq = editing.m_pendingTxFreq;
    }
    EndDialog(Accepted);
}

void NoticeDialog::OnCancel() {
    if (ChannelSettings* ch = CurrentChannel()) {
        ch->m_rxFreq = 0.0;
        ch->m_txFreq = 0.0;
    }
    EndDialog(Rejected);
}
