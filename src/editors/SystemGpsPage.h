// SPDX-License-Identifier: GPL-3.0-or-later
// The system and GPS option page (template 104): receive, transmit, scan and
// GPS options of the document. Every control writes its document field at
// once: a tick box or radio when clicked, a list when the user changes its
// selection, an edit box when it loses the focus (after bringing its number
// down to the field's step and checking the range; a bad entry gets a
// "Valid Settings..." message and a fixed or the previous value back).
//
// The controls hold what the page shows; every handler reads the control it
// serves and writes the document at once; the page keeps no copy of them.
#pragma once

#include "ui/SheetPage.h"

#include <cstdint>

class IEditorHost;
class Document;
class LeaveBoxFilter;
class QComboBox;
class QLineEdit;

class SystemGpsPage : public SheetPage {
    Q_OBJECT
public:
    SystemGpsPage(IEditorHost& host, const QFont& sheetFont, QWidget* parent = nullptr);
    // No check runs on a box that loses the focus as the page is taken down.
    ~SystemGpsPage() override;

    // Sets every control from the document.
    void Refresh() override;
    // The modem page calls these when an FFSK modem is switched on (Lock:
    // box 1037 disabled, off, m_txDelay = 0) or off again (Unlock: 1037
    // enabled).
    void LockTxDelay();
    void UnlockTxDelay();

    // A tick box that only stores its value (SystemGpsPage.cpp).
    struct PlainBox;

    // Set when File>New replaced the document: the next refresh enables the
    // Tx Delay box again.
    bool m_newFlag = false;

protected:
    void OnInitDialog() override;

private:
    // A tick box ticked or not, with the caption that says so.
    void ShowTicked(int id, bool ticked, const char* onCaption, const char* offCaption);
    // The controls that the power-save box and the GPS box enable, with
    // their stored values.
    void ShowPowerSave();
    void ShowGps();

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

    Document& Doc();

    IEditorHost& m_host;
    QComboBox* m_scanDelayBox;      // 1038
    QComboBox* m_powerSaveDelayBox; // 1041
    QComboBox* m_gpsCycleBox;       // 1042
    LeaveBoxFilter* m_leave;
};
