// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FormView.h"

#include "Commands.h"
#include "Templates.h"
#include "app/ChannelListImport.h"
#include "app/CommunicationDialog.h"
#include "app/CompareDialog.h"
#include "app/DocumentTracker.h"
#include "app/MainWindow.h"
#include "app/RadioWriteCheck.h"
#include "app/RecentFiles.h"
#include "app/SquelchDialog.h"
#include "editors/ChannelPage.h"
#include "editors/ModemConditionDialog.h"
#include "editors/OptionSheet.h"
#include "editors/SystemGpsPage.h"
#include "eeprom/Image.h"
#include "link/PortMenuRules.h"
#include "model/AppPaths.h"
#include "model/AtomicFile.h"
#include "model/ChannelCsv.h"
#include "model/CoreResult.h"
#include "model/Messages.h"
#include "model/ModelTable.h"
#include "print/qt/DataSheetPrinter.h"
#include "ui/CellGrid.h"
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
// PLL IC list: entry 0 is "MB15A02SL", entry 1 "MB15E03SL".
int PllIcEntry(PllIc pllIc) {
    // Any value other than MB15A02SL gives entry 1, so the result is always a valid list index.
    // OnPllIcChange maps the entry back by the same rule.
    return pllIc == PllIc::MB15A02SL ? 0 : 1;
}
} // namespace

// Builds and connects the controls only. m_sheet stays null until OnInitialUpdate has run, which
// is why the methods that reach the pages test it first.
FormView::FormView(Document& doc, MainWindow& frame, QWidget* parent)
    : QWidget(parent), m_session(SinkObserver()), m_doc(doc), m_frame(frame) {
    BuildTemplate(g_formViewTemplate, *this);
    m_modelBox = Control<QComboBox>(FormViewId::Model);
    m_pllIcBox = Control<QComboBox>(FormViewId::PllIc);
    // The activated signal comes only from the user's choice. The setCurrentIndex calls elsewhere
    // in this class therefore select an entry without running OnModelChange, which would reset the
    // document to defaults.
    connect(m_modelBox, &QComboBox::activated, this, [this] { OnModelChange(); });
    connect(m_pllIcBox, &QComboBox::activated, this, [this] { OnPllIcChange(); });
}

// The port is closed before the remembered port is written. A failed write is shown to the user
// but does not stop the destruction.
FormView::~FormView() {
    m_session.ClosePort();
    ShowIfFailed(m_session.WriteRememberedPort(PortMemoryPath()));
}

void FormView::OnInitialUpdate() {
    QFrame* sheetFrame = Control<QFrame>(FormViewId::SheetFrame);
    m_sheet = new OptionSheet(*this, sheetFrame);
    m_sheet->setGeometry(sheetFrame->rect());
    m_sheet->show();

    // Only reads the remembered port. Matching it against the listed ports waits for
    // SelectRememberedPort, since the ports are not set up until after the first paint.
    ShowIfFailed(m_session.ReadRememberedPort(PortMemoryPath()));

    ShowMembers();
    m_modelBox->setCurrentIndex(ModelPosition(Document::kStartModel));
    SetBandText();
    // List entry and document value are set as a pair: entry 1 is MB15E03SL. Changing one without
    // the other would make the list show a different PLL IC than the document holds.
    m_pllIcBox->setCurrentIndex(1);
    m_doc.m_pllIc = PllIc::MB15E03SL;
    m_sheet->ChannelTab().GridWithPower().hide();
    m_sheet->ChannelTab().GridWithoutPower().show();
    m_sheet->ChannelTab().AddGridActions(m_frame.ChannelGridActions());
}

void FormView::SelectRememberedPort() {
    m_session.RematchRememberedPort(RematchTime::AtStart);
    m_frame.UpdatePortChecks();
}

