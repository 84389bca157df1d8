// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FleetDialog.h"
#include "app/RadioWriteCheck.h"

#include "app/DialogPreview.h"
#include "app/DocumentTracker.h"
#include "app/FormView.h"
#include "app/MainWindow.h"
#include "eeprom/Image.h"
#include "link/RadioSession.h"
#include "model/Document.h"
#include "model/Messages.h"
#include "model/ServiceLog.h"
#include "ui/GuiMessageSink.h"
#include "ui/Translation.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Writes one document to several radios in a batch, with a row of widgets for each port. OnStart
// puts the document and its image into m_job, opens a RadioTransfer for each ticked row and then
// starts them. A timer calls Paint, which polls the transfers and copies their state into the rows
// until all have ended, and EndBatch then joins and clears them. Each transfer remembers its row
// by index, so the rows must not be rebuilt while a batch runs, and closing the window is put off
// until it is over.
constexpr int kPaintMs = 100;
constexpr const char kTitle[] = "Write to Several Radios";
constexpr const char kTurnRadioOffAndOn[] =
    "You should turn off the radio, \n and then turn on the radio again";

// The row shows the transfer's messages: nothing pops up per radio.
class QuietObserver : public IProtocolObserver {
public:
    void Message(const std::string& /*text*/, const std::string& /*detail*/) override {}
};
// One object serves all transfers, which works because it holds no state.
QuietObserver g_quiet;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QString Tr(const char* text) {
    return Translated("FleetDialog", text);
}

// The number becomes the object name, which is how the preview below finds the first row's check
// box.
template <typename T> T* Named(T* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

// The picture of the window: the first listed radio written, as a batch
// ends. Nobody is there to answer its message boxes.
constexpr int kPreviewBatchMs = 20000;
const DialogPreview kPreview(FleetDlgId::Dialog, [](FormView& view) {
    MessageBoxSeam::SetUnattended(true);
    auto* dialog = new FleetDialog(view.GetDocument(), view.Session(), view.GetMainFrame());
    // With no port listed there is no such box, and the window is pictured without a batch.
    if (auto* first = dialog->findChild<QCheckBox*>(QString::number(FleetDlgId::RowPort))) {
        first->setChecked(true);
        dialog->OnStart();
        QElapsedTimer waited;
        waited.start();
        // Paint is driven by a timer, so events must be processed here for the batch to move on
        // and end. The time limit keeps a radio that does not answer from holding up the picture
        // for good.
        while (dialog->IsRunning() && waited.elapsed() < kPreviewBatchMs)
            QApplication::processEvents(QEventLoop::AllEvents, kPaintMs);
    }
    return dialog;
});

} // namespace

FleetDialog::FleetDialog(Document& doc, const RadioSession& session, MainWindow& frame)
    : QDialog(&frame), m_doc(doc), m_session(session), m_frame(frame), m_timer(new QTimer(this)) {
    setObjectName(QString::number(FleetDlgId::Dialog));
    setWindowTitle(Tr(kTitle));
    auto* layout = new QVBoxLayout(this);
    m_grid = new QGridLayout;
    layout->addLayout(m_grid);
    m_verify = Named(new QCheckBox(Tr("Verify after write"), this), FleetDlgId::Verify);
    // Only the starting value: OnStart reads the box itself, so a batch can differ from the menu's
    // setting.
    m_verify->setChecked(frame.VerifyAfterWrite());
    layout->addWidget(m_verify);
    auto* buttons = new QHBoxLayout;
    m_start = Named(new QPushButton(Tr("Start"), this), FleetDlgId::Start);
    auto* close = Named(new QPushButton(Tr("Close"), this), FleetDlgId::Close);
    buttons->addStretch();
    buttons->addWidget(m_start);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(m_start, &QPushButton::clicked, this, [this] { OnStart(); });
    connect(close, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_timer, &QTimer::timeout, this, [this] { Paint(); });
    connect(&frame, &MainWindow::PortsChanged, this, [this] { BuildRows(); });
    BuildRows();
}

// Waits for the transfers before the members they were built from are destroyed.
FleetDialog::~FleetDialog() {
    for (Running& running : m_transfers)
        running.transfer->Join();
}

void FleetDialog::BuildRows() {
    if (IsRunning())
        return; // a batch keeps its rows; the next Start sees the new list
    // Ticks are kept by port name, not by row. If the first of two ports disappears, the second
    // moves from row 1 to row 0 and keeps its tick.
    std::vector<std::string> checked;
    for (const Row& row : m_rows) {
        if (row.check->isChecked())
            checked.push_back(row.port);
        // Deleting a widget also takes it out of the grid layout. It is done at once, so the old
        // object names are gone before the new rows reuse them.
        for (QWidget* widget :
             {static_cast<QWidget*>(row.check), static_cast<QWidget*>(row.progress),
              static_cast<QWidget*>(row.state), static_cast<QWidget*>(row.version),
              static_cast<QWidget*>(row.result)})
            delete widget;
    }
    m_rows.clear();
    const std::vector<std::string>& names = m_session.ListedPortNames();
    // A widget's id is a base plus the row number, so the third port's check box is RowPort + 2.
    // Ports beyond kMostRows get no row.
    for (size_t k = 0; k < names.size() && k < static_cast<size_t>(FleetDlgId::kMostRows); ++k) {
        const int id = static_cast<int>(k);
        Row row;
        row.port = names[k];
        row.check = Named(new QCheckBox(Text(names[k]), this), FleetDlgId::RowPort + id);
        row.check->setChecked(std::find(checked.begin(), checked.end(), names[k]) != checked.end());
        row.progress = Named(new QProgressBar(this), FleetDlgId::RowProgress + id);
        row.progress->setRange(0, kImageSize);
        row.progress->setValue(0);
        row.state = Named(new QLabel(this), FleetDlgId::RowState + id);
        row.version = Named(new QLabel(this), FleetDlgId::RowVersion + id);
        row.result = Named(new QLabel(this), FleetDlgId::RowResult + id);
        m_grid->addWidget(row.check, id, 0);
        m_grid->addWidget(row.progress, id, 1);
        m_grid->addWidget(row.state, id, 2);
        m_grid->addWidget(row.version, id, 3);
        m_grid->addWidget(row.result, id, 4);
        m_rows.push_back(row);
    }
}

