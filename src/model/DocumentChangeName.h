// SPDX-License-Identifier: GPL-3.0-or-later
// The name of a change between two snapshots, as the Edit menu shows it
// after "Undo " or "Redo ": "RX frequency of channel 3", "Model",
// "Hang on time", "Channel 3", "Channels", "Options".
#pragma once

#include "model/DocumentSnapshot.h"

#include <string>

// "" when the snapshots are equal.
std::string DescribeChange(const DocumentSnapshot& before, const DocumentSnapshot& after);
