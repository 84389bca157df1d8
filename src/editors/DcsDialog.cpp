// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CDcsDlg.h"

#include "Templates.h"
#include "editors/CChannelDlg.h"
#include "model/NumberFormat.h"
#include "model/ToneTables.h"

namespace {
constexpr long kColumnTwips = 650;
}

CDcsDlg::CDcsDlg(CChannelDlg& editor, int32_t code)
    : CTonePickerDlg(g_DcsPickerTemplate, kColumnTwips, DcsIndex(code), &editor) {}

QString CDcsDlg::CellText(int index) const {
    return QString::fromStdString(PrintfText("%03d", static_cast<int>(g_anDcsCodes[index])));
}
