// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog, form and page template of the program. Each is a table in its
// own file res/<Window>Template.cpp, with its header naming its controls' ids.
#pragma once

#include "AboutTemplate.h"         // 100
#include "ChannelEditorTemplate.h" // 132
#include "ChannelPageTemplate.h"   // 103
#include "CommTemplate.h"          // 150
#include "ConsoleTemplate.h"       // 146
#include "FormViewTemplate.h"      // 101
#include "MapEditTemplate.h"       // 152
#include "ModemCondTemplate.h"     // 147
#include "ModemPageTemplate.h"     // 105
#include "NoticeTemplate.h"        // 136
#include "SystemPageTemplate.h"    // 104
#include "TonePickerTemplates.h"   // 137, 139
#include "TurnOffTemplate.h"       // 145
#include "TwoToneTemplate.h"       // 138
#include "WarningTemplate.h"       // 134
