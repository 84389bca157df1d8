// SPDX-License-Identifier: GPL-3.0-or-later
#include "eeprom/FieldMap.h"

#include "eeprom/Image.h"
#include "eeprom/ImageLayout.h"
#include "model/Document.h"

#include <algorithm>
#include <array>

using namespace ImageLayout;

namespace {

// Lists which named value occupies which bits of the image and answers lookups by address.
// BuildMap joins two fixed tables of these rows with spans computed for each channel, tone,
// reserved byte and pass-through byte, then sorts them. ImageFieldMap keeps the result for the
// life of the program, and FieldsAt and FieldNameAt both read from it. Positions come from the
// same ImageLayout constants the encoder uses, so a moved field is followed automatically, but a
// new field needs an entry here too.
struct Row {
    // An absolute image position in kSystemRows, but an offset in the channel block in
    // kChannelRows, where BuildMap adds the base.
    ImageField field;
    const char* name;
};

// clang-format off
const Row kSystemRows[] = {
    {kBusyPortCheck, "m_busyPortCheck"},   {kHangOn, "m_hangOn"},
    {kTxTimeOutOn, "m_txTimeOutOn"},       {kTxDelay, "m_txDelay"},
    {kBusyLockout, "m_busyLockout"},       {kMarkedIdle, "m_markedIdle"},
    {kGpsInByte0, "m_gps"},                {kAnyChannelScanned, "any channel m_scan"},
    {kTxTimeOut, "m_txTimeOut"},
    {kScanDelay, "m_scanDelay"},           {kByte4AlwaysSet, "always 1"},
    {kUhfBand, "UHF model"},                {kGps, "m_gps"},
    {kPllIc, "m_pllIc"},                   {kScanSpeed, "m_scanSpeed"},
    {kPowerSave, "m_powerSave"},           {kPowerSaveDelay, "m_powerSaveDelay"},
    {kPowerSaveOff, "m_powerSaveOff"},     {kPowerSaveOn, "m_powerSaveOn"},
    {kFirstChannel, "first programmed channel"}, {kLastChannel, "last programmed channel"},
    {kTxToneGen, "m_txToneGen"},           {kFactory2, "m_factory[2]"},
    {kFixed12, "fixed 0x23"},
    {kFixed13, "fixed 0x1D (m_factory[3] when read)"},
    {kFactory4, "m_factory[4]"},          {kFactory5, "m_factory[5]"},
    {kFactory0, "m_factory[0] (firmware code when written)"},
    {kHangOnTime, "m_hangOnTime"},
    {kHangBeep, "m_hangBeep"},             {kFactory1, "m_factory[1]"},
    {kGmsk, "m_gmsk"},                     {kTxForcing, "m_txForcing"},
    {kDumbMode, "m_mode"},                 {kModem, "m_modem"},
    {kBaudCode, "baud code (m_baudS, m_baudN)"},
    {kTxOnDelay, "m_txOnDelay"},           {kTxOffDelay, "m_txOffDelay"},
    {kRxOnDelay, "m_rxOnDelay"},           {kGpsDelay, "m_gpsDelay"},
    {kFixed24, "fixed 0x11 (m_factory[6] when read)"},
    {kFixed25, "fixed 0x0F (m_factory[7] when read)"},
    {Byte(kFactory8To11First + 0), "m_factory[8]"},
    {Byte(kFactory8To11First + 1), "m_factory[9]"},
    {Byte(kFactory8To11First + 2), "m_factory[10]"},
    {Byte(kFactory8To11First + 3), "m_factory[11]"},
    {kGpsTxTime, "m_gpsTxTime"},           {kGpsCycle, "m_gpsCycle"},
    {kBaseBlock, "m_baseBlock"},           {kPreamble, "m_preamble"},
    {kWaitBusy, "m_waitBusy"},             {kStartBitErrors, "m_startBitErrors"},
    {kAfsk, "m_afsk"},                     {kBell202, "m_bell202"},
    {kFlowControl, "m_flowControl"},       {kInitDataForHT, "m_initDataForHt"},
    {kUhfModem, "UHF model"},               {kTxDelay1, "m_txDelay1"},
    {kTxDelay2, "m_txDelay2"},             {kFixed180, "fixed 0x40"},
    {kEFamilyOrBaseBlock, "E family or m_baseBlockOn"},
    {kByte181AlwaysSet[0], "always 1"},     {kByte181AlwaysSet[1], "always 1"},
    {kByte181AlwaysSet[2], "always 1"},
    {kSquelchDisabled, "squelch disabled (m_squelch clear)"},
    {kPowerModel, "model 2 to 5"},
    {kFactory12, "m_factory[12]"},        {kVhfMarker, "VHF model (0xFF)"},
    {kFactory13, "m_factory[13]"},
};

// Offsets in a channel block.
const Row kChannelRows[] = {
    {kStepCode, "step code (m_step)"},     {kNarrow, "narrow (m_wide clear)"},
    {kPowerHigh, "m_powerHigh"},           {kRxCounterBHigh, "RX counter B"},
    {kRxCounterBLow, "RX counter B"},       {kRxSwallow, "RX swallow count A"},
    {kRxCode, "RX signalling code"},        {kRxIsDcs, "RX DCS flag"},
    {kRxIsCtcss, "RX CTCSS flag"},          {kBandSegment, "TX band segment"},
    {kBandSegmentEFamily, "TX band segment (E family)"},
    {kTxCounterBHigh, "TX counter B"},      {kTxCounterBLow, "TX counter B"},
    {kTxSwallow, "TX swallow count A"},     {kTxCode, "TX signalling code"},
    {kCheckByte, "check byte"},
};
// clang-format on

const char* const kToneNames[kTones] = {"Tone A", "Tone B"};

// The map describes the layout and not one document, so alternatives are listed side by side: each
// channel gets both band segment fields, whatever the model.
std::vector<FieldSpan> BuildMap() {
    std::vector<FieldSpan> spans;
    // A span lies within one byte, with both bit numbers inclusive.
    auto add = [&spans](ImageField f, const std::string& name) {
        spans.push_back({f.address, f.HighBit(), f.lowBit, name});
    };
    for (const Row& row : kSystemRows)
        add(row.field, row.name);
    for (int i = 0; i < Document::kChannels; ++i) {
        // Labels count from 1 while the index used for addresses counts from 0.
        const std::string channel = "channel " + std::to_string(i + 1) + " ";
        // The same byte and bit arithmetic as in the encoder; the two must stay in step.
        add(Bit(kScanMapFirst + i / 8, i % 8), channel + "m_scan");
        add(Bit(kPresenceMapFirst + i / 8, i % 8), channel + "programmed (m_rxFreq)");
        for (const Row& row : kChannelRows)
            add(row.field.At(ChannelBase(i)), channel + row.name);
        const int block = TwoToneBase(i);
        for (int t = 0; t < kTones; ++t) {
            const ToneLayout& at = kToneLayout[t];
            const std::string tone = channel + kToneNames[t] + " ";
            add(Byte(at.WindowBase(i) + kWindowLonger), tone + "Dlo");
            add(Byte(at.WindowBase(i) + kWindowShorter), tone + "Dhi");
            // The 16-bit counts take two neighbouring bytes. As a span cannot cross bytes, each
            // half gets its own span under the same name.
            for (int half = 0; half < 2; ++half) {
                add(Byte(block + at.periodCount + half), tone + "period count");
                add(Byte(block + at.durationCount + half), tone + "duration count");
            }
            add(at.periods.At(block), tone + "periods P");
            add(at.range.At(block), tone + "range flag");
        }
    }
    // The upper bound is inclusive. Naming these bytes lets a lookup report them as reserved
    // instead of finding nothing.
    for (int address = kReservedFirst; address <= kReservedLast; ++address)
        add(Byte(address), "reserved");
    for (int g = 0; g < kPassThruGroups; ++g)
        for (int k = 0; k < kPassThruGroupSize; ++k)
            add(Byte(kPassThruFirst + kPassThruGroupSize * g + k),
                "m_passThru[" + std::to_string(k) + "][" + std::to_string(g) + "]");
    // Orders by address, then by highest bit first. Spans equal in both keep the order in which
    // they were added, so the labels come out the same on every run.
    std::stable_sort(spans.begin(), spans.end(), [](const FieldSpan& a, const FieldSpan& b) {
        return a.address != b.address ? a.address < b.address : a.highBit > b.highBit;
    });
    return spans;
}

bool InImage(int address) {
    return address >= 0 && address < kImageSize;
}

} // namespace

