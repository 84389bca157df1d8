// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration file's record (.dat) in memory: what a save would write
// and how a load applies it. Undo snapshots and the recovery copy use the
// same bytes, so they hold exactly what a file holds.
#pragma once

#include "model/Document.h"

#include <cstdint>
#include <vector>

// The whole record of the document, kFileSize bytes.
std::vector<uint8_t> ConfigFileBytes(const Document& doc);

// Applies a record as a load does: a short record changes only the fields
// it holds, bytes beyond the record are ignored.
void ApplyConfigFileBytes(Document& doc, const std::vector<uint8_t>& file);
