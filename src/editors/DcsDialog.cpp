// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/DcsDialog.h"

#include "Templates.h"
#include "editors/ChannelDialog.h"
#include "model/NumberFormat.h"
#include "model/ToneTables.h"

namespace {
// Supplies the DCS code texts to TonePickerDialog and the index of the starting code; codes are
// padded to three digits, so 23 reads "023".
constexpr long kColumnTwips = 650;
}

DcsDialog::DcsDialog(ChannelDialog& editor, int32_t code)
    : TonePickerDialog(g_dcsPickerTemplate, kColumnTwips, DcsIndex(code), &editor) {}

QString DcsDialog::CellText(int index) const {
    return QString::fromStdString(PrintfText("%03d", static_cast<int>(g_dcsCodes[index])));
}
