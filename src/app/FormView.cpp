// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CWQ500View.h"

#include "Commands.h"
#include "Templates.h"
#include "app/CCommDlg.h"
#include "app/CCompareDlg.h"
#include "app/CMainFrame.h"
#include "app/CSquelchDlg.h"
#include "app/ChannelListImport.h"
#include "app/DocumentTracker.h"
#include "app/RadioWriteCheck.h"
#include "app/RecentFiles.h"
#include "editors/CModemCondDlg.h"
#include "editors/CMyPage1.h"
#include "editors/CMyPage2.h"
#include "editors/CMySheet.h"
#include "eeprom/Image.h"
#include "link/PortMenuRules.h"
#include "model/AppPaths.h"
#include "model/AtomicFile.h"
#include "model/ChannelCsv.h"
#include "model/CoreResult.h"
#include "model/Messages.h"
#include "model/ModelTable.h"
#include "print/qt/DataSheetPrinter.h"
#include "ui/CMSFlexGrid.h"
#include "ui/FileDialogs.h"
#include "ui/PrintDialogSeam.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QUrl>
#include <utility>

namespace {
// PLL IC list: entry 0 is "MB15A02SL" (m_nPllIc 1), entry 1 "MB15E03SL" (0).
int PllIcEntry(int pllIc) {
    return pllIc == 1 ? 0 : 1;
}
} // namespace

CWQ500View::CWQ500View(CWQ500Doc& doc, CMainFrame& frame, QWidget* parent)
    : QWidget(parent), m_session(SinkObserver()), m_doc(doc), m_frame(frame) {
    BuildTemplate(g_FormViewTemplate, *this);
    m_cbModel = Control<QComboBox>(FormViewId::Model);
    m_cbPllIc = Control<QComboBox>(FormViewId::PllIc);
    connect(m_cbModel, &QComboBox::activated, this, [this] { OnModelChange(); });
    connect(m_cbPllIc, &QComboBox::activated, this, [this] { OnPllIcChange(); });
}

CWQ500View::~CWQ500View() {
    m_session.ClosePort();
    ShowIfFailed(m_session.WriteRememberedPort(PortMemoryPath()));
}

void CWQ500View::OnInitialUpdate() {
    QFrame* sheetFrame = Control<QFrame>(FormViewId::SheetFrame);
    m_pSheet = new CMySheet(*this, sheetFrame);
    m_pSheet->setGeometry(sheetFrame->rect());
    m_pSheet->show();

    ShowIfFailed(m_session.ReadRememberedPort(PortMemoryPath()));

    ShowMembers();
    m_cbModel->setCurrentIndex(ModelPosition(CWQ500Doc::kStartModel));
    SetBandText();
    m_cbPllIc->setCurrentIndex(1);
    m_doc.m_nPllIc = 0;
    m_pSheet->Page1().GridWithPower().hide();
    m_pSheet->Page1().GridWithoutPower().show();
    m_pSheet->Page1().AddGridActions(m_frame.ChannelGridActions());
}

void CWQ500View::SelectRememberedPort() {
    m_session.RematchRememberedPort(RematchTime::AtStart);
    m_frame.UpdatePortChecks();
}

void CWQ500View::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (++m_nDrawCount == 1)
        // Not from inside the paint: the dialog runs its own event loop. The
        // ports come first, so they are in place before the user can reach them.
        QTimer::singleShot(0, this, [this] {
            m_frame.SetUpPorts();
            OnFirstDraw();
        });
}

void CWQ500View::OnFirstDraw() {
    CModemCondDlg dialog(*this);
    dialog.DoModal();
}

void CWQ500View::ResetToDefaults() {
    m_doc.SetDefaults();
    m_editing.ResetWithDefaults();
    m_nConsoleChannel = 0;
}

void CWQ500View::ShowMembers() {
    Control<QLineEdit>(FormViewId::Band)->setText(QString::fromStdString(m_strBand));
    Control<QLineEdit>(FormViewId::Version)->setText(QString::fromStdString(m_strVersion));
}

void CWQ500View::SetBandText() {
    const ModelInfo* model = FindModel(m_doc.m_nModel);
    m_strBand = model ? model->bandText : "";
    ShowMembers();
}

void CWQ500View::ShowPllIc() {
    ShowPllIc(m_doc.m_nPllIc);
}

