// SPDX-License-Identifier: GPL-3.0-or-later
// The squelch and calibration console (template 146); its
// controls' ids are in link/ConsoleIds.h.
#pragma once

#include "link/ConsoleIds.h"
#include "ui/DialogTemplate.h"

extern const DialogTemplate g_consoleTemplate; // squelch and calibration console

static_assert(SquelchDlgId::Close == DlgId::Cancel);
