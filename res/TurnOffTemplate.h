// SPDX-License-Identifier: GPL-3.0-or-later
// Asks to switch the radio off and on again (template 145).
#pragma once

#include "ui/DialogTemplate.h"

extern const DialogTemplate g_turnOffTemplate; // turn the radio off and on
