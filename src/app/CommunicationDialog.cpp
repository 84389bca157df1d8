// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommunicationDialog.h"

#include "Templates.h"
#include "app/DialogPreview.h"
#include "app/DocumentTracker.h"
#include "app/FormView.h"
#include "app/MainWindow.h"
#include "app/MapEditDialog.h"
#include "app/RadioWriteCheck.h"
#include "editors/ChannelPage.h"
#include "editors/OptionSheet.h"
#include "eeprom/FieldMap.h"
#include "eeprom/Image.h"
#include "eeprom/ImageMapText.h"
#include "link/PortCatalog.h"
#include "link/TransferRecord.h"
#include "model/Document.h"
#include "model/ImageBackup.h"
#include "model/Messages.h"
#include "model/ServiceLog.h"
#include "ui/CellGrid.h"
#include "ui/GuiMessageSink.h"
#include "ui/Translation.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <chrono>
#include <thread>

namespace {
// Puts the document's encoded image on screen as a grid of bytes and hands that same image to the
// protocol engine for a write or a read. OnInitDialog must come first, since it fills m_imageBytes
// and opens the port. OnWrite and OnRead both go through Transfer, and the engine reports back
// through the observer methods while it runs. A completed read ends in ImageRead, which redraws
// the map, keeps a backup and records the undo step. The map, the cell editor and both transfers
// share m_imageBytes, so a change to a cell must reach the grid and the array together.
constexpr int kOpenPauseMs = 100;
constexpr long kRowLabelTwips = 600;
constexpr long kCellTwips = 400;
constexpr const char kStatusSelect[] = "Select Write / Read button";
// The undo step of a completed read.
constexpr const char kReadStepName[] = "Read from radio";
constexpr const char kTurnRadioOffAndOn[] =
    "You should turn off the radio, \n and then turn on the radio again";

// The picture of the dialog: after a read when the selected port answers.
// Nobody is there to answer its message boxes.
const DialogPreview kPreview(150, [](FormView& view) {
    MessageBoxSeam::SetUnattended(true);
    auto* dialog = new CommunicationDialog(view);
    dialog->show();
    if (view.Session().Port().IsConnected())
        dialog->OnRead();
    return dialog;
});
} // namespace

// The engine talks to m_tracedLink, which wraps m_link, which wraps the session's port. Members
// are initialized in the order they are declared in the class, so those three must stay declared
// in that order. The port is passed as a question, not a value, because it is not opened until
// OnInitDialog.
CommunicationDialog::CommunicationDialog(FormView& view)
    : TemplateDialog(g_commTemplate, &view), m_view(view), m_doc(view.GetDocument()),
      m_session(view.Session()), m_link(m_session.Port()),
      m_tracedLink(m_link, "communication dialog", SinkObserver()),
      m_protocol(
          m_doc, [this] { return m_session.PortOpened(); }, m_tracedLink, *this) {
    m_progress = Control<QProgressBar>(CommDlgId::Progress);
    m_gridMap = Control<CellGrid>(CommDlgId::Map);
    connect(Control<QPushButton>(CommDlgId::Write), &QPushButton::clicked, this,
            [this] { OnWrite(); });
    connect(Control<QPushButton>(CommDlgId::Read), &QPushButton::clicked, this,
            [this] { OnRead(); });
    connect(m_gridMap, &CellGrid::DblClick, this, [this] { OnMapDblClick(); });
    connect(m_gridMap, &CellGrid::OpenKeyPressed, this, [this] { OnMapDblClick(); });
}

// Override cursors form a stack that belongs to the whole application, so one left behind here
// would outlive the dialog. Each call takes one off and lowers the count, which ends the loop.
CommunicationDialog::~CommunicationDialog() {
    while (m_waitCursors > 0)
        SetWaitCursor(false);
}

