// SPDX-License-Identifier: GPL-3.0-or-later
// The channel table page (template 103). Its controls' ids, named for the code and the tests;
// the table uses them too, and each id is the control's objectName.
#pragma once

#include "ui/DialogTemplate.h"

namespace ChannelPageId {
constexpr int GridWithoutPower = 1001; // channel grid of the models without power setting
constexpr int GridWithPower = 1002;    // the same with the Power column
} // namespace ChannelPageId

extern const DialogTemplate g_channelPageTemplate; // channel table page
