// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/WarningDialog.h"

#include "Templates.h"
#include "editors/ChannelPage.h"
#include "editors/EditingState.h"
#include "editors/EditorHost.h"
#include "editors/ModemPage.h"
#include "editors/OptionSheet.h"
#include "model/Document.h"

// Settles a clash between the modem and scanning from the request flags in the host's editing
// state. OnOK grants what was asked: a scan request switches the modem off and marks the current
// channel, a modem request clears scanning on every channel. OnCancel marks a scan request as
// refused, or switches the modem off for a modem request. Both clear the two flags before ending.
WarningDialog::WarningDialog(IEditorHost& host)
    : TemplateDialog(g_warningTemplate, host.DialogParent()), m_host(host) {}

void WarningDialog::SwitchModemOff() {
    m_host.GetDocument().m_modem = 0;
    // Needs a page already shown; otherwise only the document changes.
    if (ModemPage* page = m_host.Sheet() ? m_host.Sheet()->ShownModemTab() : nullptr)
        page->ShowModemDisabled();
}

void WarningDialog::OnOK() {
    Document& doc = m_host.GetDocument();
    EditingState& editing = m_host.Editing();
    ChannelPage* channels = m_host.Sheet() ? &m_host.Sheet()->ChannelTab() : nullptr;
    if (editing.m_scanRequest) {
        SwitchModemOff();
        const int current = editing.m_currentChannel;
        // Channel numbers count from 1 and the array from 0, so channel 8 is element 7.
        if (current >= 1 && current <= Document::kChannels) {
            doc.m_channel[current - 1].m_scan = 1;
            if (channels)
                channels->SetCellText(current, ChannelPage::ColScan, "S");
        }
    }
    if (editing.m_modemRequest) {
        for (int channel = 1; channel <= Document::kChannels; ++channel) {
            ChannelSettings& ch = doc.m_channel[channel - 1];
            ch.m_scan = 0;
            if (channels && ch.m_rxFreq != 0.0)
                channels->SetCellText(channel, ChannelPage::ColScan, "OFF");
        }
    }
    editing.m_scanRequest = false;
    editing.m_modemRequest = false;
    EndDialog(Accepted);
}

void WarningDialog::OnCancel() {
    EditingState& editing = m_host.Editing();
    if (editing.m_scanRequest)
        editing.m_requestRefused = true;
    if (editing.m_modemRequest)
        SwitchModemOff();
    editing.m_scanRequest = false;
    editing.m_modemRequest = false;
    EndDialog(Rejected);
}
