// SPDX-License-Identifier: GPL-3.0-or-later
// One transfer's entry in the service log, filled in while the transfer runs
// (possibly from another thread than the one that made it) and appended when
// it ends.
#pragma once

#include "model/ModelTable.h"
#include "model/ServiceLog.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

// One transfer's record, timed from construction to Finish.
class TransferRecord {
public:
    // port as the user named it; device its serial/by-id name, else its path.
    TransferRecord(const std::string& operation, const std::string& port, const std::string& device,
                   const std::string& file);

    // The 448 bytes that were written or read, and the model they are for;
    // without them the record's model is "unknown".
    void SetImage(const uint8_t* image, Model model);
    // "1 . 1" or "1.1" as the engine reports it; kept as "1.1".
    void SetRadioVersion(const std::string& text);
    // The transfer's latest message; the record keeps the last one.
    void NoteMessage(const std::string& text, const std::string& detail);
    // Appends the record; false with the reason when the log cannot be
    // written (the transfer's own result stays as it is).
    CoreResult Finish(bool ok);

    const ServiceRecord& Record() const { return m_record; }

private:
    ServiceRecord m_record;
    std::chrono::steady_clock::time_point m_start;
    mutable std::mutex m_mutex;
};
