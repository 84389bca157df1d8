// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/ChannelGridCommands.h"

#include "Commands.h"
#include "editors/ChannelPage.h"
#include "editors/EditorHost.h"
#include "model/ChannelCsv.h"
#include "model/ChannelListEdit.h"
#include "model/Messages.h"
#include "ui/CellGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace {
// Runs the channel table's commands. Run first closes any pending change, then a model function
// makes the edit, and Show either reports its refusal or redraws the model's grid, selects the
// rows the edit names and records the step. Copy and Paste pass channels through the clipboard as
// CSV text. Grid rows and channel numbers are the same, since the headings take row 0, so a
// selection goes to the model without conversion.
constexpr const char kCsvMimeType[] = "text/csv";
} // namespace

std::vector<int> ChannelGridCommands::SelectedChannels() {
    return m_page.ModelGrid().SelectedRows();
}

// Falls back from the current row to the first selected row and then to channel 1, so a command
// has a channel to work on even when the current cell is a heading or there is none.
int ChannelGridCommands::CurrentChannel() {
    CellGrid& grid = m_page.ModelGrid();
    if (grid.currentRow() >= grid.GetFixedRows())
        return grid.currentRow();
    const std::vector<int> selected = grid.SelectedRows();
    return selected.empty() ? 1 : selected.front();
}

bool ChannelGridCommands::Run(int commandId) {
    Document& doc = m_host.GetDocument();
    // A change still waiting for its check is a step of its own.
    m_host.RecordChange(std::string());
    switch (commandId) {
    case Cmd::EditCopy:
        Copy();
        return true;
    case Cmd::EditCut:
        // Copy reads the document, so it has to run before EmptyChannels empties the same
        // channels.
        Copy();
        Show(EmptyChannels(doc, SelectedChannels(), "Cut"));
        return true;
    case Cmd::EditPaste:
        Paste();
        return true;
    case Cmd::EditDelete:
        Show(EmptyChannels(doc, SelectedChannels(), "Delete"));
        return true;
    case Cmd::EditInsertChannel:
        Show(InsertEmptyChannel(doc, CurrentChannel()));
        return true;
    case Cmd::EditRemoveChannel:
        Show(RemoveChannel(doc, CurrentChannel()));
        return true;
    case Cmd::EditMoveUp:
    case Cmd::EditMoveDown:
        Show(MoveChannels(doc, SelectedChannels(), commandId == Cmd::EditMoveUp));
        return true;
    case Cmd::EditSortByRx:
        Show(SortChannelsByRxFrequency(doc));
        return true;
    default:
        return false;
    }
}

void ChannelGridCommands::Show(const ChannelEdit& edit) {
    // A refusal ends here: no undo step is recorded and the selection stays as it was.
    if (!edit.refusal.empty()) {
        ShowMessage(edit.refusal);
        return;
    }
    CellGrid& grid = m_page.ModelGrid();
    m_page.FillGrid(grid);
    grid.SelectRows(edit.channels);
    m_host.RecordChange(edit.stepName);
}

void ChannelGridCommands::Copy() {
    const std::vector<int> channels = SelectedChannels();
    if (channels.empty()) {
        ShowMessage("No channel is selected.");
        return;
    }
    const std::string csv = CopyChannelCsv(m_host.GetDocument(), channels);
    auto* data = new QMimeData;
    // Both formats carry the same text; Paste looks for text/csv first. The clipboard takes
    // ownership of data in setMimeData, so it is not deleted here.
    data->setData(kCsvMimeType, QByteArray::fromStdString(csv));
    data->setText(QString::fromStdString(csv));
    QApplication::clipboard()->setMimeData(data);
}

void ChannelGridCommands::Paste() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    std::string text;
    if (data && data->hasFormat(kCsvMimeType))
        text = data->data(kCsvMimeType).toStdString();
    else if (data && data->hasText())
        text = data->text().toStdString();
    // Counted in bytes, not characters, and tested before any parsing; a text of exactly
    // kMaxChannelListBytes still passes.
    if (text.size() > kMaxChannelListBytes) {
        ShowMessage("Cannot paste", MsgButtons::Ok,
                    "the clipboard holds more than a channel list (at most " +
                        std::to_string(kMaxChannelListBytes) + " bytes)");
        return;
    }
    CsvImportReport report;
    const int first = CurrentChannel();
    if (!PasteChannelCsv(text, m_host.GetDocument(), first, report)) {
        std::string lines;
        if (report.fileError.line != 0)
            lines = CsvLineText(report.fileError) + "\n";
        for (const CsvRowError& refused : report.refused)
            lines += CsvLineText(refused) + "\n";
        ShowMessage("Cannot paste", MsgButtons::Ok, lines);
        return;
    }
    // The refusal stays empty, so Show takes its success path and selects the pasted channels.
    ChannelEdit edit;
    edit.stepName = "Paste " + ChannelCount(report.channels.size());
    edit.channels = report.channels;
    Show(edit);
}
