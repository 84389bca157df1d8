// SPDX-License-Identifier: GPL-3.0-or-later
// What the CTCSS and DCS pickers share: a table shown as a grid in row order,
// the current cell started on (0, 0) whatever the channel holds, moved by
// clicks and keys, and OK writing the current cell's text into the editor.
#pragma once

#include "ui/CTemplateDialog.h"

#include <string>

class CMSFlexGrid;

class CTonePickerDlg : public CTemplateDialog {
    Q_OBJECT
public:
    CMSFlexGrid& Grid() { return *m_pGrid; }

    void OnInitDialog() override;
    void OnOK() override;

protected:
    CTonePickerDlg(const DialogTemplate& tpl, long columnTwips, std::string& result,
                   QWidget* parent);
    // The text of table entry index (row * columns + column).
    virtual QString CellText(int index) const = 0;
    // Backgrounds of single cells, once all texts are written.
    virtual void ColourCells() {}

private:
    CMSFlexGrid* m_pGrid;
    long m_nColumnTwips;
    std::string& m_strResult;
};
