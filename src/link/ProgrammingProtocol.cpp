// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ProgrammingProtocol.h"

#include "eeprom/Image.h"
#include "eeprom/ImageCompare.h"
#include "link/ProtocolFrames.h"
#include "model/CWQ500Doc.h"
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

constexpr int kLastBlockProgressFirst = 400;
constexpr int kLastBlockProgressLast = 447;

std::string FormatVersion(const char* format, uint8_t version) {
    return PrintfText(format, version >> 4, version & 0x0F);
}

// Shows the wait cursor for as long as a button handler runs.
class CWaitCursor {
public:
    explicit CWaitCursor(IProtocolObserver& observer) : m_observer(observer) {
        m_observer.SetWaitCursor(true);
    }
    ~CWaitCursor() { m_observer.SetWaitCursor(false); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    IProtocolObserver& m_observer;
};

} // namespace

int CReplyBuffer::Take(IRadioLink& link, TakeRule rule) {
    m_abBytes.clear();
    const int count = link.GetCount();
    int taken = 0;
    for (; taken < count; ++taken) {
        uint8_t byte = 0;
        if (!link.Get(byte)) {
            break;
        }
        if (taken < m_nCapacity) {
            const bool stored = rule == TakeRule::AllBytes || byte != 0;
            m_abBytes.push_back(stored ? std::optional<uint8_t>(byte) : std::nullopt);
        }
    }
    return taken;
}

std::optional<uint8_t> CReplyBuffer::At(int position) const {
    if (position < 0 || position >= static_cast<int>(m_abBytes.size())) {
        return std::nullopt;
    }
    return m_abBytes[static_cast<size_t>(position)];
}

CProgrammingProtocol::CProgrammingProtocol(CWQ500Doc& doc, std::function<bool()> isLineOpen,
                                           IRadioLink& link, IProtocolObserver& observer)
    : m_nImageSize(kImageSize), m_doc(doc), m_isLineOpen(std::move(isLineOpen)), m_link(link),
      m_observer(observer) {}

void CProgrammingProtocol::Report(const std::string& text, const std::string& detail) {
    m_lastMessage = text;
    m_observer.Message(text, detail);
}

void CProgrammingProtocol::SetStatus(const std::string& text) {
    m_strStatus = text;
    m_observer.SetStatusText(text);
}

void CProgrammingProtocol::MoveProgress(int first, int last) {
    for (int position = first; position <= last; ++position) {
        m_observer.SetProgressPos(position);
    }
}

void CProgrammingProtocol::HideProgress() {
    m_observer.SetProgressPos(0);
    m_observer.SetProgressVisible(false);
}

std::optional<uint8_t> CProgrammingProtocol::WriteVersionAt(int position) const {
    // The radio may double the acceptance: AA AA V.
    if (m_abReply.Is(position + 1, kHandshakeAccepted)) {
        return m_abReply.At(position + 2);
    }
    return m_abReply.At(position + 1);
}

bool CProgrammingProtocol::Handshake(const uint8_t* handshake, TakeRule rule) {
    m_observer.SetProgressVisible(true);
    if (!m_isLineOpen()) {
        Report(kMsgPortError);
        return false;
    }
    DiscardQueued(m_link);
    m_link.Write(handshake, kHandshakeSize);
    m_link.Sleep(kHandshakeSleepMs);
    m_nRxCount = m_abReply.Take(m_link, rule);
    if (m_nRxCount == 0) {
        Report(kMsgNoRadio);
        return false;
    }
    return true;
}

CProgrammingProtocol::HandshakeAnswer
CProgrammingProtocol::ScanHandshakeReply(bool doubledAcceptance) const {
    for (int i = 0; i < m_nRxCount; ++i) {
        if (m_abReply.Is(i, kHandshakeRefused)) {
            return {true, std::nullopt};
        }
        if (!m_abReply.Is(i, kHandshakeAccepted)) {
            continue;
        }
        const std::optional<uint8_t> version =
            doubledAcceptance ? WriteVersionAt(i) : m_abReply.At(i + 1);
        if (version) {
            return {false, version};
        }
    }
    return {};
}

TransferOutcome CProgrammingProtocol::OnWrite(EepromImage& image) {
    CWaitCursor wait(m_observer);
    m_lastMessage.clear();
    const bool written = Write(image);
    return written ? TransferOutcome::Done(m_lastMessage) : TransferOutcome::Failed(m_lastMessage);
}

