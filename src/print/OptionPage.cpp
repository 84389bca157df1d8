// SPDX-License-Identifier: GPL-3.0-or-later
// Page 2 of the data sheet: the option settings. Every line is a label and a
// value text drawn from one document field; the table below holds them all
// and one loop draws it.
#include "model/FieldMember.h"
#include "print/DataSheet.h"
#include "print/SheetFormat.h"

namespace {

using Doc = Document;
using ValueText = std::string (*)(const Doc& doc);

// Values that add one to a stored position are computed wide so that any
// stored number prints without overflow.
std::string PlusOne(const char* format, int32_t value) {
    // The cast comes before the addition, so 2147483647 prints as 2147483648; adding in int32_t
    // would overflow. The format must hold exactly one %lld to match the long long passed.
    return PrintfText(format, static_cast<long long>(value) + 1);
}
std::string Number(const char* format, int32_t value) {
    // Prints the stored number unchanged; the format needs one %lld here too, because the value is
    // widened in the same way.
    return PrintfText(format, static_cast<long long>(value));
}
std::string OnOff(Flag flag) {
    // Any nonzero flag counts as on, not just 1. The colon belongs to the value text, so the
    // labels in the table carry none.
    return flag != 0 ? ": ON" : ": OFF";
}
std::string EnableDisable(Flag flag) {
    return flag != 0 ? ": Enable" : ": Disable";
}

// Indexed by the stored position, so the order must not change. Entry 0 is NONE and entry i from 1
// up is 16 << i bytes: entry 1 is 32, entry 9 is 8192.
const char* const kBaseBlockTexts[] = {": NONE",      ": 32 BYTE",  ": 64 BYTE",   ": 128 BYTE",
                                       ": 256 BYTE",  ": 512 BYTE", ": 1024 BYTE", ": 2048 BYTE",
                                       ": 4096 BYTE", ": 8192 BYTE"};
// The order follows the numbers StoredNumber gives for m_flowControl, which index this list.
const char* const kFlowControlTexts[] = {": NONE", ": Xon / Xoff", ": RTS / CTS"};
// From 50 ms on the radio's sheet has no space before "ms".
const char* const kTxDelay1Texts[] = {
    ": 5 ms",  ": 10 ms", ": 15 ms", ": 20 ms", ": 25 ms", ": 30 ms", ": 35 ms", ": 40 ms",
    ": 45 ms", ": 50ms",  ": 55ms",  ": 60ms",  ": 65ms",  ": 70ms",  ": 75ms",  ": 80ms"};
// The modem page lists the allowable start-bit errors as "3", "2", "1", "0"
// and stores the position; the sheet prints the count that page shows.
const char* const kStartBitErrorTexts[] = {": 3 BIT", ": 2 BIT", ": 1 BIT", ": 0 BIT"};

std::string ModemTypeText(const Doc& d) {
    if (d.m_gmsk != 0)
        return "** GMSK **";
    if (d.m_ffsk != 0)
        return "** FFSK **";
    if (d.m_afsk != 0)
        return d.m_bell202 == 0 ? "** AFSK  V23 Mode **" : "** AFSK  BELL202 Mode **";
    return "Modem is not selected";
}

struct BaudTexts {
    std::string sBand;
    std::string nBand;
};

// Rules in order, a later one overwriting what an earlier one set; an index
// outside its list sets nothing.
BaudTexts ModemBaudTexts(const Doc& d) {
    BaudTexts baud;
    // With the modem off both texts stay empty, and LayoutOptionPage then draws the two band
    // labels with no value beside them.
    if (d.m_modem == 0)
        return baud;
    // ListText gives an empty text for an index outside its list; skipping it keeps what an
    // earlier rule set. With m_gmsk and m_ffsk both on, m_baudS 1 and m_baudN 5, the N band keeps
    // the 4800 bps of the GMSK rule.
    auto set = [](std::string& target, std::string text) {
        if (!text.empty())
            target = std::move(text);
    };
    if (d.m_gmsk != 0) {
        // Under GMSK m_baudS picks both bands and m_baudN has no effect. m_baudS 1 gives 9600 bps
        // for S and 4800 bps for N; m_baudS 2 sets neither.
        const char* const gmskS[] = {": 4800 bps", ": 9600 bps"};
        const char* const gmskN[] = {": 4800 bps", ": 4800 bps"};
        set(baud.sBand, ListText(gmskS, d.m_baudS));
        set(baud.nBand, ListText(gmskN, d.m_baudS));
    }
    if (d.m_ffsk != 0) {
        // Under FFSK each band has its own index and its own length of list: 2 is 4800 bps for the
        // S band but lies outside the two entries of the N band.
        const char* const ffskS[] = {": 1200 bps", ": 2400 bps", ": 4800 bps"};
        const char* const ffskN[] = {": 1200 bps", ": 2400 bps"};
        set(baud.sBand, ListText(ffskS, d.m_baudS));
        set(baud.nBand, ListText(ffskN, d.m_baudN));
    }
    if (d.m_afsk != 0) {
        // AFSK has one speed, so the stored indexes are ignored. As the last rule it replaces
        // whatever the two before it set.
        baud.sBand = ": 1200 bps";
        baud.nBand = ": 1200 bps";
    }
    return baud;
}

std::string ModeText(const Doc& d) {
    // Test mode hides the stored mode altogether, and its text has no leading colon.
    if (d.m_testMode != 0)
        return "Test Mode Enable";
    // Any stored mode other than Auto prints as Dumb Mode, including a number that is no known
    // mode.
    return d.m_mode == ModemMode::Auto ? ": Auto Mode" : ": Dumb Mode";
}

// One row of the sheet's table. Label and value have separate positions because a value may stand
// between two label lines: the value of "4. TX TONE GENERATION" is at -3050, halfway between that
// label at -2900 and "FOR DATA INPUT" at -3200.
struct OptionLine {
    const char* label; // nullptr: the line is a value alone
    int labelX;
    int labelY;
    // A plain function pointer, so a lambda in the table cannot capture anything; all it needs
    // must come from the document.
    ValueText value; // nullptr: a label alone
    int valueX;
    int valueY;
};

// Value columns of the left and right halves. They must clear the longest label at 120 twips a
// character: "3. INITIALIZING DATA FOR HT" has 27 characters and ends at 500 + 3240 = 3740, and a
// 29-character label on the right ends at 5400 + 3480 = 8880. A longer label would run into its
// value.
constexpr int kLeftValueX = 3800;
constexpr int kRightValueX = 9000;

// Positions alone decide where a text appears; the order of rows only sets the drawing order.
// PageLines joins texts with exactly equal y, so a label, its value and the neighbour in the other
// half need the same y to share a terminal line. A value at a height of its own, such as -3050,
// gets its own line there.
const OptionLine kOptionLines[] = {
    {"====  OPTION DATA  ====", 4000, -900, nullptr, 0, 0},

    {"### RX OPTION ###", 700, -1700, nullptr, 0, 0},
    {nullptr, 0, 0,
     [](const Doc& d) {
         // The busy port flag chooses between two headings, so this row has a value and no label.
         return std::string(d.m_busyPortCheck == 0 ? "** Rssi Level Check **"
                                                   : "** Busy Port Check **");
     },
     500, -2000},
    {"1. POWER SAVE MODE", 500, -2300, [](const Doc& d) { return OnOff(d.m_powerSave); },
     kLeftValueX, -2300},
    {"2. DELAY TIME", 500, -2600,
     [](const Doc& d) {
         // The delay is stored as a position counted from zero: 0 prints ": 1 Sec". With power
         // save off only the unit prints, so the stored number stays hidden but the line keeps its
         // shape.
         return d.m_powerSave != 0 ? PlusOne(": %lld Sec", d.m_powerSaveDelay) : ": Sec";
     },
     kLeftValueX, -2600},
    {"3. POWER SAVE ON TIME", 500, -2900,
     [](const Doc& d) {
         // Unlike the delay above, this number is stored in the printed unit and gets no added
         // one.
         return d.m_powerSave != 0 ? Number(": %lld ms", d.m_powerSaveOn) : ": ms";
     },
     kLeftValueX, -2900},
    {"4. POWER SAVE OFF TIME", 500, -3200,
     [](const Doc& d) {
         return d.m_powerSave != 0 ? Number(": %lld ms", d.m_powerSaveOff) : ": ms";
     },
     kLeftValueX, -3200},

    {"### TX OPTION ###", 5600, -1700, nullptr, 0, 0},
    {"1. TX TIME OUT TIME", 5400, -2000,
     [](const Doc& d) { return Number(": %lld Sec", d.m_txTimeOut); }, kRightValueX, -2000},
    {"2. HANG ON TIME", 5400, -2300,
     [](const Doc& d) { return d.m_hangOn != 0 ? Number(": %lld ms", d.m_hangOnTime) : ": ms"; },
     kRightValueX, -2300},
    {"3. BEEP WHEN HANG ON TIME", 5400, -2600, [](const Doc& d) { return OnOff(d.m_hangBeep); },
     kRightValueX, -2600},
    {"4. TX TONE GENERATION", 5400, -2900,
     [](const Doc& d) { return EnableDisable(d.m_txToneGen); }, kRightValueX, -3050},
    {"FOR DATA INPUT", 5700, -3200, nullptr, 0, 0},
    {"5. BUSY CHANNEL LOCKOUT", 5400, -3500, [](const Doc& d) { return OnOff(d.m_busyLockout); },
     kRightValueX, -3500},
    // Marked idle means something only with the busy channel lockout on.
    {"6. MARKED IDLE", 5400, -3800,
     [](const Doc& d) { return OnOff(d.m_busyLockout != 0 && d.m_markedIdle != 0); }, kRightValueX,
     -3800},
    {"7. TX DELAY", 5400, -4100, [](const Doc& d) { return OnOff(d.m_txDelay); }, kRightValueX,
     -4100},

    {"### SCAN OPTION ###", 700, -4700, nullptr, 0, 0},
    {"1. SCAN DELAY TIME", 500, -5000,
     [](const Doc& d) { return PlusOne(": %lld Sec", d.m_scanDelay); }, kLeftValueX, -5000},
    {"2. SCAN SPEED TIME", 500, -5300,
     [](const Doc& d) { return Number(": %lld ms", d.m_scanSpeed); }, kLeftValueX, -5300},

    {"### GPS OPTION ###", 5600, -4700, nullptr, 0, 0},
    {"1. GPS", 5400, -5000, [](const Doc& d) { return EnableDisable(d.m_gps); }, kRightValueX,
     -5000},
    {"2. TRASMISSION CYCLE", 5400, -5300,
     [](const Doc& d) { return d.m_gps != 0 ? PlusOne(": %lld Hour", d.m_gpsCycle) : ": Hour"; },
     kRightValueX, -5300},
    {"3. DATA TRANSMISSION TIME", 5400, -5600,
     [](const Doc& d) { return d.m_gps != 0 ? Number(": %lld Sec", d.m_gpsTxTime) : ": Sec"; },
     kRightValueX, -5600},
    {"4. DATA DELAY TIME", 5400, -5900,
     [](const Doc& d) { return d.m_gps != 0 ? Number(": %lld Sec", d.m_gpsDelay) : ": Sec"; },
     kRightValueX, -5900},

    {"### MODEM OPTION ###", 700, -6500, nullptr, 0, 0},
    {nullptr, 0, 0, ModemTypeText, 500, -6800},
    {"1. MODEM", 500, -7100, [](const Doc& d) { return EnableDisable(d.m_modem); }, kLeftValueX,
     -7100},
    {"2. MODEM BAUD RATE", 500, -7400, nullptr, 0, 0},
    {"2.1 S BAND", 800, -7700, [](const Doc& d) { return ModemBaudTexts(d).sBand; }, kLeftValueX,
     -7700},
    {"2.2 N BAND", 800, -8000, [](const Doc& d) { return ModemBaudTexts(d).nBand; }, kLeftValueX,
     -8000},

    {"### SYSTEM OPTION 2 ###", 5600, -6500, nullptr, 0, 0},
    {"1. BASE BLOCK SIZE 1", 5400, -6800,
     [](const Doc& d) { return ListText(kBaseBlockTexts, d.m_baseBlock); }, kRightValueX, -6800},
    {"2. PREAMBLE DATA SIZE", 5400, -7100,
     [](const Doc& d) { return SteppedText(d.m_preamble, 16, 16, 8, "BIT"); }, kRightValueX, -7100},
    {"3. WAIT FOR BUSY TIME", 5400, -7400,
     [](const Doc& d) { return SteppedText(d.m_waitBusy, 16, 100, 100, "ms"); }, kRightValueX,
     -7400},
    {"4. FLOW CONTROL", 5400, -7700,
     [](const Doc& d) { return ListText(kFlowControlTexts, StoredNumber(d.m_flowControl)); },
     kRightValueX, -7700},
    {"5. TX DELAY TIME 1", 5400, -8000,
     [](const Doc& d) { return ListText(kTxDelay1Texts, d.m_txDelay1); }, kRightValueX, -8000},
    {"6. TX DELAY TIME 2(TONE ONLY)", 5400, -8300,
     [](const Doc& d) { return SteppedText(d.m_txDelay2, 6, 200, 50, "ms"); }, kRightValueX, -8300},
    {"7. NUMBER OF ALLOWABLE ERRORS", 5400, -8600,
     [](const Doc& d) { return ListText(kStartBitErrorTexts, d.m_startBitErrors); }, kRightValueX,
     -8750},
    {"FOR START BIT", 5700, -8900, nullptr, 0, 0},

    {"### SYSTEM OPTION 1 ###", 700, -9500, nullptr, 0, 0},
    {"1. MODE", 500, -9800, ModeText, kLeftValueX, -9800},
    {"2. TX FORCING MODE", 500, -10100, [](const Doc& d) { return EnableDisable(d.m_txForcing); },
     kLeftValueX, -10100},
    {"3. INITIALIZING DATA FOR HT", 500, -10400,
     [](const Doc& d) { return EnableDisable(d.m_initDataForHt); }, kLeftValueX, -10400},

    {"### SYSTEM OPTION 3 ###", 5600, -9500, nullptr, 0, 0},
    {"1. TX OFF DELAY", 5400, -9800,
     [](const Doc& d) { return Number(": %lld ms", d.m_txOffDelay); }, kRightValueX, -9800},
    {"2. TX ON TIME", 5400, -10100, [](const Doc& d) { return Number(": %lld ms", d.m_txOnDelay); },
     kRightValueX, -10100},
    {"3. RX ON DELAY", 5400, -10400,
     [](const Doc& d) { return Number(": %lld ms", d.m_rxOnDelay); }, kRightValueX, -10400},
};

} // namespace

// Walks the table once and turns each row into up to two texts, the label as it stands and the
// value computed from the document. It keeps no state between calls, so the same document gives
// the same page.
PrintPage LayoutOptionPage(const Document& doc) {
    PrintPage page;
    for (const OptionLine& line : kOptionLines) {
        if (line.label)
            page.texts.push_back({line.labelX, line.labelY, line.label});
        if (line.value) {
            std::string text = line.value(doc);
            // An empty value means a stored index outside its list, or a baud rate that no rule
            // set. It adds no text, and the label, already pushed, stays on the page alone.
            if (!text.empty())
                page.texts.push_back({line.valueX, line.valueY, std::move(text)});
        }
    }
    return page;
}
