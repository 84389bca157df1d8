// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed lists of the configuration's fields, each entry at the position
// the file, the image and the window's list give it. A file or an image may
// hold any other number; the field keeps it as it is (each enumeration's
// underlying type is the file's i32), and only the code that shows or checks
// a value tells it from the entries.
#pragma once

#include <cstdint>

// A channel's signalling, as the RX and TX option lists place it (the TX
// list has no two tone).
enum class Signalling : int32_t { None, Ctcss, Dcs, TwoTone };

// A channel's step, as the receive frequency fixes it; NotSet for a channel
// that never had one (the radio's 7.5 kHz code).
enum class ChannelStep : int32_t { NotSet, Khz6_25, Khz5, Khz2_5 };

// The tones a two-tone channel listens for.
enum class ToneGroup : int32_t { ToneA, ToneB, Both };
constexpr bool IsToneGroup(ToneGroup group) {
    return group >= ToneGroup::ToneA && group <= ToneGroup::Both;
}

// The modem's mode, as the image's Dumb Mode bit gives it: a document that
// was never given one holds NotSet, which the radio takes as Auto.
enum class ModemMode : int32_t { NotSet, Dumb, Auto };

// The modem's flow control on the serial line.
enum class FlowControl : int32_t { None, XonXoff, RtsCts };
