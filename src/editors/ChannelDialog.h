// SPDX-License-Identifier: GPL-3.0-or-later
// CHANNEL DATA (template 132): the editor of one channel, opened from the
// channel page for the editing state's m_currentChannel. Every entry is checked and
// stored in the document when its box is left or its control clicked, and
// the channel's row of the page's grid is rewritten at once; OK and Cancel
// only bring the grid up to date and close.
#pragma once

#include "model/FieldLists.h"
#include "ui/TemplateDialog.h"

#include <string>

class IEditorHost;
class Document;
class LeaveBoxFilter;
class QLineEdit;
struct ChannelSettings;
struct ChannelOptionRadio;
struct ChannelToneButton;

class ChannelDialog : public TemplateDialog {
    Q_OBJECT
public:
    explicit ChannelDialog(IEditorHost& host);
    ~ChannelDialog() override;

    Document& Doc();
    // The channel being edited.
    ChannelSettings& Channel();

    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReadControls();
    void ShowFields();
    void LoadChannel();
    void OnChannelChange();
    void OnRxEntry();
    void OnTxEntry();
    void OnScanBox();
    void OnWidthBox();
    void OnPowerBox();
    void OnOption(const ChannelOptionRadio& radio);
    void OnToneButton(const ChannelToneButton& button);
    void EnableControls(bool enable);
    void ShowToneButtons();
    void ClearOptions();
    void ShowChannelRow();
    void ClearChannelRow();
    void SetScanCell(const char* text);
    void GmskNotice();
    void FfskNotice();

    IEditorHost& m_host;
    LeaveBoxFilter* m_leave;
    QLineEdit* m_channelBox;
    QLineEdit* m_rxBox;
    QLineEdit* m_txBox;

    int m_channelNumber = 1;
    bool m_advance = false;
    ChannelStep m_step = ChannelStep::NotSet;
    int m_scanBox = 0;
    std::string m_channelText;
    int m_powerBox = 0;
    std::string m_rx;
    std::string m_tx;
    int m_widthBox = 0;
    int m_rxOption = -1;
    int m_txOption = -1;
};
