// SPDX-License-Identifier: GPL-3.0-or-later
// DCS picker (template 137): the 104 codes in an 8 x 13 grid; OK ends with
// the current cell's three digits ("023") as the result.
#pragma once

#include "editors/TonePickerDialog.h"

#include <cstdint>

class ChannelDialog;

class DcsDialog : public TonePickerDialog {
    Q_OBJECT
public:
    // Opens on the channel's code.
    DcsDialog(ChannelDialog& editor, int32_t code);

protected:
    QString CellText(int index) const override;
};
