// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/TransferRecord.h"

#include "eeprom/EepromImage.h"
#include "model/ModelTable.h"
#include "model/Sha256.h"

#include <algorithm>
#include <ctime>

// Fills one service-log entry in steps: the constructor stores what is known at the start, the
// setters overwrite their fields under m_mutex, and Finish adds the result and passes the entry
// on. Wall-clock time dates the entry, while steady_clock measures it, so a clock change leaves
// the duration right. Values set after Finish miss the appended entry.
TransferRecord::TransferRecord(const std::string& operation, const std::string& port,
                               const std::string& device, const std::string& file)
    : m_start(std::chrono::steady_clock::now()) {
    m_record.time = IsoLocalTime(std::time(nullptr));
    m_record.operation = operation;
    m_record.port = port;
    m_record.device = device;
    m_record.file = file;
    // Until an image is known (a port that never opened, a read that did not complete).
    m_record.model = ModelTag(static_cast<Model>(-1));
}

// image must hold at least kImageSize bytes, as the hash reads that many.
void TransferRecord::SetImage(const uint8_t* image, Model model) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_record.imageSha256 = Sha256Hex(image, kImageSize);
    m_record.model = ModelTag(model);
}

void TransferRecord::SetRadioVersion(const std::string& text) {
    std::string version = text;
    version.erase(std::remove(version.begin(), version.end(), ' '), version.end());
    std::lock_guard<std::mutex> lock(m_mutex);
    m_record.radioVersion = version;
}

void TransferRecord::NoteMessage(const std::string& text, const std::string& detail) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_record.message = detail.empty() ? text : text + ": " + detail;
}

CoreResult TransferRecord::Finish(bool ok) {
    // Held through the append, so no setter changes the record while it is written.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_record.ok = ok;
    m_record.durationMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now() - m_start)
                              .count();
    return AppendServiceRecord(m_record);
}