void CWQ500View::ShowPllIc(int pllIc) {
    m_cbPllIc->setCurrentIndex(PllIcEntry(pllIc));
}

void CWQ500View::ShowGridForModel(bool fill) {
    if (!m_pSheet)
        return;
    CMyPage1& page = m_pSheet->Page1();
    const bool power = HasPowerSetting(m_doc.m_nModel);
    CMSFlexGrid& shown = power ? page.GridWithPower() : page.GridWithoutPower();
    CMSFlexGrid& hidden = power ? page.GridWithoutPower() : page.GridWithPower();
    hidden.hide();
    shown.show();
    if (fill)
        page.FillGrid(shown);
}

void CWQ500View::OnModelChange() {
    const Model selected = ModelAt(m_cbModel->currentIndex());
    if (selected == m_doc.m_nModel)
        return;
    m_doc.m_nModel = selected;
    SetBandText();
    ResetToDefaults();
    if (m_pSheet) {
        m_pSheet->RefreshPages();
        m_pSheet->Page1().ResetGrids();
    }
    ShowGridForModel(false);
    ShowPllIc();
    ShowMembers();
}

void CWQ500View::OnFileNew() {
    if (!SaveChangesFirst())
        return;
    // The list has no selection only after a damaged file: New then starts
    // from the model a new document has, WQ540, rather than from no model.
    const bool noModel = m_cbModel->currentIndex() < 0;
    if (noModel)
        m_cbModel->setCurrentIndex(ModelPosition(CWQ500Doc::kStartModel));
    m_doc.m_nModel = ModelAt(m_cbModel->currentIndex());
    ResetToDefaults();
    if (noModel) {
        SetBandText();
        ShowGridForModel(true);
    }
    if (m_pSheet) {
        if (CMyPage2* page = m_pSheet->CreatedPage2())
            page->m_bNewFlag = true;
        m_pSheet->RefreshPages();
        m_pSheet->Page1().ResetGrids();
    }
    ShowMembers();
    m_frame.Tracker().Reset(QString());
}

void CWQ500View::ShowLoadedDocument() {
    // A model outside the list (a damaged file) leaves the list without a selection.
    m_cbModel->setCurrentIndex(FindModel(m_doc.m_nModel) ? ModelPosition(m_doc.m_nModel) : -1);
    SetBandText();
    ShowGridForModel(true);
    if (m_pSheet)
        m_pSheet->RefreshPages();
    ShowMembers();
}

bool CWQ500View::OpenPath(const QString& path) {
    const bool loaded = ShowIfFailed(m_doc.OnOpenDocument(path.toStdString()));
    ShowLoadedDocument();
    if (loaded) {
        RecentFiles::Add(path);
        const QFileInfo file(path);
        m_frame.Tracker().Reset(file.absoluteFilePath());
        NoticeOpenedFile(m_doc, m_frame.Tracker(), file.fileName().toStdString(),
                         static_cast<unsigned long long>(file.size()));
    }
    return loaded;
}

bool CWQ500View::OpenRecoveredCopy(const std::string& copyPath, const QString& originalPath) {
    if (!ShowIfFailed(m_doc.OnOpenDocument(copyPath)))
        return false;
    ShowLoadedDocument();
    m_frame.Tracker().ResetRecovered(originalPath);
    return true;
}

void CWQ500View::OnFileOpen() {
    if (!SaveChangesFirst())
        return;
    const QString path = AskOpenFileName(this);
    if (path.isEmpty())
        ShowLoadedDocument();
    else
        OpenPath(path);
}

void CWQ500View::OnOpenRecentFile(const QString& path) {
    if (!SaveChangesFirst())
        return;
    if (!OpenPath(path))
        RecentFiles::Remove(path);
}

void CWQ500View::OnFileSave() {
    SaveDocument();
}

void CWQ500View::OnFileSaveAs() {
    SaveDocumentAs();
}

bool CWQ500View::SaveDocument() {
    const QString path = m_frame.Tracker().Path();
    return path.isEmpty() ? SaveDocumentAs() : SaveTo(path, false);
}

bool CWQ500View::SaveDocumentAs() {
    const QString path = AskSaveFileName(this);
    return !path.isEmpty() && SaveTo(path, true);
}

