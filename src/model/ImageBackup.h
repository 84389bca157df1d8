// SPDX-License-Identifier: GPL-3.0-or-later
// The safety net of every read: the 448 bytes a radio returned are kept as
// a timestamped image in DataDir()/backups, so that the radio's previous
// contents can always be written back (tpq482e-cli restore).
#pragma once

#include "model/CoreResult.h"
#include "model/ModelTable.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

// DataDir()/backups (not created here).
std::string BackupFolder();

// "2026-12-31T05-30-00_WQ640.bin": the local time of the read and the model
// the image decodes to ("unknown" for an index outside 0..5).
std::string BackupFileName(const std::tm& localTime, Model model);

// Keeps the image read from a radio of that model in the backup folder under
// the current local time; a second read within the same second gets "-2",
// "-3"... before ".bin", and gives its path. A backup that cannot be kept
// comes back as "Cannot save the backup of the radio's image!" with the
// reason, for the caller to show (the read itself stays good).
CoreValue<std::string> KeepReadBackup(const uint8_t* image, size_t size, Model model);
