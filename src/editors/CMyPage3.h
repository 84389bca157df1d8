// SPDX-License-Identifier: GPL-3.0-or-later
// The modem option page (template 105): which data modem is fitted (GMSK,
// FFSK, or AFSK with its V23 or BELL 202 standard), whether it is switched
// on, its S- and N-band baud rates and the modem's system options. Every
// control writes its document field at once: a tick box, radio or button
// when clicked, a list when the user changes its selection, a delay box when
// it loses the focus.
//
// The modem types exclude each other; the modem cannot be switched on
// without one, and switching it on while channels scan asks the WARNING
// dialog which of the two gives way. An FFSK modem switched on locks the
// system page's Tx Delay.
//
// Like the other pages, it keeps the values it exchanges with its controls
// as members: ReadControls takes them from the screen, ShowFields puts them
// back on it.
#pragma once

#include "ui/CSheetPage.h"

#include <QString>

class IEditorHost;
class CWQ500Doc;
class CLeaveBoxFilter;
class CMyPage2;
class QComboBox;

class CMyPage3 : public CSheetPage {
    Q_OBJECT
public:
    CMyPage3(IEditorHost& host, const QFont& sheetFont, QWidget* parent = nullptr);
    // No check runs on a box that loses the focus as the page is taken down.
    ~CMyPage3() override;

    // Sets every control from the document and lays the page out for the
    // modem condition (MODEM: ApplyModem, NO MODEM: ApplyNoModem).
    void Refresh() override;
    void ApplyNoModem();
    void ApplyModem();
    // The modem was switched off from outside (the WARNING dialog).
    void ShowModemDisabled();

    // The exchanged values, in the template's order of their controls.
    int m_bBaseBlock = 0;
    int m_bFFSK = 0;
    int m_bGMSK = 0;
    int m_bInitData = 0;
    int m_nModeRadio = -1; // 0 = Dumb Mode (1009), 1 = Auto Mode (1010)
    QString m_strRxOnDelay;
    int m_bTxForcing = 0;
    QString m_strTxOffDelay;
    QString m_strTxOnDelay;
    int m_bModem = 0;
    int m_bAFSK = 0;
    int m_nAfskStandard = -1; // 0 = V23 (1104), 1 = BELL 202 (1105)

protected:
    void OnInitDialog() override;

private:
    enum class ModemType { None, GMSK, FFSK, AFSK };

    void ReadControls();
    void ShowFields();

    void OnGmsk();
    void OnFfsk();
    void OnAfsk();
    void OnAfskStandard(int bell202);
    void OnModem();
    void OnBaseBlock();
    void OnDumbMode();
    void OnAutoMode();
    void OnTxForcing();
    void OnInitData();
    void OnDefault();
    void OnListSelChange(int id);
    void OnDelayKillFocus(int id);

    // A type box unticked: the modem goes off with it.
    void SwitchModemOffForType();
    // The modem box shows off: caption, baud lists, notices, Tx Delay.
    void ShowModemOff();
    void ShowToneNotice();
    void FillBaudLists(ModemType type);
    void FillFlowControl(bool dumbMode);
    void ShowCaptions();

    CMyPage2* CreatedPage2();
    CWQ500Doc& Doc();

    IEditorHost& m_host;
    QComboBox* m_cbBaudS;     // 1049
    QComboBox* m_cbBaudN;     // 1048
    QComboBox* m_cbFlow;      // 1054
    QComboBox* m_cbBaseBlock; // 1051
    QComboBox* m_cbTxDelay2;  // 1037
    CLeaveBoxFilter* m_pLeave;
};