void FleetDialog::OnStart() {
    if (IsRunning())
        return;
    std::vector<size_t> chosen;
    for (size_t k = 0; k < m_rows.size(); ++k)
        if (m_rows[k].check->isChecked())
            chosen.push_back(k);
    if (chosen.empty()) {
        ShowMessage("Select the radios' ports first");
        return;
    }
    if (!MayWriteToRadio(m_doc, m_frame.Tracker()))
        return;
    // Must come before the document is copied and encoded below, so that both include whatever it
    // changes.
    SettleModemMode(m_doc);
    // Starts from a fresh job, so nothing is carried over from the batch before.
    m_job = RadioJob();
    m_job.press = RadioPress::Write;
    m_job.verify = m_verify->isChecked();
    m_job.operation = m_job.verify ? kOpWriteVerify : kOpWrite;
    m_job.doc = m_doc;
    m_job.image = EncodeImage(m_doc);
    const std::string file = m_frame.Tracker().Path().toStdString();
    std::vector<std::string> names;
    names.reserve(chosen.size());
    for (size_t k : chosen)
        names.push_back(m_rows[k].port);
    const std::vector<RadioPort> ports = ResolveRadioPorts(names);
    // The ports open first, as the communication dialog's is open before WRITE.
    for (size_t i = 0; i < chosen.size(); ++i) {
        // i counts the chosen ports and k is the row. With rows 0 and 2 ticked, ports[1] belongs
        // to row 2, and k is stored with the transfer so that Paint finds that row again.
        const size_t k = chosen[i];
        Row& row = m_rows[k];
        row.progress->setValue(0);
        row.state->clear();
        row.version->clear();
        row.result->clear();
        auto transfer = std::make_unique<RadioTransfer>(ports[i], m_job, file, ProgramTrace(),
                                                        g_quiet, SinkObserver());
        transfer->Open();
        m_transfers.push_back({k, std::move(transfer)});
    }
    // Stands between opening and starting, so the user can switch the radios off and on before any
    // transfer begins.
    ShowMessage(kTurnRadioOffAndOn);
    // A transfer that has already ended, for instance because its port did not open, is not
    // started; Paint still shows its result.
    for (Running& running : m_transfers)
        if (!running.transfer->Ended())
            running.transfer->Start(nullptr);
    m_start->setEnabled(false);
    m_verify->setEnabled(false);
    for (Row& row : m_rows)
        row.check->setEnabled(false);
    m_timer->start(kPaintMs);
    // Painted at once, so a batch in which no transfer could start ends here instead of at the
    // first timer tick.
    Paint();
}

void FleetDialog::Paint() {
    bool allEnded = true;
    for (Running& running : m_transfers) {
        const RadioTransfer& transfer = *running.transfer;
        Row& row = m_rows[running.row];
        // Asked first: once a transfer has ended, its position, state and
        // version read next are its last ones, and this paint is its last.
        const bool ended = transfer.Ended();
        row.progress->setValue(transfer.Position());
        row.state->setText(Translated("Status", transfer.Status().c_str()));
        row.version->setText(Text(transfer.Version()));
        if (!ended) {
            allEnded = false;
            continue;
        }
        // The result is read only after Ended() has returned true.
        const RadioResult& result = transfer.Result();
        row.result->setText(result.ok ? Tr("ok") : TranslatedMessage(result.OneLineMessage()));
    }
    // Left until the loop is over, because EndBatch clears the list the loop walks through.
    if (allEnded)
        EndBatch();
}

void FleetDialog::EndBatch() {
    m_timer->stop();
    // Each transfer is joined before the list, which owns it, is cleared. The rows keep their
    // texts, so the results stay readable until the next start.
    for (Running& running : m_transfers)
        running.transfer->Join();
    m_transfers.clear();
    m_start->setEnabled(true);
    m_verify->setEnabled(true);
    for (Row& row : m_rows)
        row.check->setEnabled(true);
    // Calls the base class directly, as the batch that made reject() wait is over.
    if (m_closeAfterBatch)
        QDialog::reject();
}

// The Close button and Escape both arrive here.
void FleetDialog::reject() {
    if (IsRunning()) {
        m_closeAfterBatch = true; // the window closes once the radios are done
        return;
    }
    QDialog::reject();
}

void FleetDialog::closeEvent(QCloseEvent* event) {
    if (IsRunning()) {
        m_closeAfterBatch = true;
        // Ignoring the event keeps the window open with its timer running, so EndBatch can close
        // it later.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
