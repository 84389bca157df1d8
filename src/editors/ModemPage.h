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
// As on the system page, the controls hold what the page shows; every
// handler reads the control it serves and writes the document at once.
#pragma once

#include "ui/SheetPage.h"

class IEditorHost;
class Document;
class LeaveBoxFilter;
class SystemGpsPage;
class QComboBox;

class ModemPage : public SheetPage {
    Q_OBJECT
public:
    ModemPage(IEditorHost& host, const QFont& sheetFont, QWidget* parent = nullptr);
    // No check runs on a box that loses the focus as the page is taken down.
    ~ModemPage() override;

    // Sets every control from the document and lays the page out for the
    // modem condition (MODEM: ApplyModem, NO MODEM: ApplyNoModem). It only
    // reads the document; SettleUnsetDelays comes first.
    void Refresh() override;
    // A TX ON or RX ON delay of 0 is taken for never set: the document takes
    // the delay the page shows for it. Before each Refresh.
    void SettleUnsetDelays();
    void ApplyNoModem();
    void ApplyModem();
    // The modem was switched off from outside (the WARNING dialog).
    void ShowModemDisabled();

protected:
    void OnInitDialog() override;

private:
    enum class ModemType { None, GMSK, FFSK, AFSK };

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

    SystemGpsPage* ShownSystemGpsTab();
    Document& Doc();

    IEditorHost& m_host;
    QComboBox* m_baudSBox;     // 1049
    QComboBox* m_baudNBox;     // 1048
    QComboBox* m_flowBox;      // 1054
    QComboBox* m_baseBlockBox; // 1051
    QComboBox* m_txDelay2Box;  // 1037
    LeaveBoxFilter* m_leave;
};
