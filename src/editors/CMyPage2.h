// SPDX-License-Identifier: GPL-3.0-or-later
// The system and GPS option page (template 104): receive, transmit, scan and
// GPS options of the document. Every control writes its document field at
// once: a tick box or radio when clicked, a list when the user changes its
// selection, an edit box when it loses the focus (after bringing its number
// down to the field's step and checking the range; a bad entry gets a
// "Valid Settings..." message and a fixed or the previous value back).
//
// It keeps the values it exchanges with its controls as members:
// ReadControls takes them from the screen, ShowFields puts them back on it.
#pragma once

#include "ui/CSheetPage.h"

#include <QString>
#include <cstdint>

class IEditorHost;
class CWQ500Doc;
class CLeaveBoxFilter;
class QComboBox;
class QLineEdit;

class CMyPage2 : public CSheetPage {
    Q_OBJECT
public:
    CMyPage2(IEditorHost& host, const QFont& sheetFont, QWidget* parent = nullptr);
    // No check runs on a box that loses the focus as the page is taken down.
    ~CMyPage2() override;

    // Sets every control from the document.
    void Refresh() override;
    // The modem page calls these when an FFSK modem is switched on (Lock:
    // box 1037 disabled, off, m_bTxDelay = 0) or off again (Unlock: 1037
    // enabled).
    void LockTxDelay();
    void UnlockTxDelay();

    // The exchanged values, in the template's order of their controls.
    int m_bHangBeep = 0;
    int m_bBusyLockout = 0;
    int m_bGps = 0;
    QString m_strGpsDelay;
    QString m_strGpsTxTime;
    int m_bHangOn = 0;
    QString m_strHangOnTime;
    int m_bMarkedIdle = 0;
    QString m_strPowerSaveOff;
    QString m_strPowerSaveOn;
    int m_bPowerSave = 0;
    int m_nSquelchRadio = -1; // 0 = RSSI level check (1028), 1 = busy port check (1029)
    QString m_strScanSpeed;
    int m_bSquelch = 0;
    int m_bTxToneGen = 0;
    QString m_strTxTimeOut;
    int m_bTxDelay = 0;

    // A tick box that only stores its value, and names it in its caption
    // when onCaption is set.
    struct PlainBox {
        int id;
        int CMyPage2::*value;
        int32_t CWQ500Doc::*field;
        const char* onCaption;
        const char* offCaption;
    };

protected:
    void OnInitDialog() override;

private:
    void ReadControls();
    void ShowFields();

    // Edit box checks (the box lost the focus) and list changes, by control id.
    void OnEditKillFocus(int id);
    void OnListSelChange(int id);

    void OnSquelch();
    void OnSquelchRadio(int busyPortCheck);
    void OnPowerSave();
    void OnHangOn();
    void OnBusyLockout();
    void OnPlainBox(const PlainBox& box);
    void OnGps();

    void ShowSquelchState();

    CWQ500Doc& Doc();

    IEditorHost& m_host;
    QComboBox* m_cbScanDelay;      // 1038
    QComboBox* m_cbPowerSaveDelay; // 1041
    QComboBox* m_cbGpsCycle;       // 1042
    CLeaveBoxFilter* m_pLeave;
};
