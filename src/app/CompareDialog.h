// SPDX-License-Identifier: GPL-3.0-or-later
// File > Compare With...: every difference between the document and another
// configuration, a line per differing byte of their images with the fields
// it holds, as `tpq482e-cli diff` lists them. After a READ the list can
// also show the document against the image read from the radio.
#pragma once

#include "eeprom/EepromImage.h"

#include <QDialog>
#include <QString>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;

class CompareDialog : public QDialog {
public:
    // document: the document's image; other: the file's, named fileName;
    // radio: the image of the last READ, if any.
    CompareDialog(QWidget* parent, const EepromImage& document, const QString& fileName,
                  const EepromImage& other, const std::optional<EepromImage>& radio);
    int DoModal();

private:
    // The list for the comparison chosen in the Against list.
    void ShowDifferences();

    EepromImage m_document;
    EepromImage m_other;
    std::optional<EepromImage> m_radio;
    QComboBox* m_against;
    QListWidget* m_differences;
    QLabel* m_summary;
};
