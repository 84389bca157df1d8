// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CCsvRowsDlg.h"

#include "model/CWQ500Doc.h"
#include "ui/ModalSeam.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// "line 3  Location 2  FRS 2  462.587500", with the reason of a refused row.
QString RowText(const CsvRowCheck& row) {
    // The location is bound as text because a negative one stands for a row without a usable
    // Location and shows as "?"; the channel name and frequency go in as the check holds them.
    QString text = QString("line %1  Location %2  %3  %4")
                       .arg(row.line)
                       .arg(row.location < 0 ? QString("?") : QString::number(row.location))
                       .arg(QString::fromStdString(row.name))
                       .arg(QString::fromStdString(row.frequency));
    // Only a refused row gets the suffix, so its reason can be read in the list itself and not
    // just in the tooltip.
    if (!row.Fits())
        text += "  -  " + QString::fromStdString(row.reason);
    return text;
}
} // namespace

// Builds one list item per checked row in the order of check.rows. Chosen() relies on that order,
// so no row may be skipped or sorted here.
CCsvRowsDlg::CCsvRowsDlg(QWidget* parent, const CsvListCheck& check)
    : QDialog(parent), m_pRows(new QListWidget(this)) {
    setObjectName("CsvRows");
    setWindowTitle("Import Channel List");
    m_pRows->setObjectName("Rows");
    int ticked = 0;
    for (const CsvRowCheck& row : check.rows) {
        auto* item = new QListWidgetItem(RowText(row), m_pRows);
        // The limit applies to the initial ticks. With 20 fitting rows the first 16 start ticked
        // and the last 4 start unticked, yet those stay tickable because the flags below depend on
        // Fits() alone.
        const bool take = row.Fits() && ticked < CWQ500Doc::kChannels;
        ticked += take ? 1 : 0;
        item->setCheckState(take ? Qt::Checked : Qt::Unchecked);
        // A refused row can be read but not ticked.
        item->setFlags(row.Fits() ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::NoItemFlags);
        item->setToolTip(QString::fromStdString(row.reason));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("Ok");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("Cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    // The caption follows the way the list will be applied, because a tick means a fixed channel
    // in one case and the next free position in the other.
    layout->addWidget(new QLabel(check.byLocation
                                     ? "Each ticked row sets the channel of its Location."
                                     : "The ticked rows fill channels 1, 2, 3 ... in order.",
                                 this));
    layout->addWidget(m_pRows);
    layout->addWidget(buttons);
    resize(560, 420);
}

int CCsvRowsDlg::DoModal() {
    return ExecModal(*this);
}

// Entry i answers for check.rows[i], and refused rows are included as false, so the caller can
// walk both lists with one index.
std::vector<bool> CCsvRowsDlg::Chosen() const {
    std::vector<bool> chosen;
    for (int i = 0; i < m_pRows->count(); ++i)
        chosen.push_back(m_pRows->item(i)->checkState() == Qt::Checked);
    return chosen;
}
