// SPDX-License-Identifier: GPL-3.0-or-later
// The programming protocol engine against a radio that answers anything:
// one press of WRITE or READ always ends, with one of the protocol's own
// messages or none, within the number of sendings the protocol allows, and
// a completed read leaves a document that is safe downstream. Two presses in
// a row on one dialog must not disturb each other.
#include "FuzzSupport.h"
#include "eeprom/Image.h"
#include "link/ProgrammingProtocol.h"
#include "link/ProtocolFrames.h"
#include "model/Document.h"

#include <cstring>
#include <set>
#include <string>

namespace {
const std::set<std::string> kProtocolMessages = {
    "Port Error!",
    "  Check your radio power ON or OFF !\n\n Or check your radio connectted to PC !",
    "Write Fail!",
    "Write Complete!",
    "Read Fail!",
    "Read Fail",
    "Read 1 Fail!",
    "Read Complete!",
};

// A write sends each of 26 blocks at most four times in four writes; a read
// takes each of 28 frames at most five times. The bounds leave room for the
// handshake.
constexpr int kMostWrites = 1 + kWriteBlocks * 4 * 4;
constexpr int kMostSleeps = 1 + kReadBlocks * 5;

class ProgressCheck : public IProtocolObserver {
public:
    void Message(const std::string& text, const std::string& detail) override {
        ShowMessage(text, MsgButtons::Ok, detail);
    }
    void SetProgressPos(int position) override {
        if (position < 0 || position > kImageSize)
            FuzzFail("progress out of range", std::to_string(position));
    }
};
enum class Press { None, Write, Read };

// Checks one press: its messages, its exchanges, the flags and the image.
void PressAndCheck(Press press, ProgrammingProtocol& protocol, Document& doc, EepromImage& image,
                   FuzzRadioLink& radio) {
    FuzzMessages messages;
    EepromImage imageBefore = image;
    const int writesBefore = radio.m_writes;
    const int sleepsBefore = radio.m_sleeps;
    const TransferOutcome outcome =
        press == Press::Read ? protocol.OnRead(image) : protocol.OnWrite(image);

    if (messages.texts.size() > 1)
        FuzzFail("more than one message for one press", messages.texts[1]);
    for (const std::string& text : messages.texts) {
        if (kProtocolMessages.count(text) == 0)
            FuzzFail("a message the protocol does not have:", text);
    }
    if (radio.m_writes - writesBefore > kMostWrites ||
        radio.m_sleeps - sleepsBefore > 2 * kMostSleeps)
        FuzzFail("more exchanges than the protocol allows");
    if (protocol.Quiet())
        FuzzFail("the quiet mark left set after the press");

    const bool completed = !messages.texts.empty() && (messages.texts[0] == "Write Complete!" ||
                                                       messages.texts[0] == "Read Complete!");
    if (completed != outcome.IsDone())
        FuzzFail("completion message and the engine's outcome disagree");
    if (outcome.Message() != (messages.texts.empty() ? "" : messages.texts[0]))
        FuzzFail("the outcome's message is not the press's");
    if (outcome.IsDone() && press == Press::Read) {
        if (image != protocol.FramesRead())
            FuzzFail("a completed read did not take the radio's image");
        UseDocumentDownstream(doc);
        return;
    }
    // Otherwise the image keeps every byte but the version byte a write sets.
    imageBefore[kVersionByteIndex] = image[kVersionByteIndex];
    if (image != imageBefore)
        FuzzFail("a press that read nothing changed the image");
}
} // namespace

// Input: a first byte (bit 0: READ instead of WRITE; bits 1-2 zero: the port
// was never opened; bits 3-4: a second press on the same dialog, 1 WRITE,
// 2 or 3 READ), then the radio's replies for both presses.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return -1;
    Document doc;
    EepromImage image = EncodeImage(doc);
    const Press first = (data[0] & 1) != 0 ? Press::Read : Press::Write;
    const bool portOpen = (data[0] & 6) != 0;
    const int secondBits = (data[0] >> 3) & 3;
    const Press second = secondBits == 0   ? Press::None
                         : secondBits == 1 ? Press::Write
                                           : Press::Read;
    FuzzRadioLink radio(data + 1, size - 1);
    ProgressCheck observer;
    ProgrammingProtocol protocol(
        doc, [portOpen] { return portOpen; }, radio, observer);

    PressAndCheck(first, protocol, doc, image, radio);
    if (second != Press::None)
        PressAndCheck(second, protocol, doc, image, radio);
    return 0;
}
