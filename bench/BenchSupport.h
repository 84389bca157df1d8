// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the benchmarks: a scratch folder and a configuration in full use.
#pragma once

#include "model/Document.h"

#include <cstdlib>
#include <filesystem>
#include <string>

class TempFolder {
public:
    TempFolder() {
        std::string templ = std::filesystem::temp_directory_path().string() + "/tpqbench.XXXXXX";
        if (!mkdtemp(templ.data()))
            std::abort();
        m_path = templ;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Every channel in use, so the file holds no run of defaults.
inline void FillConfiguration(Document& doc) {
    doc.m_model = Model::WQ640;
    doc.SetDefaults();
    for (int i = 0; i < Document::kChannels; ++i) {
        ChannelSettings& ch = doc.m_channel[i];
        ch.m_rxFreq = 450.0125 + 0.5 * i;
        ch.m_txFreq = ch.m_rxFreq + 5.0;
        ch.m_step = ChannelStep::Khz6_25;
        ch.m_rxOpt = static_cast<Signalling>(i % 4);
        ch.m_txOpt = static_cast<Signalling>(i % 3);
        ch.m_toneAFreq = 500.0 + i;
        ch.m_toneBFreq = 700.0 + i;
    }
}
