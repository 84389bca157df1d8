// SPDX-License-Identifier: GPL-3.0-or-later
// COMMUNICATION (template 150): encodes the document into its image at open,
// shows the image as the 28-row EEPROM MAP, opens the frame's selected port
// and runs WRITE and READ through the programming protocol engine. A
// double-click on a map cell opens the cell editor (template 152). CLOSE and
// Escape close the port.
#pragma once

#include "app/GuiRadioLink.h"
#include "app/MapEditDialog.h"
#include "link/ProgrammingProtocol.h"
#include "link/TraceLog.h"
#include "ui/TemplateDialog.h"

#include <memory>
#include <string>

class CellGrid;
class TransferRecord;
class FormView;
class Document;
class RadioSession;
class QLabel;
class QProgressBar;

class CommunicationDialog : public TemplateDialog, public IProtocolObserver {
    Q_OBJECT
public:
    explicit CommunicationDialog(FormView& view);
    ~CommunicationDialog() override;

    void OnInitDialog() override;
    void OnOK() override;     // CLOSE
    void OnCancel() override; // Escape
    // WRITE and READ: how the press ended; stopped when the write check or
    // the question about unsaved changes kept it from starting.
    TransferOutcome OnWrite();
    TransferOutcome OnRead();
    // A read completed while the dialog was open: the document is the
    // radio's, whichever way the dialog ends.
    bool ReadCompleted() const { return m_readCompleted; }
    void OnMapDblClick();
    // Headings and all 448 cells from m_imageBytes.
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
    void PllIcSeen(PllIc pllIc) override;
    // After a completed read: the channel grids are emptied, the map shows
    // the radio's image, which is kept as a backup, and the view is told to
    // show the new document.
    void ImageRead(const EepromImage& image) override;

    // The engine, for its state after a press (Quiet()).
    const ProgrammingProtocol& Protocol() const { return m_protocol; }

    std::string m_status;
    // The image shown in the map, patched by the cell editor, sent by WRITE
    // and replaced by a completed READ.
    EepromImage m_imageBytes{};
    QProgressBar* m_progress;
    CellGrid* m_gridMap;

private:
    // WRITE or READ, recorded in the service log.
    TransferOutcome Transfer(const char* operation, bool write);
    void ShowStatus();

    FormView& m_view;
    Document& m_doc;
    RadioSession& m_session;
    GuiRadioLink m_link;
    TracedLink m_tracedLink; // logs the line when the program runs with --trace
    ProgrammingProtocol m_protocol;
    MapCell m_mapCell;     // the cell the map editor works on
    int m_waitCursors = 0; // override cursors this dialog has set
    bool m_readCompleted = false;
    bool m_transferring = false;              // WRITE or READ runs: CLOSE and Escape wait
    std::string m_portName;                   // the port opened, for the service log
    std::unique_ptr<TransferRecord> m_record; // the running transfer's
};
