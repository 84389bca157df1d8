// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CsvRowsDialog.h"

#include "ui/ModalSeam.h"
#include "ui/Translation.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// Lets the user tick the rows of a checked CSV list and shows at once where each would go.
// FirstChoice sets the starting ticks; after that each changed tick runs ShowPlaces, which hands
// the ticks to PlaceCsvRows and rewrites the texts, the summary and the OK button from its answer.
// List item i, m_check.rows[i] and places[i] stand for the same row, so the items must keep the
// order of the check. The dialog itself imports nothing; Chosen gives the ticks to the caller.
QString Tr(const char* text) {
    return Translated("CsvRowsDialog", text);
}

// "line 3  Location 2  FRS 2  462.587500", then where it goes or why it cannot.
QString RowText(const CsvRowCheck& row, const CsvRowPlace& place) {
    QString text = QString("line %1  Location %2  %3  %4")
                       .arg(row.line)
                       .arg(row.location < 0 ? QString("?") : QString::number(row.location))
                       .arg(QString::fromStdString(row.name))
                       .arg(QString::fromStdString(row.frequency));
    // A row's own fault comes before a clash with other rows, and a clash before the channel. A
    // place with neither reason nor channel adds nothing to the text.
    if (!row.Fits())
        text += "  -  " + QString::fromStdString(row.reason);
    else if (!place.reason.empty())
        text += "  -  not with the other ticked rows: " + QString::fromStdString(place.reason);
    else if (place.channel != 0)
        text += QString("  ->  channel %1").arg(place.channel);
    return text;
}

// The rows that fit, less those that would not fit with the others.
std::vector<bool> FirstChoice(const CsvListCheck& check) {
    std::vector<bool> chosen;
    chosen.reserve(check.rows.size());
    for (const CsvRowCheck& row : check.rows)
        chosen.push_back(row.Fits());
    // All rows that fit by themselves are tried together, and those given a reason lose their
    // tick. Of five rows, one unfit by itself and one clashing with another, three stay ticked.
    const std::vector<CsvRowPlace> places = PlaceCsvRows(check, chosen);
    for (size_t i = 0; i < chosen.size(); ++i)
        chosen[i] = chosen[i] && places[i].reason.empty();
    return chosen;
}
} // namespace

// m_check is the dialog's own copy, so later tick changes do not depend on the caller's check.
CsvRowsDialog::CsvRowsDialog(QWidget* parent, const CsvListCheck& check)
    : QDialog(parent), m_check(check), m_rows(new QListWidget(this)), m_summary(new QLabel(this)) {
    setObjectName("CsvRows");
    setWindowTitle(Tr("Import Channel List"));
    m_rows->setObjectName("Rows");
    m_summary->setObjectName("Summary");
    const std::vector<bool> chosen = FirstChoice(check);
    for (size_t i = 0; i < check.rows.size(); ++i) {
        const CsvRowCheck& row = check.rows[i];
        auto* item = new QListWidgetItem(m_rows);
        item->setCheckState(chosen[i] ? Qt::Checked : Qt::Unchecked);
        // A refused row can be read but not ticked.
        item->setFlags(row.Fits() ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::NoItemFlags);
        item->setToolTip(QString::fromStdString(row.reason));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName("Ok");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("Cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected only after the items have their ticks and m_ok is set; otherwise filling the list
    // would call ShowPlaces too early, with the list half built.
    connect(m_rows, &QListWidget::itemChanged, this, &CsvRowsDialog::ShowPlaces);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(Tr(check.byLocation ? "Each ticked row sets the channel of its Location."
                                       : "The ticked rows fill channels 1, 2, 3 ... in the order "
                                         "of their Locations."),
                   this));
    layout->addWidget(m_rows);
    layout->addWidget(m_summary);
    layout->addWidget(buttons);
    resize(640, 420);
    // The items have no text until this first call, which also sets the summary and the state of
    // OK.
    ShowPlaces();
}

int CsvRowsDialog::DoModal() {
    return ExecModal(*this);
}

// One entry per list row, in list order. A refused row starts unticked and its flags keep the user
// from ticking it, so it comes out false.
std::vector<bool> CsvRowsDialog::Chosen() const {
    std::vector<bool> chosen;
    chosen.reserve(static_cast<size_t>(m_rows->count()));
    for (int i = 0; i < m_rows->count(); ++i)
        chosen.push_back(m_rows->item(i)->checkState() == Qt::Checked);
    return chosen;
}

void CsvRowsDialog::ShowPlaces() {
    const std::vector<CsvRowPlace> places = PlaceCsvRows(m_check, Chosen());
    int channels = 0;
    int refused = 0;
    {
        // Without the block, each setText would emit itemChanged and enter ShowPlaces again from
        // inside this loop. The braces end the block before the summary is written.
        const QSignalBlocker quiet(m_rows); // the texts are no change of a tick
        for (int i = 0; i < m_rows->count(); ++i) {
            const CsvRowPlace& place = places[static_cast<size_t>(i)];
            m_rows->item(i)->setText(RowText(m_check.rows[static_cast<size_t>(i)], place));
            channels += place.channel != 0 ? 1 : 0;
            refused += place.reason.empty() ? 0 : 1;
        }
    }
    // A refusal outweighs the channels already placed: with three rows placed and one refused, the
    // summary asks to untick one and OK stays closed. Singular and plural are whole sentences of
    // their own, so each can be translated as a unit.
    if (refused != 0)
        m_summary->setText(Tr(refused == 1 ? "%1 of the ticked rows cannot be imported with the "
                                             "others: untick it."
                                           : "%1 of the ticked rows cannot be imported with the "
                                             "others: untick them.")
                               .arg(refused));
    else if (channels == 0)
        m_summary->setText(Tr("Tick the rows to import."));
    else
        m_summary->setText(
            Tr(channels == 1 ? "%1 channel will be filled." : "%1 channels will be filled.")
                .arg(channels));
    m_ok->setEnabled(refused == 0 && channels != 0);
}
