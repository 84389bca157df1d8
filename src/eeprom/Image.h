// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion between the configuration document and the radio's
// 448-byte EEPROM image.
#pragma once

#include "eeprom/EepromImage.h"

class Document;

// The image the document makes. Reads the document only.
EepromImage EncodeImage(const Document& doc);

// The document change that goes with an encoding: an m_mode other than
// Dumb Mode becomes Auto Mode, as the image can only say one or the other. A window that encodes
// its document for the radio calls it first.
void SettleModemMode(Document& doc);

// Writes the document from the image. Validates nothing; fields the image
// does not carry keep their values.
void DecodeImage(const EepromImage& image, Document& doc);
