// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CCommDlg.h"

#include "Templates.h"
#include "app/CMainFrame.h"
#include "app/CMapEditDlg.h"
#include "app/CWQ500View.h"
#include "app/DialogPreview.h"
#include "app/DocumentTracker.h"
#include "app/RadioWriteCheck.h"
#include "editors/CMyPage1.h"
#include "editors/CMySheet.h"
#include "eeprom/FieldMap.h"
#include "eeprom/Image.h"
#include "eeprom/ImageMapText.h"
#include "link/PortCatalog.h"
#include "link/TransferRecord.h"
#include "model/CWQ500Doc.h"
#include "model/ImageBackup.h"
#include "model/Messages.h"
#include "model/ServiceLog.h"
#include "ui/CMSFlexGrid.h"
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
const DialogPreview kPreview(150, [](CWQ500View& view) {
    MessageBoxSeam::SetUnattended(true);
    auto* dialog = new CCommDlg(view);
    dialog->show();
    if (view.Session().Port().IsConnected())
        dialog->OnRead();
    return dialog;
});
} // namespace

CCommDlg::CCommDlg(CWQ500View& view)
    : CTemplateDialog(g_CommTemplate, &view), m_view(view), m_doc(view.GetDocument()),
      m_session(view.Session()), m_link(m_session.Port()),
      m_tracedLink(m_link, "communication dialog", SinkObserver()),
      m_protocol(
          m_doc, [this] { return m_session.PortOpened(); }, m_tracedLink, *this) {
    m_progress = Control<QProgressBar>(CommDlgId::Progress);
    m_gridMap = Control<CMSFlexGrid>(CommDlgId::Map);
    connect(Control<QPushButton>(CommDlgId::Write), &QPushButton::clicked, this,
            [this] { OnWrite(); });
    connect(Control<QPushButton>(CommDlgId::Read), &QPushButton::clicked, this,
            [this] { OnRead(); });
    connect(m_gridMap, &CMSFlexGrid::DblClick, this, [this] { OnMapDblClick(); });
    connect(m_gridMap, &CMSFlexGrid::OpenKeyPressed, this, [this] { OnMapDblClick(); });
}

CCommDlg::~CCommDlg() {
    while (m_nWaitCursors > 0)
        SetWaitCursor(false);
}

void CCommDlg::OnInitDialog() {
    m_protocol.m_nImageSize = kImageSize;
    m_progress->setRange(0, kImageSize);
    m_progress->setValue(0);
    m_progress->hide();
    m_protocol.m_bFail = 0;
    SettleModemMode(m_doc);
    m_abImage = EncodeImage(m_doc);
    FillMapGrid();

    SetWaitCursor(true);
    // The dialog is not on the screen yet: a plain pause, so that nothing
    // queued for the dialog runs before it has opened its port.
    std::this_thread::sleep_for(std::chrono::milliseconds(kOpenPauseMs));
    const bool opened = ShowIfFailed(m_session.OpenSelectedPort());
    if (opened)
        m_strPortName = m_session.SelectedPortName();
    // Raise RTS, drop DTR; quietly nothing on a port that did not open.
    m_link.SetRts(true);
    m_link.SetDtr(false);
    SetWaitCursor(false);
    ShowMessage(kTurnRadioOffAndOn);
    m_strStatus = kStatusSelect;
    ShowStatus();
    if (!opened)
        // Not from inside the first show: the dialog's own loop must be running to end.
        QMetaObject::invokeMethod(
            this, [this] { EndDialog(Rejected); }, Qt::QueuedConnection);
}

void CCommDlg::FillMapGrid() {
    SetWaitCursor(true);
    m_gridMap->SetColAlignment(0, CMSFlexGrid::kAlignCenterCenter);
    m_gridMap->SetColWidth(0, kRowLabelTwips);
    m_gridMap->SetCol(0);
    for (int row = 0; row < m_protocol.m_nImageSize / kMapColumns; ++row) {
        m_gridMap->SetRow(row + 1);
        m_gridMap->SetText(FormatMapRowLabel(row));
    }
    m_gridMap->SetRow(0);
    for (int col = 0; col < kMapColumns; ++col) {
        m_gridMap->SetColAlignment(col + 1, CMSFlexGrid::kAlignCenterCenter);
        m_gridMap->SetColWidth(col + 1, kCellTwips);
        m_gridMap->SetCol(col + 1);
        m_gridMap->SetText(FormatMapColumnLabel(col));
    }
    for (int address = 0; address < kImageSize; ++address) {
        m_gridMap->SetRow(address / kMapColumns + 1);
        m_gridMap->SetCol(address % kMapColumns + 1);
        m_gridMap->SetText(FormatMapCell(m_abImage[address]));
        if (QTableWidgetItem* cell =
                m_gridMap->item(address / kMapColumns + 1, address % kMapColumns + 1))
            cell->setToolTip(QString::fromUtf8(FieldNameAt(address)));
    }
    SetWaitCursor(false);
}

