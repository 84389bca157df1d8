// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FieldWords.h"

#include "model/ModelTable.h"
#include "model/NumberFormat.h"

#include <cmath>
#include <iterator>
#include <type_traits>

namespace {
using D = Document;
using C = ChannelSettings;

using F = FieldForm;

// Builds a row with exactly one member column filled. The member's type decides at compile time: a
// double goes into f64 and leaves integer as a null pointer in the variant's first alternative,
// while other types go into integer with f64 null. Text, the WordsOf lookups and WordsOfRow rely
// on that split. A member whose type is not in IntegerMember does not compile here.
template <class Owner, class Member>
constexpr FieldWords<Owner> W(Member Owner::*member, const char* label, const char* key,
                              const char* name, FieldForm form, Shown shown, const char* unit = "",
                              int first = 0, int step = 1, const char* const* texts = nullptr,
                              int count = 0) {
    if constexpr (std::is_same_v<Member, double>)
        return {{}, member, label, key, name, form, shown, unit, first, step, texts, count};
    else
        return {member, nullptr, label, key, name, form, shown, unit, first, step, texts, count};
}
// Takes the number of texts from the array itself, so the bound that Text checks a position
// against cannot drift from the list. The list's index is the stored number, hence first 0 and
// step 1.
template <class Owner, class Member, size_t N>
constexpr FieldWords<Owner> ListOf(Member Owner::*member, const char* label, const char* key,
                                   const char* name, FieldForm form,
                                   const char* const (&texts)[N]) {
    return W(member, label, key, name, form, Shown::List, "", 0, 1, texts, static_cast<int>(N));
}

// The texts of the lists as the pages show their entries.
const char* const kModeTexts[] = {"", "Dumb Mode", "Auto Mode"};
// Position 0 is no block; from 1 on, position p is 16 << p bytes, so 1 shows 32 BYTE and 9 shows
// 8192 BYTE. Entries can only be appended: inserting one would change what the stored numbers
// after it show.
const char* const kBaseBlockTexts[] = {"NONE",      "32 BYTE",  "64 BYTE",   "128 BYTE",
                                       "256 BYTE",  "512 BYTE", "1024 BYTE", "2048 BYTE",
                                       "4096 BYTE", "8192 BYTE"};
// Same order as FlowControl, whose underlying number is the index.
const char* const kFlowControlTexts[] = {"NONE", "Xon / Xoff", "RTS / CTS"};
// Runs downwards: stored 0 shows "3" and stored 3 shows "0", so the stored number is not the count
// of errors shown.
const char* const kStartBitErrorTexts[] = {"3", "2", "1", "0"};
// Indexed by ChannelStep, so the first text is what NotSet shows.
const char* const kStepTexts[] = {"7.5 kHz", "6.25 kHz", "5 kHz", "2.5 kHz"};
const char* const kRxOptionTexts[] = {"None", "CTCSS", "DCS", "Two tone"};
// Shares the Signalling numbering with the RX list but ends one entry earlier. A stored 3 shows
// "Two tone" as an RX option, yet plain "3" as a TX option, because it lies past this list's end.
const char* const kTxOptionTexts[] = {"None", "CTCSS", "DCS"};
// Indexed by ToneGroup: ToneA, ToneB, Both.
const char* const kToneGroupTexts[] = {"Tone A", "Tone B", "Both"};

// Each row: the member, the window's label, the JSON key, the text form's
// name and form, how the window shows it (unit, first, step, list texts).
// clang-format off
const FieldWords<D> kOptionWords[] = {
    W(&D::m_model, "Model", "model", "model", F::Model, Shown::Model),
    W(&D::m_ffsk, "FFSK", "ffsk", "ffsk", F::OnOff, Shown::Flag),
    W(&D::m_gmsk, "GMSK", "gmsk", "gmsk", F::OnOff, Shown::Flag),
    W(&D::m_busyPortCheck, "Busy port check", "busy_port_check", "busy-port-check", F::OnOff, Shown::Flag),
    W(&D::m_busyLockout, "Busy channel lockout", "busy_lockout", "busy-lockout", F::OnOff, Shown::Flag),
    W(&D::m_spare1, "", "", "reserved-real-1", F::Real, Shown::Hidden),
    W(&D::m_spare2, "", "", "reserved-real-2", F::Real, Shown::Hidden),
    W(&D::m_consoleScanCmd, "", "", "console-scan-command", F::Integer, Shown::Hidden),
    W(&D::m_lastTone, "", "", "last-tone", F::Real, Shown::Hidden),
    W(&D::m_lastDcs, "", "", "last-dcs", F::Integer, Shown::Hidden),
    W(&D::m_spare3, "", "", "reserved-3", F::Integer, Shown::Hidden),
    W(&D::m_txTimeOut, "TX time-out time", "tx_time_out", "tx-timeout", F::Integer, Shown::Number, "s"),
    W(&D::m_txTimeOutOn, "TX time-out", "tx_time_out_on", "tx-timeout-on", F::OnOff, Shown::Flag),
    W(&D::m_txDelay, "TX delay", "tx_delay", "tx-delay", F::OnOff, Shown::Flag),
    W(&D::m_markedIdle, "Marked idle", "marked_idle", "marked-idle", F::OnOff, Shown::Flag),
    W(&D::m_scanDelay, "Scan delay time", "scan_delay", "scan-delay", F::Position, Shown::Stepped, "s", 1, 1),
    W(&D::m_scanSpeed, "Scan speed time", "scan_speed", "scan-speed", F::Integer, Shown::Number, "ms"),
    W(&D::m_powerSave, "Power save mode", "power_save", "power-save", F::OnOff, Shown::Flag),
    W(&D::m_powerSaveDelay, "Power save delay time", "power_save_delay", "power-save-delay", F::Position, Shown::Stepped, "s", 1, 1),
    W(&D::m_gpsCycle, "GPS transmission cycle", "gps_cycle", "gps-cycle", F::Position, Shown::Stepped, "h", 1, 1),
    W(&D::m_powerSaveOn, "Power save ON time", "power_save_on", "power-save-on", F::Integer, Shown::Number, "ms"),
    W(&D::m_powerSaveOff, "Power save OFF time", "power_save_off", "power-save-off", F::Integer, Shown::Number, "ms"),
    W(&D::m_hangOn, "Hang on", "hang_on", "hang-on", F::OnOff, Shown::Flag),
    W(&D::m_hangOnTime, "Hang on time", "hang_on_time", "hang-on-time", F::Integer, Shown::Number, "ms"),
    W(&D::m_gps, "GPS", "gps", "gps", F::OnOff, Shown::Flag),
    W(&D::m_gpsTxTime, "GPS data transmission time", "gps_tx_time", "gps-tx-time", F::Integer, Shown::Number, "s"),
    W(&D::m_gpsDelay, "GPS data delay time", "gps_delay", "gps-delay", F::Integer, Shown::Number, "s"),
    W(&D::m_spare4, "", "", "reserved-4", F::Integer, Shown::Hidden),
    W(&D::m_testMode, "Test mode", "test_mode", "test-mode", F::OnOff, Shown::Flag),
    ListOf(&D::m_mode, "Modem mode", "modem_mode", "modem-mode", F::Integer, kModeTexts),
    W(&D::m_txOffDelay, "TX off delay", "tx_off_delay", "tx-off-delay", F::Integer, Shown::Number, "ms"),
    W(&D::m_txOnDelay, "TX on delay", "tx_on_delay", "tx-on-delay", F::Integer, Shown::Number, "ms"),
    W(&D::m_rxOnDelay, "RX on delay", "rx_on_delay", "rx-on-delay", F::Integer, Shown::Number, "ms"),
    W(&D::m_modem, "Modem", "modem", "modem-enable", F::OnOff, Shown::Flag),
    W(&D::m_baudS, "Modem baud rate", "baud_s", "baud-s", F::Integer, Shown::Number),
    W(&D::m_baudN, "Modem baud rate", "baud_n", "baud-n", F::Integer, Shown::Number),
    ListOf(&D::m_baseBlock, "Base block size", "base_block", "base-block", F::Integer, kBaseBlockTexts),
    W(&D::m_preamble, "Preamble data size", "preamble", "preamble", F::Integer, Shown::Stepped, "bit", 16, 8),
    W(&D::m_waitBusy, "Wait for busy time", "wait_busy", "wait-busy", F::Integer, Shown::Stepped, "ms", 100, 100),
    W(&D::m_sizeOpt, "Size option", "size_option", "size-option", F::Integer, Shown::Stepped, "BYTE", 2, 2),
    ListOf(&D::m_flowControl, "Flow control", "flow_control", "flow-control", F::Integer, kFlowControlTexts),
    W(&D::m_txDelay1, "TX delay 1", "tx_delay_1", "tx-delay-1", F::Integer, Shown::Stepped, "ms", 5, 5),
    W(&D::m_txDelay2, "TX delay 2", "tx_delay_2", "tx-delay-2", F::Integer, Shown::Stepped, "ms", 200, 50),
    W(&D::m_txForcing, "TX forcing", "tx_forcing", "tx-forcing", F::OnOff, Shown::Flag),
    W(&D::m_hangBeep, "Hang on beep", "hang_beep", "hang-beep", F::OnOff, Shown::Flag),
    W(&D::m_txToneGen, "TX tone generation", "tx_tone_generation", "tx-tone-gen", F::OnOff, Shown::Flag),
    ListOf(&D::m_startBitErrors, "Start bit errors", "start_bit_errors", "start-bit-errors", F::Integer, kStartBitErrorTexts),
    W(&D::m_squelch, "Squelch", "squelch", "squelch", F::OnOff, Shown::Flag),
    W(&D::m_baseBlockOn, "Base block", "base_block_on", "base-block-on", F::OnOff, Shown::Flag),
    W(&D::m_initDataForHt, "Initial data for HT", "init_data_for_ht", "init-data-for-ht", F::OnOff, Shown::Flag),
    W(&D::m_afsk, "AFSK", "afsk", "afsk", F::OnOff, Shown::Flag),
    W(&D::m_bell202, "Bell 202", "bell_202", "bell202", F::OnOff, Shown::Flag),
};

// The four tone rows share Shown::TwoTone although two are in Hz and two in ms; only the unit
// column tells them apart. ChannelWords hands the rows out in this order, and WordsOf returns the
// first row that names a member, so a second row for the same member would not be found by lookup.
const FieldWords<C> kChannelWords[] = {
    W(&C::m_rxFreq, "RX frequency", "rx_frequency", "rx", F::Real, Shown::Mhz, "MHz"),
    W(&C::m_txFreq, "TX frequency", "tx_frequency", "tx", F::Real, Shown::Mhz, "MHz"),
    W(&C::m_scan, "Scan", "scan", "scan", F::OnOff, Shown::Flag),
    ListOf(&C::m_step, "Step", "step", "step", F::Integer, kStepTexts),
    W(&C::m_wide, "Width", "width", "width", F::WideNarrow, Shown::Width),
    ListOf(&C::m_rxOpt, "RX option", "rx_option", "rx-opt", F::Signalling, kRxOptionTexts),
    ListOf(&C::m_txOpt, "TX option", "tx_option", "tx-opt", F::Signalling, kTxOptionTexts),
    W(&C::m_rxCtcss, "RX CTCSS", "rx_ctcss", "rx-ctcss", F::Real, Shown::Ctcss, "Hz"),
    W(&C::m_txCtcss, "TX CTCSS", "tx_ctcss", "tx-ctcss", F::Real, Shown::Ctcss, "Hz"),
    W(&C::m_rxDcs, "RX DCS", "rx_dcs", "rx-dcs", F::Integer, Shown::Dcs),
    W(&C::m_txDcs, "TX DCS", "tx_dcs", "tx-dcs", F::Integer, Shown::Dcs),
    ListOf(&C::m_toneGroup, "Two-tone group", "tone_group", "tone-group", F::ToneGroup, kToneGroupTexts),
    W(&C::m_toneAFreq, "Tone A frequency", "tone_a_frequency", "tone-a", F::Real, Shown::TwoTone, "Hz"),
    W(&C::m_toneBFreq, "Tone B frequency", "tone_b_frequency", "tone-b", F::Real, Shown::TwoTone, "Hz"),
    W(&C::m_toneADur, "Tone A duration", "tone_a_duration", "tone-a-duration", F::Real, Shown::TwoTone, "ms"),
    W(&C::m_toneBDur, "Tone B duration", "tone_b_duration", "tone-b-duration", F::Real, Shown::TwoTone, "ms"),
    W(&C::m_powerHigh, "Power", "power", "power", F::HighLow, Shown::Power),
};
// clang-format on

std::string IntegerText(int32_t value) {
    return std::to_string(value);
}

// Common path of both ValueText overloads. A row with f64 set is formatted as a double; otherwise
// the member is read as its stored number and Shown picks the wording. The row must name a member,
// since with both columns null there is nothing to read from owner. The unit is left to the
// caller.
template <class Owner> std::string Text(const FieldWords<Owner>& words, const Owner& owner) {
    if (words.f64) {
        const double value = owner.*words.f64;
        // Decimals follow the kind of field: 460.0125 MHz needs four, a CTCSS tone such as 88.5 Hz
        // needs one. The other doubles, tone frequencies, durations and hidden fields, get two.
        const char* format = words.shown == Shown::Mhz     ? "%.4f"
                             : words.shown == Shown::Ctcss ? "%.1f"
                                                           : "%.2f";
        // NaN and infinity are named here because C libraries spell them differently in printf.
        // NaN must also be caught before the size test below, where its comparisons are false.
        if (std::isnan(value))
            return "NaN";
        if (std::isinf(value))
            return value > 0 ? "inf" : "-inf";
        // A value no editor makes (a damaged file) in its shortest form.
        const double size = std::fabs(value);
        // Fixed decimals mislead outside this range: with "%.4f", 0.00001 would read 0.0000 and
        // 1e300 would run to 301 digits before the point. Zero is let through by its own test, and
        // the magnitude is used so that negative values follow the same limits.
        const bool plain = size < 1e9 && (size >= 1e-4 || size == 0);
        return RealText(plain ? format : "%g", value);
    }
    // Flags, enumerations and plain numbers all become an int32_t here, so the cases below work on
    // one type and also meet numbers outside the field's list.
    const int32_t value = StoredValue(words.integer, owner);
    switch (words.shown) {
    case Shown::Flag:
        // Any number but 0 counts as on, so a scan flag stored as 8 and one stored as 1 both read
        // ON. Equal texts therefore do not prove equal stored values; the same holds for width and
        // power.
        return value != 0 ? "ON" : "OFF";
    case Shown::Width:
        return value != 0 ? "Wide" : "Narrow";
    case Shown::Power:
        return value != 0 ? "High" : "Low";
    case Shown::Stepped:
        // TX delay 2 has first 200 and step 50, so position 3 shows 350. The sum is done in 64
        // bits because a file may hold any int32_t: 50 * 2147483647 would overflow 32 bits. The
        // position is not clamped, so -1 for the scan delay shows 0.
        return std::to_string(int64_t{words.first} + int64_t{words.step} * value);
    case Shown::List:
        // The range is tested before texts is indexed, as the stored number may be negative or far
        // past the end. Such a number, or a position whose text is empty, shows as the number
        // itself, so an RX option of 7 reads "7".
        if (value >= 0 && value < words.count && words.texts[value][0] != '\0')
            return words.texts[value];
        return IntegerText(value);
    case Shown::Dcs:
        // The stored number's decimal digits are the code's digits, so no base is converted: 23
        // shows as "023".
        return PrintfText("%03d", value);
    case Shown::Model:
        // The table is asked first, and a number without an entry there shows as digits instead of
        // a name.
        return FindModel(ModelAt(value)) ? ModelTag(ModelAt(value)) : IntegerText(value);
    default:
        // Number and Hidden fields end here, shown as the bare stored number.
        return IntegerText(value);
    }
}
} // namespace

