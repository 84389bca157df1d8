// SPDX-License-Identifier: GPL-3.0-or-later
// The form view (template 101) that fills the main frame: model list, band
// and version line, and the property sheet inside the black frame 1000. It
// carries out the document commands (New, Open, Save, Print), the Program
// and Port commands and Help, and owns the radio session (RadioSession.h),
// what the editors share while editing and the console's channel.
#pragma once

#include "editors/EditingState.h"
#include "editors/EditorHost.h"
#include "eeprom/EepromImage.h"
#include "link/RadioSession.h"
#include "model/Document.h"
#include "ui/TemplateBuilder.h"

#include <QWidget>
#include <cstdint>
#include <string>

class QComboBox;
class MainWindow;
class OptionSheet;

class FormView : public QWidget, public IEditorHost {
    Q_OBJECT
public:
    FormView(Document& doc, MainWindow& frame, QWidget* parent = nullptr);
    ~FormView() override; // writes the port-memory file

    Document& GetDocument() override { return m_doc; }
    EditingState& Editing() override { return m_editing; }
    MainWindow& GetMainFrame() { return m_frame; }
    // The radio on the line: the Port menu's choice, the open port, the
    // remembered port (read at the first update, written on a port choice
    // and at the end) and the radio's version.
    RadioSession& Session() { return m_session; }
    OptionSheet* Sheet() override { return m_sheet; }
    QWidget* DialogParent() override { return this; }
    void RecordChange(const std::string& stepName) override;
    template <class T> T* Control(int id) const { return FindControl<T>(*this, id); }

    // Once, when the view is first shown.
    void OnInitialUpdate();
    // Looks for the remembered port among the listed ports, once they are
    // listed (MainWindow::SetUpPorts): a miss takes the first listed port.
    void SelectRememberedPort();

    void OnModelChange();
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    // A file of the recent-file list; one that cannot be opened is dropped from it.
    void OnOpenRecentFile(const QString& path);
    void OnFilePrint();
    // File > Import Channel List: a CSV list, its rows chosen in CsvRowsDialog.
    void OnImportChannels();
    // File > Export Channel List...: the channels as a CSV list, as
    // `tpq482e-cli export` writes them.
    void OnExportChannels();
    // File > Compare With...: a configuration file against the document (CompareDialog).
    void OnCompare();
    // A command of the channel grid (Edit menu, context menu, shortcut).
    void OnChannelCommand(int commandId);
    void OnModemSelect();
    void OnWriteRead(); // 32778 and 32772
    void OnSquelch();   // 32771
    void OnPllIcChange();
    void OnPortCommand(int commandId); // 109..114
    void OnHelp();

    // Loads a configuration and shows it as Open does; on success it is the
    // document's file, first in the recent-file list. False when it failed.
    bool OpenPath(const QString& path);
    // A recovery copy of the file originalPath ("" for untitled) becomes the
    // document, modified; false when it cannot be read.
    bool OpenRecoveredCopy(const std::string& copyPath, const QString& originalPath);
    // While the document is modified: "Save changes to NAME?" Save saves (Save
    // As for an untitled document), Discard drops the changes, Cancel stops.
    // True when the command that asks may go on.
    bool SaveChangesFirst();
    // Saves to the document's file, or asks for one when it has none; true when saved.
    bool SaveDocument();
    bool SaveDocumentAs();
    // Undo or redo changed the document: the model list, band text, grid,
    // pages and PLL IC list show it again.
    void ShowRestoredDocument();
    // Shows the band text (1004) and the radio's version (1005).
    void ShowMembers();
    // Band text of the document's model into m_band, shown.
    void SetBandText();
    // Selects entry 0 or 1 of the PLL IC list for the document's m_pllIc,
    // or for a PLL IC setting the document does not hold yet.
    void ShowPllIc();
    void ShowPllIc(PllIc pllIc);

    // Paints so far; the first starts the port set-up.
    int DrawCount() const { return m_drawCount; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Open step 2 and 3: model list, band text, the model's grid filled, pages.
    void ShowLoadedDocument();
    // Grid 1002 for models 2 to 5, grid 1001 otherwise; optionally refilled.
    void ShowGridForModel(bool fill);
    void OnFirstDraw();
    // New and a model change: the model's defaults, and the editing state and
    // console channel that go with a fresh configuration.
    void ResetToDefaults();
    // newName: Save As, so the file goes first in the recent-file list.
    bool SaveTo(const QString& path, bool newName);

    RadioSession m_session;
    QComboBox* m_pllIcBox;
    QComboBox* m_modelBox;
    std::string m_band;
    int m_drawCount = 0;
    Document& m_doc;
    MainWindow& m_frame;
    OptionSheet* m_sheet = nullptr;
    EditingState m_editing;
};
