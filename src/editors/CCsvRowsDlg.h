// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a channel list to choose from before File > Import Channel
// List: a check box each, the rows the radio cannot take greyed with their
// reason. The rows that fit are ticked, up to the radio's 16 channels.
#pragma once

#include "model/ChannelCsv.h"

#include <QDialog>
#include <vector>

class QListWidget;

class CCsvRowsDlg : public QDialog {
public:
    CCsvRowsDlg(QWidget* parent, const CsvListCheck& check);
    int DoModal();
    // Per row of the check: ticked.
    std::vector<bool> Chosen() const;

private:
    QListWidget* m_pRows;
};
