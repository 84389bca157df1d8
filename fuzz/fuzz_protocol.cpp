// The programming protocol engine against a radio that answers anything:
// one press of WRITE or READ always ends, with one of the protocol's own
// messages or none, within the number of sendings the protocol allows, and
// a completed read leaves a document that is safe downstream.
//
// Input: a first byte (bit 0: READ instead of WRITE; bits 1-2 zero: the
// port was never opened), then the radio's replies as CFuzzRadioLink reads them.
#include "FuzzSupport.h"
#include "eeprom/Image.h"
#include "link/ProgrammingProtocol.h"
#include "model/CWQ500Doc.h"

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

class CProgressCheck : public IProtocolObserver {
public:
    void SetProgressPos(int position) override {
        if (position < 0 || position > kImageSize)
            FuzzFail("progress out of range", std::to_string(position));
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return -1;
    CFuzzMessages messages;
    CWQ500Doc doc;
    EncodeImage(doc);
    const bool read = (data[0] & 1) != 0;
    const int32_t portOpen = (data[0] & 6) != 0 ? 1 : 0;
    CFuzzRadioLink radio(data + 1, size - 1);
    CProgressCheck observer;
    CProgrammingProtocol protocol(doc, portOpen, radio, observer);

    if (read)
        protocol.OnRead();
    else
        protocol.OnWrite();

    if (messages.texts.size() > 1)
        FuzzFail("more than one message for one press", messages.texts[1]);
    for (const std::string& text : messages.texts) {
        if (kProtocolMessages.count(text) == 0)
            FuzzFail("a message the protocol does not have:", text);
    }
    if (radio.m_nWrites > kMostWrites || radio.m_nSleeps > 2 * kMostSleeps)
        FuzzFail("more exchanges than the protocol allows");
    if (doc.m_bQuiet != 0)
        FuzzFail("m_bQuiet left set after the press");

    const bool completed = !messages.texts.empty() && (messages.texts[0] == "Write Complete!" ||
                                                       messages.texts[0] == "Read Complete!");
    if (completed != (doc.m_bWritten != 0 || doc.m_bRead != 0))
        FuzzFail("completion message and document flags disagree");
    if (doc.m_bRead != 0) {
        if (std::memcmp(g_abImage, g_abReadImage, kImageSize) != 0)
            FuzzFail("a completed read did not take the radio's image");
        UseDocumentDownstream(doc);
    }
    return 0;
}
