// SPDX-License-Identifier: GPL-3.0-or-later
// DecodeImage on any 448 bytes read from a radio, then the encoder and the
// data sheet layout on the decoded document: every value the image can
// carry, in range or not, must be safe downstream. A byte after the image
// picks the model the document had before the read.
#include "FuzzSupport.h"
#include "eeprom/Image.h"
#include "model/Document.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzMessages messages;
    Document doc;
    if (size > static_cast<size_t>(kImageSize)) {
        doc.m_model = ModelAt(data[kImageSize] % 6);
        doc.SetDefaults();
    }
    EepromImage image{};
    std::memcpy(image.data(), data, std::min(size, image.size()));
    DecodeImage(image, doc);
    UseDocumentDownstream(doc);
    return 0;
}
