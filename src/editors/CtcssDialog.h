// SPDX-License-Identifier: GPL-3.0-or-later
// CTCSS picker (template 139): the 49 tones in a 7 x 7 grid, the eleven
// marked tones on pink; OK ends with the current cell's text ("67.0") as
// the result.
#pragma once

#include "editors/TonePickerDialog.h"

class ChannelDialog;

class CtcssDialog : public TonePickerDialog {
    Q_OBJECT
public:
    // Opens on the channel's tone.
    CtcssDialog(ChannelDialog& editor, double tone);

protected:
    QString CellText(int index) const override;
    void ColourCells() override;
};
