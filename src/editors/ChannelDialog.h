// SPDX-License-Identifier: GPL-3.0-or-later
// CHANNEL DATA (template 132): the editor of one channel, opened from the
// channel page for the editing state's m_nCurChannel. Every entry is checked and
// stored in the document when its box is left or its control clicked, and
// the channel's row of the page's grid is rewritten at once; OK and Cancel
// only bring the grid up to date and close.
#pragma once

#include "ui/CTemplateDialog.h"

#include <string>

class IEditorHost;
class CWQ500Doc;
class CLeaveBoxFilter;
class QLineEdit;
struct CChannel;
struct ChannelOptionRadio;
struct ChannelToneButton;

class CChannelDlg : public CTemplateDialog {
    Q_OBJECT
public:
    explicit CChannelDlg(IEditorHost& host);
    ~CChannelDlg() override;

    CWQ500Doc& Doc();
    // The channel being edited.
    CChannel& Channel();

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
    CLeaveBoxFilter* m_pLeave;
    QLineEdit* m_pChannelBox;
    QLineEdit* m_pRxBox;
    QLineEdit* m_pTxBox;

    int m_nChannel = 1;
    bool m_bAdvance = false;
    int m_nStep = 0;
    int m_bScanBox = 0;
    std::string m_strChannel;
    int m_bPowerBox = 0;
    std::string m_strRx;
    std::string m_strTx;
    int m_bWidthBox = 0;
    int m_nRxOption = -1;
    int m_nTxOption = -1;
};
