// SPDX-License-Identifier: GPL-3.0-or-later
// Program > "Write to Several Radios…": the Port menu's COM ports with check
// boxes, "Verify after write" and Start; per port a progress bar, a state
// text, the radio's version and the result. The ports are the ones the radio
// session lists. Each checked radio is written on its own thread, port and
// engine (RadioTransfer); the GUI thread only
// paints what they report. Start again writes the next batch. Closing the
// window while radios are written waits until their transfers end.
#pragma once

#include "link/RadioTransfer.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class MainWindow;
class Document;
class RadioSession;
class QCheckBox;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The window's controls, by the ids that are their objectNames. Row k of the
// port list (k from 0) has the ids Row... + k.
namespace FleetDlgId {
constexpr int Dialog = 160;
constexpr int Verify = 1701;      // "Verify after write"
constexpr int Start = 1702;       // Start
constexpr int Close = 1703;       // Close
constexpr int RowPort = 1710;     // check box with the COM name
constexpr int RowProgress = 1750; // progress bar
constexpr int RowState = 1790;    // the engine's state text
constexpr int RowVersion = 1830;  // the radio's version
constexpr int RowResult = 1870;   // "ok" or the failure's message
constexpr int kMostRows = 40;
} // namespace FleetDlgId

class FleetDialog : public QDialog {
    Q_OBJECT
public:
    // frame: the document's file, Verify After Write and the device changes.
    FleetDialog(Document& doc, const RadioSession& session, MainWindow& frame);
    ~FleetDialog() override; // waits for running transfers

    // Writes the checked radios; refused while a batch runs.
    void OnStart();
    bool IsRunning() const { return !m_transfers.empty(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    struct Row {
        std::string port;
        QCheckBox* check;
        QProgressBar* progress;
        QLabel* state;
        QLabel* version;
        QLabel* result;
    };
    struct Running {
        size_t row;
        std::unique_ptr<RadioTransfer> transfer;
    };
    // The rows from the Port menu's catalog; kept as they are while a batch runs.
    void BuildRows();
    // Paints the running transfers; ends the batch when all have ended.
    void Paint();
    void EndBatch();

    Document& m_doc;
    const RadioSession& m_session;
    MainWindow& m_frame;
    QGridLayout* m_grid;
    QCheckBox* m_verify;
    QPushButton* m_start;
    QTimer* m_timer;
    std::vector<Row> m_rows;
    RadioJob m_job; // the batch's: every transfer reads it
    std::vector<Running> m_transfers;
    bool m_closeAfterBatch = false;
};
