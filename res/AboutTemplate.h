// SPDX-License-Identifier: GPL-3.0-or-later
// The About box (template 100).
#pragma once

#include "ui/DialogTemplate.h"

extern const DialogTemplate g_aboutTemplate; // About box