void CommunicationDialog::OnInitDialog() {
    m_progress->setRange(0, kImageSize);
    m_progress->setValue(0);
    m_progress->hide();
    // Comes before the encoding, so that whatever it changes in the document is in the image as
    // well.
    SettleModemMode(m_doc);
    m_imageBytes = EncodeImage(m_doc);
    FillMapGrid();

    SetWaitCursor(true);
    // The dialog is not on the screen yet: a plain pause, so that nothing
    // queued for the dialog runs before it has opened its port.
    std::this_thread::sleep_for(std::chrono::milliseconds(kOpenPauseMs));
    // After a failure m_portName stays empty and the setup still runs to its end; the dialog
    // closes only after the message below.
    const bool opened = ShowIfFailed(m_session.OpenSelectedPort());
    if (opened)
        m_portName = m_session.SelectedPortName();
    // Raise RTS, drop DTR; quietly nothing on a port that did not open.
    m_link.SetRts(true);
    m_link.SetDtr(false);
    SetWaitCursor(false);
    ShowMessage(kTurnRadioOffAndOn);
    m_status = kStatusSelect;
    ShowStatus();
    if (!opened)
        // Not from inside the first show: the dialog's own loop must be running to end.
        QMetaObject::invokeMethod(
            this, [this] { EndDialog(Rejected); }, Qt::QueuedConnection);
}

void CommunicationDialog::FillMapGrid() {
    SetWaitCursor(true);
    m_gridMap->SetColAlignment(0, CellGrid::kAlignCenterCenter);
    m_gridMap->SetColWidth(0, kRowLabelTwips);
    // Grid row 0 and column 0 hold the headings, so each image row and column sits one further on
    // in the grid.
    for (int row = 0; row < kImageSize / kMapColumns; ++row)
        m_gridMap->SetText(row + 1, 0, FormatMapRowLabel(row));
    for (int col = 0; col < kMapColumns; ++col) {
        m_gridMap->SetColAlignment(col + 1, CellGrid::kAlignCenterCenter);
        m_gridMap->SetColWidth(col + 1, kCellTwips);
        m_gridMap->SetText(0, col + 1, FormatMapColumnLabel(col));
    }
    // With 16 columns, address 182 goes to row 182 / 16 + 1 = 12 and column 182 % 16 + 1 = 7.
    for (int address = 0; address < kImageSize; ++address) {
        const int row = address / kMapColumns + 1;
        const int col = address % kMapColumns + 1;
        m_gridMap->SetText(row, col, FormatMapCell(m_imageBytes[address]));
        if (QTableWidgetItem* cell = m_gridMap->item(row, col))
            cell->setToolTip(QString::fromUtf8(FieldNameAt(address)));
    }
    SetWaitCursor(false);
}

void CommunicationDialog::OnMapDblClick() {
    m_mapCell.m_mapRow = static_cast<int32_t>(m_gridMap->CurrentRow());
    m_mapCell.m_mapColumn = static_cast<int32_t>(m_gridMap->CurrentColumn());
    // Reverses the placement in FillMapGrid: row 12, column 7 gives 11 * 16 + 6 = 182.
    const int address = (m_mapCell.m_mapRow - 1) * kMapColumns + (m_mapCell.m_mapColumn - 1);
    if (address < 0 || address >= kImageSize)
        return; // a heading cell holds no byte
    m_mapCell.m_mapValue = m_imageBytes[address];
    MapEditDialog editor(m_doc, m_mapCell, this);
    if (editor.DoModal() != QDialog::Accepted)
        return;
    // Keeps the low eight bits, so 0x1FF would become 0xFF. The grid and the image then get the
    // same value, and the map goes on showing what a write would send.
    const uint8_t value = static_cast<uint8_t>(m_mapCell.m_mapValue & 0xFF);
    m_gridMap->SetText(m_mapCell.m_mapRow, m_mapCell.m_mapColumn, FormatMapCell(value));
    m_imageBytes[address] = value;
    // Runs after each accepted edit, whichever cell it was, so this byte of the document follows
    // image byte 182.
    m_doc.m_factory[12] = m_imageBytes[182];
}

void CommunicationDialog::ImageRead(const EepromImage& /*image*/) {
    // m_imageBytes is the image read: the engine read into it.
    if (OptionSheet* sheet = m_view.Sheet())
        sheet->ChannelTab().ResetGrids();
    FillMapGrid();
    m_readCompleted = true;
    // The radio's configuration replaces the file's, whole.
    m_view.GetMainFrame().Tracker().SetIncompleteFile("");
    m_session.SetReadImage(m_imageBytes);
    // A backup that fails is reported, but the read stands and the steps after it still run.
    ShowIfFailed(KeepReadBackup(m_imageBytes.data(), kImageSize, m_doc.m_model).Result());
    m_view.GetMainFrame().Tracker().CheckForChange(kReadStepName);
}

