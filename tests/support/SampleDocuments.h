// SPDX-License-Identifier: GPL-3.0-or-later
// The sample documents the tests share: a new document of a model, a full
// configuration, the VHF radio the link tests talk to.
#pragma once

#include "model/CWQ500Doc.h"

// The document after File>New with the model selected.
CWQ500Doc NewDocument(int model);

// Programs one channel: receive and transmit frequency (MHz) and step.
CChannel& Program(CWQ500Doc& doc, int channel, double rxMhz, double txMhz, int step);

// A full WQ640 configuration on the step grid, with values the image carries:
// every channel, option, modem field, parameter byte and pass-through byte set.
CWQ500Doc FullConfiguration();

// A WQ640 (UHF) with two channels in use: what the link tests write.
CWQ500Doc TwoChannelUhfDocument();

// A WQ610 with channels, scan, GPS and a pass-through block that make a
// varied image.
CWQ500Doc VariedVhfDocument();

// What the simulated radio holds in the link tests: a WQ610 (VHF) with one
// channel, 151.25 MHz both ways.
CWQ500Doc VhfRadioDocument();
