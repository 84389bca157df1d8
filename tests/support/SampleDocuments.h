// SPDX-License-Identifier: GPL-3.0-or-later
// The sample documents the tests share: a new document of a model, a full
// configuration, the VHF radio the link tests talk to, and the documents
// whose shape a test needs, each named after what it shows.
#pragma once

#include "FieldListOutput.h"
#include "model/Document.h"

#include <cstdint>
#include <vector>

// The image the document encodes to, as the bytes a .bin file or a radio
// (the simulator's EEPROM file) holds.
std::vector<uint8_t> EncodedBytes(const Document& doc);

// The document after File>New with the model selected.
Document NewDocument(int model);

// Programs one channel: receive and transmit frequency (MHz) and step.
ChannelSettings& Program(Document& doc, int channel, double rxMhz, double txMhz, ChannelStep step);

// A full WQ640 configuration on the step grid, with values the image carries:
// every channel, option, modem field, parameter byte and pass-through byte set.
Document FullConfiguration();

// A WQ640 (UHF) with two channels in use: what the link tests write.
Document TwoChannelUhfDocument();

// A WQ610 with channels, scan, GPS and a pass-through block that make a
// varied image.
Document VariedVhfDocument();

// What the simulated radio holds in the link tests: a WQ610 (VHF) with one
// channel, 151.25 MHz both ways.
Document VhfRadioDocument();

// A document of the model with channels 1 to 6 in use (scan, width, options
// and tones varied), so that its image carries more than the defaults.
Document ChannelsInUseDocument(int model);

// A WQ610 with one channel for every signalling the channel list can carry,
// every step, duplex direction, width and scan setting, and a two-tone RX.
Document EveryChannelKindDocument();

// A WQ640 configuration with something in every kind of data-sheet cell:
// tones, DCS codes, scan, high power, a two-tone channel, the GMSK modem.
Document DataSheetDocument();

// A WQ610 whose channel 1 receives 162.55 MHz with the CTCSS tone 69.3 Hz:
// numbers with a decimal point in frequency, tone and the channel list.
Document ToneChannelDocument();

// A WQ640 whose fields all differ from what an empty image decodes to, so
// that a field the decoder leaves alone shows.
Document DocumentUnlikeAnEmptyImage();

// A document of the model whose file differs from the defaults where a
// failed load or save would show: channel 1 and a spare value.
Document DocumentUnlikeTheDefaults(int model);