void FormView::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // The count equals 1 in a single paint, so the set-up and the first dialog are queued once
    // however often the view is repainted.
    if (++m_drawCount == 1)
        // Not from inside the paint: the dialog runs its own event loop. The
        // ports come first, so they are in place before the user can reach them.
        QTimer::singleShot(0, this, [this] {
            m_frame.SetUpPorts();
            OnFirstDraw();
        });
}

void FormView::OnFirstDraw() {
    ModemConditionDialog dialog(*this);
    dialog.DoModal();
}

// Both callers store the new model in m_doc before calling this, so the defaults are set with that
// model in place.
void FormView::ResetToDefaults() {
    m_doc.SetDefaults();
    m_editing.ResetWithDefaults();
    m_session.SetConsoleChannel(0);
}

void FormView::ShowMembers() {
    Control<QLineEdit>(FormViewId::Band)->setText(QString::fromStdString(m_band));
    Control<QLineEdit>(FormViewId::Version)
        ->setText(QString::fromStdString(m_session.RadioVersionText()));
}

// Works from the document's model, not from the list's selection, so m_model must be set first. A
// model that FindModel does not know gives an empty band text.
void FormView::SetBandText() {
    const ModelInfo* model = FindModel(m_doc.m_model);
    m_band = model ? model->bandText : "";
    ShowMembers();
}

void FormView::ShowPllIc() {
    ShowPllIc(m_doc.m_pllIc);
}

// Changes the list's selection only and leaves m_doc.m_pllIc alone, so a setting can be shown
// before the document holds it.
void FormView::ShowPllIc(PllIc pllIc) {
    m_pllIcBox->setCurrentIndex(PllIcEntry(pllIc));
}

// Exactly one of the two channel grids is left visible. With fill set, only that visible grid is
// refilled; the hidden one keeps its old contents until it is shown and filled in turn.
void FormView::ShowGridForModel(bool fill) {
    if (!m_sheet)
        return;
    ChannelPage& page = m_sheet->ChannelTab();
    const bool power = HasPowerSetting(m_doc.m_model);
    CellGrid& shown = power ? page.GridWithPower() : page.GridWithoutPower();
    CellGrid& hidden = power ? page.GridWithoutPower() : page.GridWithPower();
    hidden.hide();
    shown.show();
    if (fill)
        page.FillGrid(shown);
}

void FormView::OnModelChange() {
    const Model selected = ModelAt(m_modelBox->currentIndex());
    // The list also reports a choice of the entry already selected. Without this test, picking the
    // same model again would replace the user's configuration with defaults.
    if (selected == m_doc.m_model)
        return;
    // The model goes into the document before anything else, because the band text, the defaults
    // and the choice of grid below all depend on it.
    m_doc.m_model = selected;
    SetBandText();
    ResetToDefaults();
    if (m_sheet) {
        m_sheet->RefreshPages();
        m_sheet->ChannelTab().ResetGrids();
    }
    ShowGridForModel(false);
    ShowPllIc();
    ShowMembers();
}

void FormView::OnFileNew() {
    if (!SaveChangesFirst())
        return;
    // The list has no selection only after a damaged file: New then starts
    // from the model a new document has, WQ540, rather than from no model.
    const bool noModel = m_modelBox->currentIndex() < 0;
    if (noModel)
        m_modelBox->setCurrentIndex(ModelPosition(Document::kStartModel));
    // New keeps the model selected in the list. The band text and grid already fit that model, so
    // they are redone below only when there was no selection.
    m_doc.m_model = ModelAt(m_modelBox->currentIndex());
    ResetToDefaults();
    if (noModel) {
        SetBandText();
        ShowGridForModel(true);
    }
    if (m_sheet) {
        // The flag is set before RefreshPages, so it is already in place when the pages are
        // refreshed. No page is returned when there is none to flag.
        if (SystemGpsPage* page = m_sheet->ShownSystemGpsTab())
            page->m_newFlag = true;
        m_sheet->RefreshPages();
        m_sheet->ChannelTab().ResetGrids();
    }
    ShowMembers();
    // Comes last, once the defaults are in the document. The empty path makes it untitled, so the
    // next Save goes through SaveDocument to SaveDocumentAs and asks for a name.
    m_frame.Tracker().Reset(QString());
}

