// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ProgrammingProtocol.h"

#include "eeprom/Image.h"
#include "eeprom/ImageCompare.h"
#include "link/ProtocolFrames.h"
#include "model/Document.h"
#include "model/NumberFormat.h"

namespace {

constexpr const char kMsgNoRadio[] =
    "  Check your radio power ON or OFF !\n\n Or check your radio connectted to PC !";
constexpr const char kMsgWriteFail[] = "Write Fail!";
constexpr const char kMsgWriteComplete[] = "Write Complete!";
constexpr const char kMsgReadFail[] = "Read Fail!";
constexpr const char kMsgReadFirstFail[] = "Read Fail";
constexpr const char kMsgReadLaterFail[] = "Read 1 Fail!";
constexpr const char kMsgReadComplete[] = "Read Complete!";
constexpr const char kMsgVerifyFail[] = "Verify Fail! %d bytes differ";
constexpr const char kStatusSelect[] = "Select Write / Read button";
constexpr const char kStatusWriteData[] = "Write Data!";
constexpr const char kStatusReadData[] = "Read Data";

// How many differing addresses a failed verify names.
constexpr size_t kVerifyNamedDifferences = 4;

// A block goes out at most this often; a frame is taken at most once more.
constexpr int kMaxSendings = 4;
constexpr int kMaxRetries = 4;

// The last block, number 25, starts at byte 400, but its progress runs on to 447 instead of 415,
// so that a write fills the bar.
constexpr int kLastBlockProgressFirst = 400;
constexpr int kLastBlockProgressLast = 447;

// The high four bits are the major number and the low four the minor one: 0x23 with "%d.%d" gives
// "2.3".
std::string FormatVersion(const char* format, uint8_t version) {
    return PrintfText(format, version >> 4, version & 0x0F);
}

// Shows the wait cursor for as long as a button handler runs.
class WaitCursor {
public:
    explicit WaitCursor(IProtocolObserver& observer) : m_observer(observer) {
        m_observer.SetWaitCursor(true);
    }
    ~WaitCursor() { m_observer.SetWaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    IProtocolObserver& m_observer;
};

} // namespace

// The count is read once at the start, so bytes that arrive during the loop stay queued for the
// next take. The result can be smaller than that count when Get fails, and larger than the number
// of positions held when the capacity is exceeded.
int ReplyBuffer::Take(IRadioLink& link, TakeRule rule) {
    m_bytes.clear();
    const int count = link.GetCount();
    int taken = 0;
    for (; taken < count; ++taken) {
        uint8_t byte = 0;
        if (!link.Get(byte)) {
            break;
        }
        if (taken < m_capacity) {
            // A skipped zero still occupies its position as a missing value: 05 00 07 under
            // NonZeroBytes leaves 07 at position 2, not 1.
            const bool stored = rule == TakeRule::AllBytes || byte != 0;
            m_bytes.push_back(stored ? std::optional<uint8_t>(byte) : std::nullopt);
        }
    }
    return taken;
}

// Any position may be asked for, also a negative one or one past the end. Is() relies on this: a
// missing byte equals no value, so the callers need no length checks.
std::optional<uint8_t> ReplyBuffer::At(int position) const {
    if (position < 0 || position >= static_cast<int>(m_bytes.size())) {
        return std::nullopt;
    }
    return m_bytes[static_cast<size_t>(position)];
}

// The document, the link and the observer are kept as references and must outlive the engine.
ProgrammingProtocol::ProgrammingProtocol(Document& doc, std::function<bool()> isLineOpen,
                                         IRadioLink& link, IProtocolObserver& observer)
    : m_doc(doc), m_isLineOpen(std::move(isLineOpen)), m_link(link), m_observer(observer) {}

// A later message replaces an earlier one in m_lastMessage, so the outcome of a press carries the
// last one reported.
void ProgrammingProtocol::Report(const std::string& text, const std::string& detail) {
    m_lastMessage = text;
    m_observer.Message(text, detail);
}

void ProgrammingProtocol::SetStatus(const std::string& text) {
    m_status = text;
    m_observer.SetStatusText(text);
}

void ProgrammingProtocol::MoveProgress(int first, int last) {
    for (int position = first; position <= last; ++position) {
        m_observer.SetProgressPos(position);
    }
}

void ProgrammingProtocol::HideProgress() {
    m_observer.SetProgressPos(0);
    m_observer.SetProgressVisible(false);
}

// Because a second 0xAA is taken as the doubling, AA AA with nothing after it yields no version
// here, while AA 11 yields 11.
std::optional<uint8_t> ProgrammingProtocol::WriteVersionAt(int position) const {
    // The radio may double the acceptance: AA AA V.
    if (m_reply.Is(position + 1, kHandshakeAccepted)) {
        return m_reply.At(position + 2);
    }
    return m_reply.At(position + 1);
}

bool ProgrammingProtocol::Handshake(const uint8_t* handshake, TakeRule rule) {
    m_observer.SetProgressVisible(true);
    if (!m_isLineOpen()) {
        Report(kMsgPortError);
        return false;
    }
    // Has to come before the handshake is written; afterwards it could discard the radio's answer.
    DiscardQueued(m_link);
    m_link.Write(handshake, kHandshakeSize);
    m_link.Sleep(kHandshakeSleepMs);
    m_rxCount = m_reply.Take(m_link, rule);
    // Zero bytes count as taken even when the rule does not store them, so a reply of nothing but
    // zeros passes here and is turned down later for having no version.
    if (m_rxCount == 0) {
        Report(kMsgNoRadio);
        return false;
    }
    return true;
}

// The first conclusive byte decides: a refusal ahead of an acceptance ends the scan, and one
// behind a complete acceptance is not looked at.
ProgrammingProtocol::HandshakeAnswer
ProgrammingProtocol::ScanHandshakeReply(bool doubledAcceptance) const {
    for (int i = 0; i < m_rxCount; ++i) {
        if (m_reply.Is(i, kHandshakeRefused)) {
            return {true, std::nullopt};
        }
        if (!m_reply.Is(i, kHandshakeAccepted)) {
            continue;
        }
        const std::optional<uint8_t> version =
            doubledAcceptance ? WriteVersionAt(i) : m_reply.At(i + 1);
        // An acceptance whose version byte is missing does not end the scan; a later one may still
        // be complete.
        if (version) {
            return {false, version};
        }
    }
    return {};
}

TransferOutcome ProgrammingProtocol::OnWrite(EepromImage& image) {
    WaitCursor wait(m_observer);
    // Cleared so that the outcome cannot carry the message of an earlier press.
    m_lastMessage.clear();
    const bool written = Write(image);
    return written ? TransferOutcome::Done(m_lastMessage) : TransferOutcome::Failed(m_lastMessage);
}

bool ProgrammingProtocol::Write(EepromImage& image) {
    if (!Handshake(kWriteHandshake, TakeRule::NonZeroBytes)) {
        return false;
    }
    const HandshakeAnswer answer = ScanHandshakeReply(true);
    if (answer.refused) {
        Report(kMsgWriteFail);
        return false;
    }
    bool written = false;
    if (answer.version) {
        const uint8_t version = *answer.version;
        m_observer.SetVersionText(FormatVersion("%d . %d", version));
        // Changes the caller's image before anything is sent, and the change stays even if the
        // write then fails. The verification depends on it, as it compares with what really went
        // out.
        image[kVersionByteIndex] = VersionByte16(version);
        WriteImage(image);
        if (m_verify && !m_quiet) {
            VerifyWrittenImage(image);
        }
        HideProgress();
        // WriteImage or the verification has already shown its message, so the flag is only
        // cleared here. Left set, it would make the next press skip its verification and end as
        // failed.
        if (m_quiet) {
            m_quiet = false;
            return false;
        }
        Report(kMsgWriteComplete);
        written = true;
    } else {
        // Bytes without the radio's answer: left-overs, or a radio that did not answer.
        Report(kMsgNoRadio);
    }
    SetStatus(kStatusSelect);
    return written;
}

// Runs a second handshake, this time for reading, and reuses ReadImage, so m_readImage is
// overwritten while the document stays untouched. Failure is passed to Write through m_quiet
// alone.
void ProgrammingProtocol::VerifyWrittenImage(const EepromImage& written) {
    m_verifyDifferences = 0;
    if (!Handshake(kReadHandshake, TakeRule::AllBytes)) {
        // Handshake has shown the message already; only the failure has to be passed on.
        m_quiet = true;
        return;
    }
    // A read-back the radio does not accept fails the transfer with a message.
    if (!ScanHandshakeReply(false).version) {
        Report(kMsgReadFail);
        m_quiet = true;
        return;
    }
    // Fetches all 28 frames, though only the 26 blocks a write sends are compared: 26 blocks of 16
    // bytes, hence the last offset 415.
    ReadImage();
    if (m_quiet) {
        return;
    }
    // written holds what went out, byte 16 set by the radio's version.
    const std::vector<ByteDifference> differences =
        CompareImages(written, m_readImage, kWriteBlocks * kBlockSize - 1);
    if (differences.empty()) {
        return;
    }
    m_verifyDifferences = static_cast<int>(differences.size());
    Report(PrintfText(kMsgVerifyFail, m_verifyDifferences),
           DescribeDifferences(written, m_readImage, kWriteBlocks * kBlockSize - 1,
                               kVerifyNamedDifferences));
    m_quiet = true;
}

// The block goes out in the order header, data, pause, checksum, trailer, and the checksum covers
// the data only. The reply is left for CheckBlockReply to take.
void ProgrammingProtocol::SendBlock(const EepromImage& image, int block) {
    uint8_t header[kBlockHeaderSize];
    FillBlockHeader(block, header);
    const uint8_t* data = image.Block(block);
    const uint8_t checksum = BlockChecksum(data);
    m_link.Write(header, kBlockHeaderSize);
    m_link.Write(data, kBlockSize);
    m_link.Sleep(kChecksumGapMs);
    m_link.Write(&checksum, 1);
    m_link.Write(kWriteTrailer, sizeof kWriteTrailer);
}

void ProgrammingProtocol::WriteImage(const EepromImage& image) {
    m_retry = 0;
    // A refusal of an earlier write must not fail this one at its first block.
    m_fail = false;
    for (int block = 0; block < kWriteBlocks; ++block) {
        const bool last = block == kWriteBlocks - 1;
        // CheckBlockReply steers this loop through m_retry and m_fail. An acknowledgement sets
        // m_retry to 4, which ends the loop without a failure; a repeat request counts up and
        // sends again while below 4. Two repeat requests and then an acknowledgement give 1, 2, 4:
        // three sendings.
        do {
            if (last) {
                MoveProgress(kLastBlockProgressFirst, kLastBlockProgressLast);
            }
            SendBlock(image, block);
            CheckBlockReply();
        } while (m_retry > 0 && m_retry < kMaxSendings && !m_fail);
        if (m_fail) {
            Report(kMsgWriteFail);
            m_quiet = true;
            return;
        }
        // Needed because an acknowledgement leaves m_retry at 4. Without the reset, a repeat
        // request for the next block would make it 5, miss the test for 4 and let the block pass
        // as written.
        m_retry = 0;
        m_fail = false;
        if (!last) {
            // Moved only once the block is acknowledged: block 2 covers positions 32 to 47.
            MoveProgress(block * kBlockSize, block * kBlockSize + kBlockSize - 1);
        }
    }
}

int32_t ProgrammingProtocol::CheckBlockReply() {
    m_link.Sleep(kBlockReplySleepMs);
    m_rxCount = m_blockReply.Take(m_link, TakeRule::NonZeroBytes);
    // Only the first byte counts; a missing one is an unexpected reply.
    if (m_blockReply.Is(0, kBlockAck)) {
        SetStatus(kStatusWriteData);
        m_retry = kMaxSendings;
    } else if (m_blockReply.Is(0, kBlockRepeat)) {
        // The fourth repeat request for one block is the one that fails the write.
        if (++m_retry == kMaxSendings) {
            m_fail = true;
        }
    } else {
        // Anything else, silence included, fails at once without another sending.
        m_fail = true;
    }
    return m_retry;
}

TransferOutcome ProgrammingProtocol::OnRead(EepromImage& image) {
    WaitCursor wait(m_observer);
    m_lastMessage.clear();
    const bool read = Read(image);
    return read ? TransferOutcome::Done(m_lastMessage) : TransferOutcome::Failed(m_lastMessage);
}

// The caller's image and the document change only in FinishRead, so a read that fails at any
// earlier step leaves both as they were.
bool ProgrammingProtocol::Read(EepromImage& image) {
    if (!Handshake(kReadHandshake, TakeRule::AllBytes)) {
        return false;
    }
    // No doubled form here: AA AA 23 is version 10.10.
    const HandshakeAnswer answer = ScanHandshakeReply(false);
    if (answer.refused) {
        Report(kMsgReadFail);
        return false;
    }
    if (!answer.version) {
        // Bytes without the radio's answer: left-overs, or a radio that did not answer.
        Report(kMsgNoRadio);
        return false;
    }
    SetStatus(kStatusReadData);
    m_observer.SetRadioVersion(*answer.version);
    m_observer.SetVersionText(FormatVersion("%d.%d", *answer.version));
    ReadImage();
    HideProgress();
    // ReadImage has shown the reason already; the flag is cleared for the next press.
    if (m_quiet) {
        m_quiet = false;
        return false;
    }
    FinishRead(image);
    return true;
}

// The completion message goes out before the image is copied, so an observer acting on it still
// finds the old data. ImageRead comes last, when both the image and the document hold the new.
void ProgrammingProtocol::FinishRead(EepromImage& image) {
    Report(kMsgReadComplete);
    SetStatus(kStatusSelect);
    image = m_readImage;
    DecodeImage(image, m_doc);
    m_observer.ImageRead(image);
}

bool ProgrammingProtocol::StoreFrame(int block) {
    uint8_t header[kBlockHeaderSize];
    FillBlockHeader(block, header);
    // Starts at 1 because ReadImage has already checked the lead byte at position 0.
    for (int i = 1; i < kBlockHeaderSize; ++i) {
        if (!m_blockReply.Is(i, header[i])) {
            return false;
        }
    }
    // A short frame stores nothing rather than part of a block.
    for (int j = 0; j < kBlockSize; ++j) {
        if (!m_blockReply.At(kBlockDataOffset + j)) {
            return false;
        }
    }
    // The data is stored before its checksum is compared; when that fails, the repeated frame
    // overwrites the same block.
    for (int j = 0; j < kBlockSize; ++j) {
        m_readImage.Block(block)[j] = *m_blockReply.At(kBlockDataOffset + j);
        m_observer.SetProgressPos(block * kBlockSize + j);
    }
    return true;
}

// Missing bytes count as 0 so that there is a defined checksum to send back even for a short
// frame. Such a frame is still refused, because StoreFrame returned false for it.
uint8_t ProgrammingProtocol::FrameChecksum() const {
    uint8_t data[kBlockSize];
    for (int j = 0; j < kBlockSize; ++j) {
        data[j] = m_blockReply.At(kBlockDataOffset + j).value_or(0);
    }
    return BlockChecksum(data);
}

void ProgrammingProtocol::ReadImage() {
    m_retry = 0;
    // Reset first, so that after a failure FramesRead() shows no blocks of an earlier read.
    m_readImage = EepromImage{};
    for (int block = 0; block < kReadBlocks; ++block) {
        for (;;) {
            m_link.Sleep(kFrameSleepMs);
            m_rxCount = m_blockReply.Take(m_link, TakeRule::AllBytes);
            // A missing or wrong lead byte ends the read at once; only a frame that starts
            // correctly is asked for again.
            if (!m_blockReply.Is(0, kBlockLead)) {
                Report(kMsgReadFail);
                m_quiet = true;
                return;
            }
            // A frame under another block's header is asked for again, like
            // a wrong checksum, so that a read never completes on a block it
            // did not store.
            const bool stored = StoreFrame(block);
            // Also runs for a frame 0 that is about to be refused, so the value can be reported
            // more than once in a read.
            if (block == 0) {
                m_observer.PllIcSeen(static_cast<PllIc>(m_readImage.Field(ImageLayout::kPllIc)));
            }
            const uint8_t checksum = FrameChecksum();
            const uint8_t answer = stored && m_blockReply.Is(kBlockChecksumOffset, checksum)
                                       ? kBlockAck
                                       : kBlockRepeat;
            // The computed checksum goes back with either answer, also when the frame is asked for
            // again.
            const uint8_t reply[2] = {answer, checksum};
            m_link.Write(reply, sizeof reply);
            if (answer == kBlockAck) {
                m_retry = 0;
                break;
            }
            // Four bad takes raise m_retry from 0 to 4, and the fifth ends the read, so a frame is
            // taken five times at most. The repeat request for that fifth take has been sent by
            // then.
            if (m_retry == kMaxRetries) {
                Report(block == 0 ? kMsgReadFirstFail : kMsgReadLaterFail);
                m_quiet = true;
                return;
            }
            ++m_retry;
        }
    }
}