bool CWQ500View::SaveTo(const QString& path, bool newName) {
    if (!ShowIfFailed(m_doc.OnSaveDocument(path.toStdString())))
        return false;
    if (newName)
        RecentFiles::Add(path);
    m_frame.Tracker().Saved(QFileInfo(path).absoluteFilePath());
    return true;
}

bool CWQ500View::SaveChangesFirst() {
    CDocumentTracker& tracker = m_frame.Tracker();
    tracker.CheckForChange(); // an edit whose check is still to come counts too
    if (!tracker.IsModified())
        return true;
    const std::string question = "Save changes to " + tracker.DisplayName().toStdString() + "?";
    switch (ShowMessage(question, MsgButtons::SaveDiscardCancel)) {
    case MsgAnswer::Save:
        return SaveDocument();
    case MsgAnswer::Discard:
        tracker.Discarded();
        return true;
    default:
        return false;
    }
}

void CWQ500View::ShowRestoredDocument() {
    ShowLoadedDocument();
    ShowPllIc();
}

void CWQ500View::OnFilePrint() {
    ShowIfFailed(PrintDataSheet(this, m_doc, ExecPrintDialog));
}

void CWQ500View::OnImportChannels() {
    const int count = ImportChannelList(this, m_doc);
    if (count == 0)
        return;
    ShowLoadedDocument();
    // Named before the message's own event loop could find the change first.
    m_frame.Tracker().CheckForChange("CSV import");
    ShowMessage(std::to_string(count) + (count == 1 ? " channel filled" : " channels filled"));
}

void CWQ500View::OnExportChannels() {
    const QString path = AskSaveChannelList(this);
    if (path.isEmpty())
        return;
    const std::string csv = ExportChannelCsv(m_doc);
    ShowIfFailed(
        WriteFileAtomically(path.toStdString(), csv.data(), csv.size()).Named("Cannot Save File!"));
}

void CWQ500View::OnCompare() {
    const QString path = AskOpenFileName(this);
    if (path.isEmpty())
        return;
    CWQ500Doc other;
    if (!ShowIfFailed(other.OnOpenDocument(path.toStdString())))
        return;
    // The file carries no PLL IC: both images are made for the window's.
    other.m_nPllIc = m_doc.m_nPllIc;
    CCompareDlg dialog(this, EncodeImage(m_doc), QFileInfo(path).fileName(), EncodeImage(other),
                       m_radioImage);
    dialog.DoModal();
}

void CWQ500View::RecordChange(const std::string& stepName) {
    m_frame.Tracker().CheckForChange(stepName);
}

void CWQ500View::OnChannelCommand(int commandId) {
    if (m_pSheet)
        m_pSheet->Page1().RunCommand(commandId);
}

void CWQ500View::OnModemSelect() {
    CModemCondDlg dialog(*this);
    dialog.DoModal();
}

void CWQ500View::OnWriteRead() {
    CCommDlg dialog(*this);
    const bool closed = dialog.DoModal() == QDialog::Accepted;
    // A completed read has replaced the document: it is shown however the
    // dialog ended (CLOSE, Escape, the close box), or the window would show
    // one configuration and save another.
    const bool read = std::exchange(m_bReadDone, false);
    if (!closed && !read)
        return;
    m_cbModel->setCurrentIndex(FindModel(m_doc.m_nModel) ? ModelPosition(m_doc.m_nModel) : -1);
    if (!read)
        return;
    ShowGridForModel(true);
    if (m_pSheet)
        m_pSheet->RefreshPages();
    SetBandText();
    ShowMembers();
}

void CWQ500View::OnSquelch() {
    CSquelchDlg console(*this);
    console.DoModal();
}

void CWQ500View::OnPllIcChange() {
    m_doc.m_nPllIc = m_cbPllIc->currentIndex() == 0 ? 1 : 0;
}

void CWQ500View::OnPortCommand(int commandId) {
    if (!m_session.ChooseSlot(commandId - Cmd::PortFirst))
        return;
    ShowIfFailed(m_session.WriteRememberedPort(PortMemoryPath()));
    m_frame.UpdatePortChecks();
}

void CWQ500View::OnHelp() {
    // The help file in the current folder is taken when it is there and opens;
    // otherwise the guide built into the program.
    const QString path = QDir::currentPath() + "/help/TPQ-482E.chm";
    if (QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    m_frame.ShowHelpWindow();
}