const std::vector<FieldSpan>& ImageFieldMap() {
    // Built on the first call and then shared; the language guarantees a single initialisation
    // even with several threads. Callers may hold the reference, since the vector never changes
    // afterwards.
    static const std::vector<FieldSpan> map = BuildMap();
    return map;
}

// Scans the whole map and returns copies. No range test is needed, because an address outside the
// image matches no span.
std::vector<FieldSpan> FieldsAt(int address) {
    std::vector<FieldSpan> spans;
    for (const FieldSpan& span : ImageFieldMap())
        if (span.address == address)
            spans.push_back(span);
    return spans;
}

const char* FieldNameAt(int address) {
    // Joining happens once for all addresses. The strings must be static because callers receive
    // pointers into them.
    static const std::array<std::string, kImageSize> names = [] {
        std::array<std::vector<std::string>, kImageSize> distinct;
        for (const FieldSpan& span : ImageFieldMap()) {
            // Indexed without a check, so every span in the map must have an address from 0 to
            // kImageSize - 1.
            std::vector<std::string>& list = distinct[span.address];
            // A value over several fields of one byte is named once.
            if (std::find(list.begin(), list.end(), span.name) == list.end())
                list.push_back(span.name);
        }
        std::array<std::string, kImageSize> joined;
        // Names follow the map's order, so the field in the highest bits comes first. A byte
        // without spans keeps an empty string.
        for (int at = 0; at < kImageSize; ++at)
            for (const std::string& name : distinct[at])
                joined[at] += (joined[at].empty() ? "" : ", ") + name;
        return joined;
    }();
    // The range test must come before the indexing; an address outside the image gets a literal
    // that is just as long-lived as the table.
    return InImage(address) ? names[address].c_str() : "";
}