void CCommDlg::OnMapDblClick() {
    m_mapCell.m_nMapRow = static_cast<int32_t>(m_gridMap->GetRow());
    m_mapCell.m_nMapCol = static_cast<int32_t>(m_gridMap->GetCol());
    const int address = (m_mapCell.m_nMapRow - 1) * kMapColumns + (m_mapCell.m_nMapCol - 1);
    if (address < 0 || address >= kImageSize)
        return; // a heading cell holds no byte
    m_mapCell.m_nMapValue = m_abImage[address];
    CMapEditDlg editor(m_doc, m_mapCell, this);
    editor.DoModal();
    if (!m_mapCell.m_bMapChanged)
        return;
    const uint8_t value = static_cast<uint8_t>(m_mapCell.m_nMapValue & 0xFF);
    m_gridMap->SetRow(m_mapCell.m_nMapRow);
    m_gridMap->SetCol(m_mapCell.m_nMapCol);
    m_gridMap->SetText(FormatMapCell(value));
    m_abImage[address] = value;
    m_doc.m_abFactory[12] = m_abImage[182];
    m_mapCell.m_bMapChanged = 0;
}

void CCommDlg::ImageRead(const EepromImage& /*image*/) {
    // m_abImage is the image read: the engine read into it.
    if (CMySheet* sheet = m_view.Sheet())
        sheet->Page1().ResetGrids();
    FillMapGrid();
    m_view.m_bReadDone = true;
    // The radio's configuration replaces the file's, whole.
    m_view.GetMainFrame().Tracker().SetIncompleteFile("");
    m_view.m_radioImage = m_abImage;
    ShowIfFailed(KeepReadBackup(m_abImage.data(), kImageSize, m_doc.m_nModel));
    m_view.GetMainFrame().Tracker().CheckForChange(kReadStepName);
}

TransferOutcome CCommDlg::OnWrite() {
    if (!MayWriteToRadio(m_doc, m_view.GetMainFrame().Tracker()))
        return TransferOutcome::Stopped("");
    // Program > Verify After Write: the radio is read back before "Write Complete!".
    m_protocol.m_bVerify = m_view.GetMainFrame().VerifyAfterWrite();
    return Transfer(m_protocol.m_bVerify ? kOpWriteVerify : kOpWrite, true);
}

TransferOutcome CCommDlg::OnRead() {
    // A read replaces the configuration: unsaved changes are asked for first.
    if (!m_view.SaveChangesFirst())
        return TransferOutcome::Stopped("");
    return Transfer(kOpRead, false);
}

TransferOutcome CCommDlg::Transfer(const char* operation, bool write) {
    m_bTransferring = true; // CLOSE and the close box wait until it ends
    m_pRecord = std::make_unique<CTransferRecord>(
        operation, m_strPortName, CPortCatalog().IdentityFor(m_strPortName),
        m_view.GetMainFrame().Tracker().Path().toStdString());
    TransferOutcome outcome = write ? m_protocol.OnWrite(m_abImage) : m_protocol.OnRead(m_abImage);
    const bool ok = outcome.IsDone();
    if (ok || write)
        m_pRecord->SetImage(m_abImage.data(), m_doc.m_nModel);
    const CoreResult logged = m_pRecord->Finish(ok);
    m_pRecord.reset();
    m_bTransferring = false;
    ShowIfFailed(logged.Named(kMsgServiceLogFailed));
    return outcome;
}

void CCommDlg::OnOK() {
    if (m_bTransferring)
        return;
    m_session.ClosePort();
    EndDialog(Accepted);
}

void CCommDlg::OnCancel() {
    // The close box still reaches a dialog whose transfer keeps it painting.
    if (m_bTransferring)
        return;
    m_session.ClosePort();
    EndDialog(Rejected);
}

void CCommDlg::ShowStatus() {
    Control<QLabel>(CommDlgId::Message)->setText(Translated("Status", m_strStatus.c_str()));
}

void CCommDlg::Message(const std::string& text, const std::string& detail) {
    if (m_pRecord)
        m_pRecord->NoteMessage(text, detail);
    ShowMessage(text, MsgButtons::Ok, detail);
}

void CCommDlg::SetStatusText(const std::string& text) {
    m_strStatus = text;
    ShowStatus();
}

void CCommDlg::SetProgressPos(int position) {
    m_progress->setValue(position);
}

void CCommDlg::SetProgressVisible(bool visible) {
    m_progress->setVisible(visible);
}

void CCommDlg::SetWaitCursor(bool on) {
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++m_nWaitCursors;
    } else if (m_nWaitCursors > 0) {
        QApplication::restoreOverrideCursor();
        --m_nWaitCursors;
    }
}

void CCommDlg::SetVersionText(const std::string& text) {
    if (m_pRecord)
        m_pRecord->SetRadioVersion(text);
    m_view.m_strVersion = text;
    m_view.ShowMembers();
}

void CCommDlg::SetRadioVersion(int version) {
    m_session.SetRadioVersion(static_cast<uint8_t>(version));
}

void CCommDlg::PllIcSeen(int pllIc) {
    m_view.ShowPllIc(pllIc);
}