bool CProgrammingProtocol::Write(EepromImage& image) {
    if (!Handshake(kWriteHandshake, TakeRule::NonZeroBytes)) {
        return false;
    }
    const HandshakeAnswer answer = ScanHandshakeReply(true);
    if (answer.bRefused) {
        Report(kMsgWriteFail);
        return false;
    }
    bool written = false;
    if (answer.version) {
        const uint8_t version = *answer.version;
        m_observer.SetVersionText(FormatVersion("%d . %d", version));
        image[kVersionByteIndex] = VersionByte16(version);
        WriteImage(image);
        if (m_bVerify && !m_bQuiet) {
            VerifyWrittenImage(image);
        }
        HideProgress();
        if (m_bQuiet) {
            m_bQuiet = 0;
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

void CProgrammingProtocol::VerifyWrittenImage(const EepromImage& written) {
    m_nVerifyDifferences = 0;
    if (!Handshake(kReadHandshake, TakeRule::AllBytes)) {
        m_bQuiet = 1;
        return;
    }
    // A read-back the radio does not accept fails the transfer with a message.
    if (!ScanHandshakeReply(false).version) {
        Report(kMsgReadFail);
        m_bQuiet = 1;
        return;
    }
    ReadImage();
    if (m_bQuiet) {
        return;
    }
    // written holds what went out, byte 16 set by the radio's version.
    const std::vector<ByteDifference> differences =
        CompareImages(written, m_abReadImage, kWriteBlocks * kBlockSize - 1);
    if (differences.empty()) {
        return;
    }
    m_nVerifyDifferences = static_cast<int>(differences.size());
    Report(PrintfText(kMsgVerifyFail, m_nVerifyDifferences),
           DescribeDifferences(written, m_abReadImage, kWriteBlocks * kBlockSize - 1,
                               kVerifyNamedDifferences));
    m_bQuiet = 1;
}

void CProgrammingProtocol::SendBlock(const EepromImage& image, int block) {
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

void CProgrammingProtocol::WriteImage(const EepromImage& image) {
    m_nRetry = 0;
    // A refusal of an earlier write must not fail this one at its first block.
    m_bFail = 0;
    for (int block = 0; block < kWriteBlocks; ++block) {
        const bool last = block == kWriteBlocks - 1;
        do {
            if (last) {
                MoveProgress(kLastBlockProgressFirst, kLastBlockProgressLast);
            }
            SendBlock(image, block);
            CheckBlockReply();
        } while (m_nRetry > 0 && m_nRetry < kMaxSendings && !m_bFail);
        if (m_bFail) {
            Report(kMsgWriteFail);
            m_bQuiet = 1;
            return;
        }
        m_nRetry = 0;
        m_bFail = 0;
        if (!last) {
            MoveProgress(block * kBlockSize, block * kBlockSize + kBlockSize - 1);
        }
    }
}

int32_t CProgrammingProtocol::CheckBlockReply() {
    m_link.Sleep(kBlockReplySleepMs);
    m_nRxCount = m_abBlockReply.Take(m_link, TakeRule::NonZeroBytes);
    // Only the first byte counts; a missing one is an unexpected reply.
    if (m_abBlockReply.Is(0, kBlockAck)) {
        SetStatus(kStatusWriteData);
        m_nRetry = kMaxSendings;
    } else if (m_abBlockReply.Is(0, kBlockRepeat)) {
        if (++m_nRetry == kMaxSendings) {
            m_bFail = 1;
        }
    } else {
        m_bFail = 1;
    }
    return m_nRetry;
}

TransferOutcome CProgrammingProtocol::OnRead(EepromImage& image) {
    CWaitCursor wait(m_observer);
    m_lastMessage.clear();
    const bool read = Read(image);
    return read ? TransferOutcome::Done(m_lastMessage) : TransferOutcome::Failed(m_lastMessage);
}

bool CProgrammingProtocol::Read(EepromImage& image) {
    if (!Handshake(kReadHandshake, TakeRule::AllBytes)) {
        return false;
    }
    // No doubled form here: AA AA 23 is version 10.10.
    const HandshakeAnswer answer = ScanHandshakeReply(false);
    if (answer.bRefused) {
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
    if (m_bQuiet) {
        m_bQuiet = 0;
        return false;
    }
    FinishRead(image);
    return true;
}

void CProgrammingProtocol::FinishRead(EepromImage& image) {
    Report(kMsgReadComplete);
    SetStatus(kStatusSelect);
    image = m_abReadImage;
    DecodeImage(image, m_doc);
    m_observer.ImageRead(image);
}

bool CProgrammingProtocol::StoreFrame(int block) {
    uint8_t header[kBlockHeaderSize];
    FillBlockHeader(block, header);
    for (int i = 1; i < kBlockHeaderSize; ++i) {
        if (!m_abBlockReply.Is(i, header[i])) {
            return false;
        }
    }
    // A short frame stores nothing rather than part of a block.
    for (int j = 0; j < kBlockSize; ++j) {
        if (!m_abBlockReply.At(kBlockDataOffset + j)) {
            return false;
        }
    }
    for (int j = 0; j < kBlockSize; ++j) {
        m_abReadImage.Block(block)[j] = *m_abBlockReply.At(kBlockDataOffset + j);
        m_observer.SetProgressPos(block * kBlockSize + j);
    }
    return true;
}

uint8_t CProgrammingProtocol::FrameChecksum() const {
    uint8_t data[kBlockSize];
    for (int j = 0; j < kBlockSize; ++j) {
        data[j] = m_abBlockReply.At(kBlockDataOffset + j).value_or(0);
    }
    return BlockChecksum(data);
}

void CProgrammingProtocol::ReadImage() {
    m_nRetry = 0;
    m_abReadImage = EepromImage{};
    for (int block = 0; block < kReadBlocks; ++block) {
        for (;;) {
            m_link.Sleep(kFrameSleepMs);
            m_nRxCount = m_abBlockReply.Take(m_link, TakeRule::AllBytes);
            if (!m_abBlockReply.Is(0, kBlockLead)) {
                Report(kMsgReadFail);
                m_bQuiet = 1;
                return;
            }
            // A frame under another block's header is asked for again, like
            // a wrong checksum, so that a read never completes on a block it
            // did not store.
            const bool stored = StoreFrame(block);
            if (block == 0) {
                m_observer.PllIcSeen(static_cast<int>(m_abReadImage.Field(ImageLayout::kPllIc)));
            }
            const uint8_t checksum = FrameChecksum();
            const uint8_t answer = stored && m_abBlockReply.Is(kBlockChecksumOffset, checksum)
                                       ? kBlockAck
                                       : kBlockRepeat;
            const uint8_t reply[2] = {answer, checksum};
            m_link.Write(reply, sizeof reply);
            if (answer == kBlockAck) {
                m_nRetry = 0;
                break;
            }
            if (m_nRetry == kMaxRetries) {
                Report(block == 0 ? kMsgReadFirstFail : kMsgReadLaterFail);
                m_bQuiet = 1;
                return;
            }
            ++m_nRetry;
        }
    }
}
