// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DialogPreview.h"

#include "app/CWQ500View.h"
#include "editors/CChannelDlg.h"
#include "editors/CModemCondDlg.h"
#include "editors/CNoticeDlg.h"
#include "editors/CTurnOffDlg.h"
#include "editors/CWarningDlg.h"

#include <map>

namespace {
std::map<int, DialogFactory>& Factories() {
    static std::map<int, DialogFactory> factories{
        {132, [](CWQ500View& view) { return new CChannelDlg(view); }},
        {134, [](CWQ500View& view) { return new CWarningDlg(view); }},
        {136, [](CWQ500View& view) { return new CNoticeDlg(view); }},
        {145, [](CWQ500View& view) { return new CTurnOffDlg(&view); }},
        {147, [](CWQ500View& view) { return new CModemCondDlg(view); }},
    };
    return factories;
}
} // namespace

DialogPreview::DialogPreview(int templateId, DialogFactory factory) {
    Factories()[templateId] = std::move(factory);
}

DialogFactory FindDialogPreview(int templateId) {
    auto found = Factories().find(templateId);
    return found == Factories().end() ? DialogFactory() : found->second;
}