const FieldWords<D>* OptionWords(int& count) {
    // Taken from the array, so an added row is counted by itself. The returned pointer is to a
    // static table: it stays valid for the whole run and is not the caller's to free.
    count = static_cast<int>(std::size(kOptionWords));
    return kOptionWords;
}
const FieldWords<C>* ChannelWords(int& count) {
    count = static_cast<int>(std::size(kChannelWords));
    return kChannelWords;
}

// Variants are equal only when they hold the same member type and the same pointer. The member
// must not be null: rows that hold a double have a null integer column, and a null argument could
// match one of them.
const FieldWords<D>* WordsOf(const IntegerMember<D>& member) {
    return RowNaming(kOptionWords, &FieldWords<D>::integer, member);
}
const FieldWords<D>* WordsOf(double D::*member) {
    // A null pointer would match the first row with an integer member, since those rows keep f64
    // null.
    return RowNaming(kOptionWords, &FieldWords<D>::f64, member);
}
// The owner in the argument's type selects the table, so a channel's member cannot be looked up
// among the document's options by mistake.
const FieldWords<C>* WordsOf(const IntegerMember<C>& member) {
    return RowNaming(kChannelWords, &FieldWords<C>::integer, member);
}
const FieldWords<C>* WordsOf(double C::*member) {
    return RowNaming(kChannelWords, &FieldWords<C>::f64, member);
}

// These two overloads are the way into the Text template, which stays private to this file;
// another owner type would need its own overload and table.
std::string ValueText(const FieldWords<D>& words, const D& doc) {
    return Text(words, doc);
}
std::string ValueText(const FieldWords<C>& words, const C& channel) {
    return Text(words, channel);
}