TransferOutcome CommunicationDialog::OnWrite() {
    if (!MayWriteToRadio(m_doc, m_view.GetMainFrame().Tracker()))
        return TransferOutcome::Stopped("");
    // Program > Verify After Write: the radio is read back before "Write Complete!".
    const bool verify = m_view.GetMainFrame().VerifyAfterWrite();
    // Set at each press from the same value that picks the operation's name, so the service log
    // and the engine agree on whether the write was verified.
    m_protocol.SetVerify(verify);
    return Transfer(verify ? kOpWriteVerify : kOpWrite, true);
}

TransferOutcome CommunicationDialog::OnRead() {
    // A read replaces the configuration: unsaved changes are asked for first.
    if (!m_view.SaveChangesFirst())
        return TransferOutcome::Stopped("");
    return Transfer(kOpRead, false);
}

// The engine call returns once the transfer is over, and calls the observer methods in the
// meantime. The record must therefore exist before that call, for Message and SetVersionText to
// add to it, and is dropped afterwards so that later messages are not taken for part of this
// transfer.
TransferOutcome CommunicationDialog::Transfer(const char* operation, bool write) {
    m_transferring = true; // CLOSE and the close box wait until it ends
    m_record = std::make_unique<TransferRecord>(
        operation, m_portName, PortCatalog().IdentityFor(m_portName),
        m_view.GetMainFrame().Tracker().Path().toStdString());
    TransferOutcome outcome =
        write ? m_protocol.OnWrite(m_imageBytes) : m_protocol.OnRead(m_imageBytes);
    const bool ok = outcome.IsDone();
    // A write's image is known even if the write failed. After a failed read the array may hold
    // only part of the radio's bytes, so it is left out of the record.
    if (ok || write)
        m_record->SetImage(m_imageBytes.data(), m_doc.m_model);
    const CoreResult logged = m_record->Finish(ok);
    m_record.reset();
    m_transferring = false;
    // A log entry that could not be written is shown to the user but does not alter the outcome
    // returned.
    ShowIfFailed(logged.Named(kMsgServiceLogFailed));
    return outcome;
}

void CommunicationDialog::OnOK() {
    // The press is dropped, not remembered: closing the port now would take it away from the
    // running engine.
    if (m_transferring)
        return;
    m_session.ClosePort();
    EndDialog(Accepted);
}

void CommunicationDialog::OnCancel() {
    // The close box still reaches a dialog whose transfer keeps it painting.
    if (m_transferring)
        return;
    m_session.ClosePort();
    EndDialog(Rejected);
}

// m_status keeps the untranslated text; the translation is looked up each time it is shown.
void CommunicationDialog::ShowStatus() {
    Control<QLabel>(CommDlgId::Message)->setText(Translated("Status", m_status.c_str()));
}

void CommunicationDialog::Message(const std::string& text, const std::string& detail) {
    // Noted before the box opens. Outside a transfer there is no record, and the box is all that
    // happens.
    if (m_record)
        m_record->NoteMessage(text, detail);
    ShowMessage(text, MsgButtons::Ok, detail);
}

void CommunicationDialog::SetStatusText(const std::string& text) {
    m_status = text;
    ShowStatus();
}

void CommunicationDialog::SetProgressPos(int position) {
    m_progress->setValue(position);
}

void CommunicationDialog::SetProgressVisible(bool visible) {
    m_progress->setVisible(visible);
}

// Calls may nest: if one cursor is set when FillMapGrid runs, the count goes 1, 2, 1 and the wait
// cursor stays. A call to switch off at count 0 does nothing, so a cursor set elsewhere in the
// program is not removed.
void CommunicationDialog::SetWaitCursor(bool on) {
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++m_waitCursors;
    } else if (m_waitCursors > 0) {
        QApplication::restoreOverrideCursor();
        --m_waitCursors;
    }
}

void CommunicationDialog::SetVersionText(const std::string& text) {
    if (m_record)
        m_record->SetRadioVersion(text);
    m_session.SetRadioVersionText(text);
    m_view.ShowMembers();
}

void CommunicationDialog::SetRadioVersion(int version) {
    m_session.SetRadioVersion(static_cast<uint8_t>(version));
}

void CommunicationDialog::PllIcSeen(PllIc pllIc) {
    m_view.ShowPllIc(pllIc);
}
