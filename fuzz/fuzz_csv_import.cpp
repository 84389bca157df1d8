// SPDX-License-Identifier: GPL-3.0-or-later
// The channel list importer on any text: it accepts the list or refuses it
// with a line and a reason and leaves the document as it was. An accepted
// list must export again into a list that imports to the same channels, and
// the document it leaves is safe downstream.
//
// Input: a first byte that picks the document's model (mod 6), then the text.
#include "FuzzSupport.h"
#include "model/CWQ500Doc.h"
#include "model/ChannelCsv.h"

#include <cstring>
#include <string>

namespace {
template <class T> bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool SameChannel(const CChannel& a, const CChannel& b) {
    return SameBits(a.m_dRxFreq, b.m_dRxFreq) && SameBits(a.m_dTxFreq, b.m_dTxFreq) &&
           a.m_bScan == b.m_bScan && a.m_nStep == b.m_nStep && a.m_bWide == b.m_bWide &&
           a.m_nRxOpt == b.m_nRxOpt && a.m_nTxOpt == b.m_nTxOpt &&
           SameBits(a.m_dRxCtcss, b.m_dRxCtcss) && SameBits(a.m_dTxCtcss, b.m_dTxCtcss) &&
           a.m_nRxDcs == b.m_nRxDcs && a.m_nTxDcs == b.m_nTxDcs &&
           a.m_nToneGroup == b.m_nToneGroup && SameBits(a.m_dToneAFreq, b.m_dToneAFreq) &&
           SameBits(a.m_dToneADur, b.m_dToneADur) && SameBits(a.m_dToneBFreq, b.m_dToneBFreq) &&
           SameBits(a.m_dToneBDur, b.m_dToneBDur) && a.m_bPowerHigh == b.m_bPowerHigh;
}

bool SameChannels(const CWQ500Doc& a, const CWQ500Doc& b) {
    for (int i = 0; i < CWQ500Doc::kChannels; ++i) {
        if (!SameChannel(a.m_Channel[i], b.m_Channel[i]))
            return false;
    }
    return a.m_nModel == b.m_nModel;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return -1;
    CFuzzMessages messages;
    CWQ500Doc doc;
    doc.m_nModel = ModelAt(data[0] % 6);
    doc.SetDefaults();
    const CWQ500Doc before = doc;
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
    CWQ500Doc again = before;
    CsvRowError againError;
    if (!ImportChannelCsv(exported, again, againError))
        FuzzFail("the exported list is refused:", againError.reason + "\n" + exported);
    if (ExportChannelCsv(again) != exported)
        FuzzFail("the exported list does not import to the same channels", exported);
    UseDocumentDownstream(doc);
    return 0;
}