// Leaves the PLL IC list untouched. ShowRestoredDocument, which needs that list updated too, calls
// ShowPllIc in addition.
void FormView::ShowLoadedDocument() {
    // A model outside the list (a damaged file) leaves the list without a selection.
    m_modelBox->setCurrentIndex(FindModel(m_doc.m_model) ? ModelPosition(m_doc.m_model) : -1);
    SetBandText();
    ShowGridForModel(true);
    if (m_sheet)
        m_sheet->RefreshPages();
    ShowMembers();
}

bool FormView::OpenPath(const QString& path) {
    const bool loaded = ShowIfFailed(m_doc.OnOpenDocument(path.toStdString()));
    // Runs after a failed load as well, so the window shows whatever the document holds by then.
    // The recent-file list and the tracker change only on success.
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

// Unlike OpenPath, a failed load returns before the window is redrawn. The tracker gets the
// original's path, not the copy's, and the copy is not added to the recent-file list.
bool FormView::OpenRecoveredCopy(const std::string& copyPath, const QString& originalPath) {
    if (!ShowIfFailed(m_doc.OnOpenDocument(copyPath)))
        return false;
    ShowLoadedDocument();
    m_frame.Tracker().ResetRecovered(originalPath);
    return true;
}

void FormView::OnFileOpen() {
    if (!SaveChangesFirst())
        return;
    const QString path = AskOpenFileName(this);
    if (path.isEmpty())
        ShowLoadedDocument();
    else
        OpenPath(path);
}

void FormView::OnOpenRecentFile(const QString& path) {
    if (!SaveChangesFirst())
        return;
    // An entry is dropped only when opening it fails. Cancelling the save question returns earlier
    // and keeps it in the list.
    if (!OpenPath(path))
        RecentFiles::Remove(path);
}

void FormView::OnFileSave() {
    SaveDocument();
}

void FormView::OnFileSaveAs() {
    SaveDocumentAs();
}

bool FormView::SaveDocument() {
    const QString path = m_frame.Tracker().Path();
    return path.isEmpty() ? SaveDocumentAs() : SaveTo(path, false);
}

// A cancelled file dialog gives an empty path and counts as not saved. SaveChangesFirst passes
// that false on, so the command that asked stops as well.
bool FormView::SaveDocumentAs() {
    const QString path = AskSaveFileName(this);
    return !path.isEmpty() && SaveTo(path, true);
}

// The tracker is told of the save only after the write succeeded. After a failure the document
// keeps its earlier file and its modified state.
bool FormView::SaveTo(const QString& path, bool newName) {
    if (!ShowIfFailed(m_doc.OnSaveDocument(path.toStdString())))
        return false;
    if (newName)
        RecentFiles::Add(path);
    m_frame.Tracker().Saved(QFileInfo(path).absoluteFilePath());
    return true;
}

bool FormView::SaveChangesFirst() {
    DocumentTracker& tracker = m_frame.Tracker();
    tracker.CheckForChange(); // an edit whose check is still to come counts too
    if (!tracker.IsModified())
        return true;
    const std::string question = "Save changes to " + tracker.DisplayName().toStdString() + "?";
    switch (ShowMessage(question, MsgButtons::SaveDiscardCancel)) {
    case MsgAnswer::Save:
        // Choosing Save is not enough to go on: if the save fails or its file dialog is cancelled,
        // the false result stops the calling command and the changes stay.
        return SaveDocument();
    case MsgAnswer::Discard:
        tracker.Discarded();
        return true;
    default:
        return false;
    }
}

void FormView::ShowRestoredDocument() {
    ShowLoadedDocument();
    ShowPllIc();
}

void FormView::OnFilePrint() {
    ShowIfFailed(PrintDataSheet(this, m_doc, ExecPrintDialog));
}

void FormView::OnImportChannels() {
    // Zero means no channel was filled, so there is nothing to redraw or record. Otherwise 1 is
    // reported as "1 channel filled" and 3 as "3 channels filled".
    const int count = ImportChannelList(this, m_doc);
    if (count == 0)
        return;
    ShowLoadedDocument();
    // Named before the message's own event loop could find the change first.
    m_frame.Tracker().CheckForChange("CSV import");
    ShowMessage(std::to_string(count) + (count == 1 ? " channel filled" : " channels filled"));
}

// The whole list is built in memory before the file is written. The tracker is not involved: an
// export does not count as saving the document.
void FormView::OnExportChannels() {
    const QString path = AskSaveChannelList(this);
    if (path.isEmpty())
        return;
    const std::string csv = ExportChannelCsv(m_doc);
    ShowIfFailed(
        WriteFileAtomically(path.toStdString(), csv.data(), csv.size()).Named("Cannot Save File!"));
}

void FormView::OnCompare() {
    const QString path = AskOpenFileName(this);
    if (path.isEmpty())
        return;
    // The chosen file is loaded into a separate document that lives only for this call, so
    // comparing leaves the open document and its tracker as they were.
    Document other;
    if (!ShowIfFailed(other.OnOpenDocument(path.toStdString())))
        return;
    // The file carries no PLL IC: both images are made for the window's.
    other.m_pllIc = m_doc.m_pllIc;
    CompareDialog dialog(this, EncodeImage(m_doc), QFileInfo(path).fileName(), EncodeImage(other),
                         m_session.ReadImage());
    dialog.DoModal();
}

void FormView::RecordChange(const std::string& stepName) {
    m_frame.Tracker().CheckForChange(stepName);
}

void FormView::OnChannelCommand(int commandId) {
    if (m_sheet)
        m_sheet->ChannelTab().RunCommand(commandId);
}

void FormView::OnModemSelect() {
    ModemConditionDialog dialog(*this);
    dialog.DoModal();
}

void FormView::OnWriteRead() {
    CommunicationDialog dialog(*this);
    const bool closed = dialog.DoModal() == QDialog::Accepted;
    // A completed read has replaced the document: it is shown however the
    // dialog ended (CLOSE, Escape, the close box), or the window would show
    // one configuration and save another.
    const bool read = dialog.ReadCompleted();
    if (!closed && !read)
        return;
    // Reached when the dialog was accepted or a read completed. Without a read, only the model
    // selection is set again; after a read, the grid, pages and band text follow.
    m_modelBox->setCurrentIndex(FindModel(m_doc.m_model) ? ModelPosition(m_doc.m_model) : -1);
    if (!read)
        return;
    ShowGridForModel(true);
    if (m_sheet)
        m_sheet->RefreshPages();
    SetBandText();
    ShowMembers();
}

void FormView::OnSquelch() {
    SquelchDialog console(*this);
    console.DoModal();
}

// The reverse of PllIcEntry: entry 0 is MB15A02SL and anything else is MB15E03SL.
void FormView::OnPllIcChange() {
    m_doc.m_pllIc = m_pllIcBox->currentIndex() == 0 ? PllIc::MB15A02SL : PllIc::MB15E03SL;
}

void FormView::OnPortCommand(int commandId) {
    // The command ids are consecutive, so the difference is the slot: PortFirst gives 0, the id
    // after it 1. When the slot is not taken, neither the port-memory file nor the menu's checks
    // change.
    if (!m_session.ChooseSlot(commandId - Cmd::PortFirst))
        return;
    ShowIfFailed(m_session.WriteRememberedPort(PortMemoryPath()));
    m_frame.UpdatePortChecks();
}

void FormView::OnHelp() {
    // The help file in the current folder is taken when it is there and opens;
    // otherwise the guide built into the program.
    const QString path = QDir::currentPath() + "/help/TPQ-482E.chm";
    if (QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    m_frame.ShowHelpWindow();
}
