// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FieldWords.h"

#include "model/ModelTable.h"
#include "model/NumberFormat.h"

#include <cmath>
#include <iterator>

namespace {
using D = CWQ500Doc;
using C = CChannel;

// The member pointer of words that holds a Member of Owner.
template <class Member, class Owner, class Words> constexpr auto& SlotOf(Words& words) {
    if constexpr (std::is_same_v<Member, double>)
        return words.f64;
    else if constexpr (std::is_same_v<Member, Model>)
        return words.model;
    else if constexpr (std::is_same_v<Member, Flag>)
        return words.flag;
    else if constexpr (std::is_same_v<Member, Signalling>)
        return words.signalling;
    else
        return words.i32;
}

template <class Owner, class Member>
constexpr FieldWords<Owner> W(Member Owner::*member, const char* label, const char* key,
                              Shown shown, const char* unit = "", int first = 0, int step = 1,
                              const char* const* texts = nullptr, int count = 0) {
    FieldWords<Owner> words{nullptr, nullptr, nullptr, nullptr, nullptr, label, key,
                            shown,   unit,    first,   step,    texts,   count};
    SlotOf<Member, Owner>(words) = member;
    return words;
}
template <class Owner, class Member, size_t N>
constexpr FieldWords<Owner> ListOf(Member Owner::*member, const char* label, const char* key,
                                   const char* const (&texts)[N]) {
    return W(member, label, key, Shown::List, "", 0, 1, texts, static_cast<int>(N));
}

// The texts of the lists as the pages show their entries.
const char* const kModeTexts[] = {"", "Dumb Mode", "Auto Mode"};
const char* const kBaseBlockTexts[] = {"NONE",      "32 BYTE",  "64 BYTE",   "128 BYTE",
                                       "256 BYTE",  "512 BYTE", "1024 BYTE", "2048 BYTE",
                                       "4096 BYTE", "8192 BYTE"};
const char* const kFlowControlTexts[] = {"NONE", "Xon / Xoff", "RTS / CTS"};
const char* const kStartBitErrorTexts[] = {"3", "2", "1", "0"};
const char* const kStepTexts[] = {"7.5 kHz", "6.25 kHz", "5 kHz", "2.5 kHz"};
const char* const kRxOptionTexts[] = {"None", "CTCSS", "DCS", "Two tone"};
const char* const kTxOptionTexts[] = {"None", "CTCSS", "DCS"};
const char* const kToneGroupTexts[] = {"Tone A", "Tone B", "Both"};

const FieldWords<D> kOptionWords[] = {
    W(&D::m_nModel, "Model", "model", Shown::Model),
    W(&D::m_bFFSK, "FFSK", "ffsk", Shown::Flag),
    W(&D::m_bGMSK, "GMSK", "gmsk", Shown::Flag),
    W(&D::m_bBusyPortCheck, "Busy port check", "busy_port_check", Shown::Flag),
    W(&D::m_bBusyLockout, "Busy channel lockout", "busy_lockout", Shown::Flag),
    W(&D::m_dSpare1, "", "", Shown::Hidden),
    W(&D::m_dSpare2, "", "", Shown::Hidden),
    W(&D::m_nConsoleScanCmd, "", "", Shown::Hidden),
    W(&D::m_dLastTone, "", "", Shown::Hidden),
    W(&D::m_nLastDcs, "", "", Shown::Hidden),
    W(&D::m_nSpare3, "", "", Shown::Hidden),
    W(&D::m_nTxTimeOut, "TX time-out time", "tx_time_out", Shown::Number, "s"),
    W(&D::m_bTxTimeOutOn, "TX time-out", "tx_time_out_on", Shown::Flag),
    W(&D::m_bTxDelay, "TX delay", "tx_delay", Shown::Flag),
    W(&D::m_bMarkedIdle, "Marked idle", "marked_idle", Shown::Flag),
    W(&D::m_nScanDelay, "Scan delay time", "scan_delay", Shown::Stepped, "s", 1, 1),
    W(&D::m_nScanSpeed, "Scan speed time", "scan_speed", Shown::Number, "ms"),
    W(&D::m_bPowerSave, "Power save mode", "power_save", Shown::Flag),
    W(&D::m_nPowerSaveDelay, "Power save delay time", "power_save_delay", Shown::Stepped, "s", 1,
      1),
    W(&D::m_nGpsCycle, "GPS transmission cycle", "gps_cycle", Shown::Stepped, "h", 1, 1),
    W(&D::m_nPowerSaveOn, "Power save ON time", "power_save_on", Shown::Number, "ms"),
    W(&D::m_nPowerSaveOff, "Power save OFF time", "power_save_off", Shown::Number, "ms"),
    W(&D::m_bHangOn, "Hang on", "hang_on", Shown::Flag),
    W(&D::m_nHangOnTime, "Hang on time", "hang_on_time", Shown::Number, "ms"),
    W(&D::m_bGps, "GPS", "gps", Shown::Flag),
    W(&D::m_nGpsTxTime, "GPS data transmission time", "gps_tx_time", Shown::Number, "s"),
    W(&D::m_nGpsDelay, "GPS data delay time", "gps_delay", Shown::Number, "s"),
    W(&D::m_nSpare4, "", "", Shown::Hidden),
    W(&D::m_bTestMode, "Test mode", "test_mode", Shown::Flag),
    ListOf(&D::m_nMode, "Modem mode", "modem_mode", kModeTexts),
    W(&D::m_nTxOffDelay, "TX off delay", "tx_off_delay", Shown::Number, "ms"),
    W(&D::m_nTxOnDelay, "TX on delay", "tx_on_delay", Shown::Number, "ms"),
    W(&D::m_nRxOnDelay, "RX on delay", "rx_on_delay", Shown::Number, "ms"),
    W(&D::m_bModem, "Modem", "modem", Shown::Flag),
    W(&D::m_nBaudS, "Modem baud rate", "baud_s", Shown::Number),
    W(&D::m_nBaudN, "Modem baud rate", "baud_n", Shown::Number),
    ListOf(&D::m_nBaseBlock, "Base block size", "base_block", kBaseBlockTexts),
    W(&D::m_nPreamble, "Preamble data size", "preamble", Shown::Stepped, "bit", 16, 8),
    W(&D::m_nWaitBusy, "Wait for busy time", "wait_busy", Shown::Stepped, "ms", 100, 100),
    W(&D::m_nSizeOpt, "Size option", "size_option", Shown::Stepped, "BYTE", 2, 2),
    ListOf(&D::m_nFlowControl, "Flow control", "flow_control", kFlowControlTexts),
    W(&D::m_nTxDelay1, "TX delay 1", "tx_delay_1", Shown::Stepped, "ms", 5, 5),
    W(&D::m_nTxDelay2, "TX delay 2", "tx_delay_2", Shown::Stepped, "ms", 200, 50),
    W(&D::m_bTxForcing, "TX forcing", "tx_forcing", Shown::Flag),
    W(&D::m_bHangBeep, "Hang on beep", "hang_beep", Shown::Flag),
    W(&D::m_bTxToneGen, "TX tone generation", "tx_tone_generation", Shown::Flag),
    ListOf(&D::m_nStartBitErrors, "Start bit errors", "start_bit_errors", kStartBitErrorTexts),
    W(&D::m_bSquelch, "Squelch", "squelch", Shown::Flag),
    W(&D::m_bBaseBlockOn, "Base block", "base_block_on", Shown::Flag),
    W(&D::m_bInitDataForHT, "Initial data for HT", "init_data_for_ht", Shown::Flag),
    W(&D::m_bAFSK, "AFSK", "afsk", Shown::Flag),
    W(&D::m_bBell202, "Bell 202", "bell_202", Shown::Flag),
};

const FieldWords<C> kChannelWords[] = {
    W(&C::m_dRxFreq, "RX frequency", "rx_frequency", Shown::Mhz, "MHz"),
    W(&C::m_dTxFreq, "TX frequency", "tx_frequency", Shown::Mhz, "MHz"),
    W(&C::m_bScan, "Scan", "scan", Shown::Flag),
    ListOf(&C::m_nStep, "Step", "step", kStepTexts),
    W(&C::m_bWide, "Width", "width", Shown::Width),
    ListOf(&C::m_nRxOpt, "RX option", "rx_option", kRxOptionTexts),
    ListOf(&C::m_nTxOpt, "TX option", "tx_option", kTxOptionTexts),
    W(&C::m_dRxCtcss, "RX CTCSS", "rx_ctcss", Shown::Ctcss, "Hz"),
    W(&C::m_dTxCtcss, "TX CTCSS", "tx_ctcss", Shown::Ctcss, "Hz"),
    W(&C::m_nRxDcs, "RX DCS", "rx_dcs", Shown::Dcs),
    W(&C::m_nTxDcs, "TX DCS", "tx_dcs", Shown::Dcs),
    ListOf(&C::m_nToneGroup, "Two-tone group", "tone_group", kToneGroupTexts),
    W(&C::m_dToneAFreq, "Tone A frequency", "tone_a_frequency", Shown::TwoTone, "Hz"),
    W(&C::m_dToneBFreq, "Tone B frequency", "tone_b_frequency", Shown::TwoTone, "Hz"),
    W(&C::m_dToneADur, "Tone A duration", "tone_a_duration", Shown::TwoTone, "ms"),
    W(&C::m_dToneBDur, "Tone B duration", "tone_b_duration", Shown::TwoTone, "ms"),
    W(&C::m_bPowerHigh, "Power", "power", Shown::Power),
};

template <class Owner, class Member, size_t N>
const FieldWords<Owner>* Find(const FieldWords<Owner> (&table)[N], Member Owner::*member) {
    for (const FieldWords<Owner>& words : table) {
        if (SlotOf<Member, Owner>(words) == member)
            return &words;
    }
    return nullptr;
}

std::string IntegerText(int32_t value) {
    return std::to_string(value);
}

template <class Owner> std::string Text(const FieldWords<Owner>& words, const Owner& owner) {
    if (words.f64) {
        const double value = owner.*words.f64;
        const char* format = words.shown == Shown::Mhz     ? "%.4f"
                             : words.shown == Shown::Ctcss ? "%.1f"
                                                           : "%.2f";
        if (std::isnan(value))
            return "NaN";
        if (std::isinf(value))
            return value > 0 ? "inf" : "-inf";
        // A value no editor makes (a damaged file) in its shortest form.
        const double size = std::fabs(value);
        const bool plain = size < 1e9 && (size >= 1e-4 || size == 0);
        return RealText(plain ? format : "%g", value);
    }
    const int32_t value = IntegerValue(words, owner);
    switch (words.shown) {
    case Shown::Flag:
        return value != 0 ? "ON" : "OFF";
    case Shown::Width:
        return value != 0 ? "Wide" : "Narrow";
    case Shown::Power:
        return value != 0 ? "High" : "Low";
    case Shown::Stepped:
        return std::to_string(int64_t{words.first} + int64_t{words.step} * value);
    case Shown::List:
        if (value >= 0 && value < words.count && words.texts[value][0] != '\0')
            return words.texts[value];
        return IntegerText(value);
    case Shown::Dcs:
        return PrintfText("%03d", value);
    case Shown::Model:
        return FindModel(ModelAt(value)) ? ModelTag(ModelAt(value)) : IntegerText(value);
    default:
        return IntegerText(value);
    }
}
} // namespace

