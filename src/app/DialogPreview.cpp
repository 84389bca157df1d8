// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DialogPreview.h"

#include <map>

namespace {
std::map<int, DialogFactory>& Factories() {
    static std::map<int, DialogFactory> factories;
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
