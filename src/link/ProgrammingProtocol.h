// SPDX-License-Identifier: GPL-3.0-or-later
// The write/read programming protocol: the WRITE and READ buttons of the
// communication dialog, run as an engine on any radio line. Every exchange
// is send, fixed sleep, take what the receive queue holds; the engine never
// waits longer than its sleeps, so a silent or babbling radio ends every
// exchange with a message and never hangs it.
#pragma once

#include "eeprom/EepromImage.h"
#include "link/RadioLink.h"
#include "link/TransferOutcome.h"
#include "model/MessageObserver.h"
#include "model/ModelTable.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

class Document;

// What the engine tells the window (or the command-line tool) while it runs:
// what it shows and what happened; what to redraw for it is the caller's.
// Every hook but Message has an empty default, so a caller overrides only
// what it shows; Message has none, so that no press can end in silence.
// Message (IMessageObserver) gets every message of a press with the
// system's exact text ("Write Complete!", "Read Fail!", ...): a box in the
// window, a line on stderr in the CLI.
class IProtocolObserver : public IMessageObserver {
public:
    // The MESSAGE line of the dialog.
    virtual void SetStatusText(const std::string&) {}
    // The progress bar: position 0..448, shown only while a transfer runs.
    virtual void SetProgressPos(int) {}
    virtual void SetProgressVisible(bool) {}
    virtual void SetWaitCursor(bool) {}
    // The radio's firmware version as the form shows it ("1 . 1" after a
    // write handshake, "1.1" after a read handshake).
    virtual void SetVersionText(const std::string&) {}
    // The version byte itself; reported by a read handshake only.
    virtual void SetRadioVersion(int) {}
    // After each take of frame 0 of a read: the radio's PLL IC setting in it
    // (bit 0 of byte 4, as the document's m_pllIc), before the read completes.
    virtual void PllIcSeen(PllIc) {}
    // After a completed read: the radio's image, already in the caller's
    // image and decoded into the document.
    virtual void ImageRead(const EepromImage&) {}
};

// How a take stores the bytes it takes.
enum class TakeRule {
    AllBytes,     // byte k of the take goes to position k
    NonZeroBytes, // the same, except that a byte 0x00 is not stored
};

// A reply buffer: a take empties the receive queue; position k holds byte k
// of this take only if the take stored it there. Positions the take did not
// fill are missing, never left over from an earlier exchange. Bytes beyond
// the capacity are taken out of the queue and dropped.
class ReplyBuffer {
public:
    static constexpr int kEveryByte = std::numeric_limits<int>::max();
    explicit ReplyBuffer(int capacity) : m_capacity(capacity) {}

    // Returns the number of bytes taken (also those not stored).
    int Take(IRadioLink& link, TakeRule rule);
    std::optional<uint8_t> At(int position) const;
    bool Is(int position, uint8_t value) const { return At(position) == value; }

private:
    int m_capacity;
    std::vector<std::optional<uint8_t>> m_bytes;
};

class ProgrammingProtocol {
public:
    // isLineOpen: false until a port was opened once; a press then ends
    // before it sends anything. A completed read is decoded into doc.
    ProgrammingProtocol(Document& doc, std::function<bool()> isLineOpen, IRadioLink& link,
                        IProtocolObserver& observer);

    // WRITE: handshake, then blocks 0 to 25 of image, whose byte 16 becomes
    // the code for the radio's firmware first; with m_verify the image is
    // read back in the same session and bytes 0 to 415 compared.
    TransferOutcome OnWrite(EepromImage& image);
    // READ: handshake, then frames 0 to 27 into m_readImage; on success
    // image and the document take the radio's image.
    TransferOutcome OnRead(EepromImage& image);
    // Sends blocks 0 to 25; on failure shows its message and sets m_quiet.
    void WriteImage(const EepromImage& image);
    // Receives frames 0 to 27; on failure shows its message and sets m_quiet.
    void ReadImage();
    // Waits for and examines the radio's reply to one written block.
    int32_t CheckBlockReply();

    // A completed write is read back and compared.
    void SetVerify(bool verify) { m_verify = verify; }
    // A failure inside WriteImage or ReadImage, which the press that ran
    // them clears as it ends without its completion message.
    bool Quiet() const { return m_quiet; }
    // What the last read collected of the radio's frames: after a failed
    // read, the frames up to the failure.
    const EepromImage& FramesRead() const { return m_readImage; }

private:
    int32_t m_retry = 0; // sendings or takes of the current block that failed
    bool m_fail = false; // the current written block was refused
    int32_t m_rxCount = 0;
    std::string m_status;
    bool m_verify = false;
    int m_verifyDifferences = 0; // bytes the last read-back found different
    bool m_quiet = false;

    // The reply to a handshake, every byte of the take: bytes an earlier
    // exchange left in the receive queue may come before the radio's answer.
    // Then the reply to a written block or one received frame.
    ReplyBuffer m_reply{ReplyBuffer::kEveryByte};
    ReplyBuffer m_blockReply{24};
    // Where a read collects the frames; it may hold a partial image after a
    // failed read.
    EepromImage m_readImage{};

    // The presses without the wait cursor; true when written or read.
    bool Write(EepromImage& image);
    bool Read(EepromImage& image);
    // Shows the bar, checks the port, sends the handshake and takes its
    // reply into m_reply; false when the press ends here (message shown).
    bool Handshake(const uint8_t* handshake, TakeRule rule);
    void SetStatus(const std::string& text);
    void MoveProgress(int first, int last);
    void HideProgress();
    void SendBlock(const EepromImage& image, int block);
    // The version byte that an 0xAA at position i of the handshake reply
    // announces; none when the byte it needs is missing.
    std::optional<uint8_t> WriteVersionAt(int position) const;
    // What the handshake reply says, from its first byte on: the first
    // refusal, or the first acceptance followed by a version byte (after a
    // doubled acceptance AA AA V too when doubledAcceptance); neither when
    // the reply has no such byte.
    struct HandshakeAnswer {
        bool refused = false;
        std::optional<uint8_t> version;
    };
    HandshakeAnswer ScanHandshakeReply(bool doubledAcceptance) const;
    // Stores the frame's data when it is block k's and whole; true when stored.
    bool StoreFrame(int block);
    // The checksum of the frame's data, as the PC answers it.
    uint8_t FrameChecksum() const;
    void FinishRead(EepromImage& image);
    // The read-back of a completed write: "Verify Fail! N bytes differ" (or
    // the read's own message) and m_quiet when the radio does not hold
    // bytes 0 to 415 of the image written.
    void VerifyWrittenImage(const EepromImage& written);
    void Report(const std::string& text, const std::string& detail = std::string());

    Document& m_doc;
    std::function<bool()> m_isLineOpen;
    std::string m_lastMessage; // the current press's last message, for its outcome
    IRadioLink& m_link;
    IProtocolObserver& m_observer;
};
