// SPDX-License-Identifier: GPL-3.0-or-later
// What the CTCSS and DCS pickers share: a table shown as a grid in row order,
// the current cell started on the channel's own tone or code and brought into
// view, moved by clicks and keys, and OK ending with the current cell's text
// as the picker's result, which the editor takes. A channel value that is not in the table starts
// with no current cell, and OK before a cell is chosen keeps the value (it ends as Cancel).
#pragma once

#include "ui/TemplateDialog.h"

#include <string>

class CellGrid;

class TonePickerDialog : public TemplateDialog {
    Q_OBJECT
public:
    CellGrid& Grid() { return *m_grid; }
    // The text of the cell chosen by OK ("67.0", "023"); "" before.
    const std::string& Result() const { return m_result; }

    void OnInitDialog() override;
    void OnOK() override;

protected:
    // startIndex: the table position of the channel's value, or -1.
    TonePickerDialog(const DialogTemplate& tpl, long columnTwips, int startIndex, QWidget* parent);
    // The text of table entry index (row * columns + column).
    virtual QString CellText(int index) const = 0;
    // Backgrounds of single cells, once all texts are written.
    virtual void ColourCells() {}

private:
    CellGrid* m_grid;
    long m_columnTwips;
    int m_startIndex;
    std::string m_result;
};
