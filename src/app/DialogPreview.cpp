// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DialogPreview.h"

#include "app/FormView.h"
#include "editors/ChannelDialog.h"
#include "editors/ModemConditionDialog.h"
#include "editors/NoticeDialog.h"
#include "editors/TurnOffDialog.h"
#include "editors/WarningDialog.h"

#include <map>

namespace {
// Maps template numbers to functions that build the dialog. The table is a local static, built at
// its first use, so file-scope DialogPreview objects in other files can register during static
// initialization in whatever order those files are initialized.
std::map<int, DialogFactory>& Factories() {
    static std::map<int, DialogFactory> factories{
        {132, [](FormView& view) { return new ChannelDialog(view); }},
        {134, [](FormView& view) { return new WarningDialog(view); }},
        {136, [](FormView& view) { return new NoticeDialog(view); }},
        {145, [](FormView& view) { return new TurnOffDialog(&view); }},
        {147, [](FormView& view) { return new ModemConditionDialog(view); }},
    };
    return factories;
}
} // namespace

DialogPreview::DialogPreview(int templateId, DialogFactory factory) {
    // A later registration under the same number replaces the earlier one, the listed ones
    // included.
    Factories()[templateId] = std::move(factory);
}

DialogFactory FindDialogPreview(int templateId) {
    auto found = Factories().find(templateId);
    return found == Factories().end() ? DialogFactory() : found->second;
}