const FieldWords<D>* OptionWords(int& count) {
    count = static_cast<int>(std::size(kOptionWords));
    return kOptionWords;
}
const FieldWords<C>* ChannelWords(int& count) {
    count = static_cast<int>(std::size(kChannelWords));
    return kChannelWords;
}

const FieldWords<D>* WordsOf(int32_t D::*member) {
    return Find(kOptionWords, member);
}
const FieldWords<D>* WordsOf(Flag D::*member) {
    return Find(kOptionWords, member);
}
const FieldWords<D>* WordsOf(Model D::*member) {
    return Find(kOptionWords, member);
}
const FieldWords<D>* WordsOf(double D::*member) {
    return Find(kOptionWords, member);
}
const FieldWords<C>* WordsOf(int32_t C::*member) {
    return Find(kChannelWords, member);
}
const FieldWords<C>* WordsOf(Signalling C::*member) {
    return Find(kChannelWords, member);
}
const FieldWords<C>* WordsOf(Flag C::*member) {
    return Find(kChannelWords, member);
}
const FieldWords<C>* WordsOf(double C::*member) {
    return Find(kChannelWords, member);
}

std::string ValueText(const FieldWords<D>& words, const D& doc) {
    return Text(words, doc);
}
std::string ValueText(const FieldWords<C>& words, const C& channel) {
    return Text(words, channel);
}
