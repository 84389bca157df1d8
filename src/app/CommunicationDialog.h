// SPDX-License-Identifier: GPL-3.0-or-later
// COMMUNICATION (template 150): encodes the document into its image at open,
// shows the image as the 28-row EEPROM MAP, opens the frame's selected port
// and runs WRITE and READ through the programming protocol engine. A
// double-click on a map cell opens the cell editor (template 152). CLOSE and
// Escape close the port.
#pragma once

#include "app/CMapEditDlg.h"
#include "app/GuiRadioLink.h"
#include "link/ProgrammingProtocol.h"
#include "link/TraceLog.h"
#include "ui/CTemplateDialog.h"

#include <memory>
#include <string>

class CMSFlexGrid;
class CTransferRecord;
class CWQ500View;
class CWQ500Doc;
class RadioSession;
class QLabel;
class QProgressBar;

class CCommDlg : public CTemplateDialog, public IProtocolObserver {
    Q_OBJECT
public:
    explicit CCommDlg(CWQ500View& view);
    ~CCommDlg() override;

    void OnInitDialog() override;
    void OnOK() override;     // CLOSE
    void OnCancel() override; // Escape
    // WRITE and READ: how the press ended; stopped when the write check or
    // the question about unsaved changes kept it from starting.
    TransferOutcome OnWrite();
    TransferOutcome OnRead();
    void OnMapDblClick();
    // Headings and all 448 cells from m_abImage.
    void FillMapGrid();

    // What the protocol engine shows in the window.
    void Message(const std::string& text, const std::string& detail) override;
    void SetStatusText(const std::string& text) override;
    void SetProgressPos(int position) override;
    void SetProgressVisible(bool visible) override;
    void SetWaitCursor(bool on) override;
    void SetVersionText(const std::string& text) override;
    void SetRadioVersion(int version) override;
    // The PLL IC list shows the radio's setting while the read runs.
    void PllIcSeen(int pllIc) override;
    // After a completed read: the channel grids are emptied, the map shows
    // the radio's image, which is kept as a backup, and the view is told to
    // show the new document.
    void ImageRead(const EepromImage& image) override;

    // The engine, for its state after a press (m_bQuiet, m_nVerifyDifferences).
    const CProgrammingProtocol& Protocol() const { return m_protocol; }

    std::string m_strStatus;
    // The image shown in the map, patched by the cell editor, sent by WRITE
    // and replaced by a completed READ.
    EepromImage m_abImage{};
    QProgressBar* m_progress;
    CMSFlexGrid* m_gridMap;

private:
    // WRITE or READ, recorded in the service log.
    TransferOutcome Transfer(const char* operation, bool write);
    void ShowStatus();

    CWQ500View& m_view;
    CWQ500Doc& m_doc;
    RadioSession& m_session;
    CGuiRadioLink m_link;
    CTracedLink m_tracedLink; // logs the line when the program runs with --trace
    CProgrammingProtocol m_protocol;
    CMapCell m_mapCell;                         // the cell the map editor works on
    int m_nWaitCursors = 0;                     // override cursors this dialog has set
    bool m_bTransferring = false;               // WRITE or READ runs: CLOSE and Escape wait
    std::string m_strPortName;                  // the port opened, for the service log
    std::unique_ptr<CTransferRecord> m_pRecord; // the running transfer's
};
