// SPDX-License-Identifier: GPL-3.0-or-later
// export --format yaml|json and import --format yaml: the whole
// configuration as text (CmdText.cpp).
#pragma once

#include "CliCommon.h"

#include <string>

int ExportText(const ParsedArgs& parsed, const std::string& format);
int ImportText(const ParsedArgs& parsed);
