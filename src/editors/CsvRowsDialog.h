// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a channel list to choose from before File > Import Channel
// List: a check box each, the rows the radio cannot take greyed with their
// reason, each ticked row with the channel it sets or why it cannot be
// imported with the other ticked rows (a channel given twice, past the
// 16th). At the start the rows that fit are ticked, as many as the 16
// channels take. OK is open while the ticked rows can all be imported.
#pragma once

#include "model/ChannelCsv.h"

#include <QDialog>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

class CsvRowsDialog : public QDialog {
public:
    CsvRowsDialog(QWidget* parent, const CsvListCheck& check);
    int DoModal();
    // Per row of the check: ticked.
    std::vector<bool> Chosen() const;

private:
    // The rows' texts, the summary and OK after a tick changed.
    void ShowPlaces();

    const CsvListCheck m_check;
    QListWidget* m_rows;
    QLabel* m_summary;
    QPushButton* m_ok;
};
