// SPDX-License-Identifier: GPL-3.0-or-later
// Page 1 of the data sheet: the model line, the headings and one row of cells
// per channel. Layout A (models 0 and 1) has no power column; layout B (every
// other model value) has one and moves the columns to make room.
#include "model/ModelTable.h"
#include "print/DataSheet.h"
#include "print/SheetFormat.h"

namespace {

constexpr int kNotInLayout = -1;

constexpr char kRule[] = "-----------------------------------------------------------------------"
                         "-------------------";
static_assert(sizeof(kRule) - 1 == 90, "a rule is 90 dashes");

struct HeadingText {
    const char* text;
    int xA; // layout A, or kNotInLayout
    int xB; // layout B
    int y;
};

// clang-format off
const HeadingText kHeadings[] = {
    {"=== TPQ-482E PC PROGRAMMER DATA SHEET ===", 3400,  3400,  -600},
    {"* MODEL",                                   400,   400,   -900},
    {"## CHANNEL DATA ##",                        500,   500,   -1400},
    {kRule,                                       250,   250,   -1700},
    {"CH",                                        300,   300,   -1900},
    {"RX_FREQ(Mhz)",                              700,   700,   -1900},
    {"RX_OPTION",                                 3500,  3300,  -1900},
    {"TX_FREQ(Mhz)",                              6000,  5400,  -1900},
    {"TX_OPTION",                                 7800,  7100,  -1900},
    {"SCAN",                                      9500,  8800,  -1900},
    {"WIDTH",                                     10300, 9600,  -1900},
    {"POWER",                                     kNotInLayout, 10300, -1900},
    {kRule,                                       250,   250,   -2100},
};
// clang-format on

constexpr int kModelX = 1300;
constexpr int kModelY = -900;
constexpr int kRowPitch = 700; // channel n sits 700 * n twips further down

// The text of a cell for channel record ch shown as channel n; empty = no text.
using CellText = std::string (*)(const ChannelSettings& ch, int n);

// CTCSS tone or DCS code of an RX or TX option; "NO" for none; empty otherwise.
std::string SignallingText(Signalling option, double ctcss, int32_t dcs) {
    switch (option) {
    case Signalling::None:
        return "NO";
    case Signalling::Ctcss:
        return RealText("%5.1f (CTCSS)", ctcss);
    case Signalling::Dcs:
        return PrintfText("%03d (DCS)", static_cast<int>(dcs));
    default:
        return std::string();
    }
}

bool HasToneA(const ChannelSettings& ch) {
    return ch.m_rxOpt == Signalling::TwoTone &&
           (ch.m_toneGroup == ToneGroup::ToneA || ch.m_toneGroup == ToneGroup::Both);
}
bool HasToneB(const ChannelSettings& ch) {
    return ch.m_rxOpt == Signalling::TwoTone &&
           (ch.m_toneGroup == ToneGroup::ToneB || ch.m_toneGroup == ToneGroup::Both);
}

struct ChannelCell {
    int yBase; // y of channel 0; the row of channel n is kRowPitch * n lower
    int xA;    // layout A, or kNotInLayout
    int xB;    // layout B
    CellText text;
};

// Two-tone lines sit 150 twips above (Tone A) and below (Tone B) the row's
// own line; a Tone B alone closes with ")," as the radio's sheet always did.
const ChannelCell kCells[] = {
    {-1750, 350, 350, [](const ChannelSettings&, int n) { return PrintfText("%d", n); }},
    {-2100, 250, 250, [](const ChannelSettings&, int) { return std::string(kRule); }},
    {-1750, 800, 800,
     [](const ChannelSettings& ch, int) { return RealText("%8.4f", ch.m_rxFreq); }},
    {-1750, 6100, 5500,
     [](const ChannelSettings& ch, int) { return RealText("%8.4f", ch.m_txFreq); }},
    {-1750, 9700, 9000,
     [](const ChannelSettings& ch, int) { return std::string(ch.m_scan != 0 ? "S" : ""); }},
    {-1750, 9600, 8900,
     [](const ChannelSettings& ch, int) { return std::string(ch.m_scan == 0 ? "OFF" : ""); }},
    {-1750, 10500, 9800,
     [](const ChannelSettings& ch, int) { return std::string(ch.m_wide != 0 ? "S" : "N"); }},
    {-1750, kNotInLayout, 10400,
     [](const ChannelSettings& ch, int) {
         return std::string(ch.m_powerHigh != 0 ? "High" : "Low");
     }},
    {-1750, 3700, 3500,
     [](const ChannelSettings& ch, int) {
         return std::string(ch.m_rxOpt == Signalling::None ? "NO" : "");
     }},
    {-1750, 3400, 3300,
     [](const ChannelSettings& ch, int) {
         return ch.m_rxOpt == Signalling::None
                    ? ""
                    : SignallingText(ch.m_rxOpt, ch.m_rxCtcss, ch.m_rxDcs);
     }},
    {-1600, 2500, 2250,
     [](const ChannelSettings& ch, int) {
         return HasToneA(ch) ? RealText("Tone A:%6.1fHz,", ch.m_toneAFreq) : "";
     }},
    {-1600, 4500, 4150,
     [](const ChannelSettings& ch, int) {
         return HasToneA(ch) ? RealText("%6.1fms", ch.m_toneADur) : "";
     }},
    {-1900, 2500, 2250,
     [](const ChannelSettings& ch, int) {
         if (!HasToneB(ch))
             return std::string();
         return RealText(ch.m_toneGroup == ToneGroup::ToneB ? "Tone B:%6.1fHz),"
                                                            : "Tone B:%6.1fHz,",
                         ch.m_toneBFreq);
     }},
    {-1900, 4500, 4150,
     [](const ChannelSettings& ch, int) {
         return HasToneB(ch) ? RealText("%6.1fms", ch.m_toneBDur) : "";
     }},
    {-1750, 7900, 7100,
     [](const ChannelSettings& ch, int) {
         return SignallingText(ch.m_txOpt, ch.m_txCtcss, ch.m_txDcs);
     }},
};

void Add(PrintPage& page, int x, int y, std::string text) {
    if (x != kNotInLayout && !text.empty())
        page.texts.push_back({x, y, std::move(text)});
}

} // namespace

PrintPage LayoutChannelPage(const Document& doc) {
    const bool layoutA = IsFamily(doc.m_model, Family::WQ500);
    PrintPage page;
    const ModelInfo* model = FindModel(doc.m_model);
    Add(page, kModelX, kModelY, model ? model->sheetLabel : "");
    for (const HeadingText& h : kHeadings)
        Add(page, layoutA ? h.xA : h.xB, h.y, h.text);
    for (int n = 1; n <= Document::kChannels; ++n) {
        const ChannelSettings& ch = doc.m_channel[n - 1];
        for (const ChannelCell& cell : kCells)
            Add(page, layoutA ? cell.xA : cell.xB, cell.yBase - kRowPitch * n, cell.text(ch, n));
    }
    return page;
}
