// SPDX-License-Identifier: GPL-3.0-or-later
// The channel list importer on any text: it accepts the list or refuses it
// with a line and a reason and leaves the document as it was. An accepted
// list must export again into a list that imports to the same channels, and
// the document it leaves is safe downstream.
//
// Input: a first byte that picks the document's model (mod 6), then the text.
#include "FuzzSupport.h"
#include "model/ChannelCsv.h"
#include "model/Document.h"

#include <cstring>
#include <string>

namespace {
template <class T> bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool SameChannel(const ChannelSettings& a, const ChannelSettings& b) {
    return SameBits(a.m_rxFreq, b.m_rxFreq) && SameBits(a.m_txFreq, b.m_txFreq) &&
           a.m_scan == b.m_scan && a.m_step == b.m_step && a.m_wide == b.m_wide &&
           a.m_rxOpt == b.m_rxOpt && a.m_txOpt == b.m_txOpt && SameBits(a.m_rxCtcss, b.m_rxCtcss) &&
           SameBits(a.m_txCtcss, b.m_txCtcss) && a.m_rxDcs == b.m_rxDcs && a.m_txDcs == b.m_txDcs &&
           a.m_toneGroup == b.m_toneGroup && SameBits(a.m_toneAFreq, b.m_toneAFreq) &&
           SameBits(a.m_toneADur, b.m_toneADur) && SameBits(a.m_toneBFreq, b.m_toneBFreq) &&
           SameBits(a.m_toneBDur, b.m_toneBDur) && a.m_powerHigh == b.m_powerHigh;
}

bool SameChannels(const Document& a, const Document& b) {
    for (int i = 0; i < Document::kChannels; ++i) {
        if (!SameChannel(a.m_channel[i], b.m_channel[i]))
            return false;
    }
    return a.m_model == b.m_model;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return -1;
    FuzzMessages messages;
    Document doc;
    doc.m_model = ModelAt(data[0] % 6);
    doc.SetDefaults();
    const Document before = doc;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    CsvRowError error;
    if (!ImportChannelCsv(text, doc, error)) {
        if (!SameChannels(doc, before))
            FuzzFail("a refused list changed the document");
        if (error.reason.empty() || error.line < 1)
            FuzzFail("a refusal without its line and reason");
        return 0;
    }

    const std::string exported = ExportChannelCsv(doc);
    Document again = before;
    CsvRowError againError;
    if (!ImportChannelCsv(exported, again, againError))
        FuzzFail("the exported list is refused:", againError.reason + "\n" + exported);
    if (ExportChannelCsv(again) != exported)
        FuzzFail("the exported list does not import to the same channels", exported);
    UseDocumentDownstream(doc);
    return 0;
}
