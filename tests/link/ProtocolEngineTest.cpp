// SPDX-License-Identifier: GPL-3.0-or-later
// The programming protocol engine against an in-process scripted radio line
// with the sleeps turned off: take rules, handshakes, retries, progress and
// the edge cases of a silent or odd radio.
#include "ProtocolTestRecorder.h"
#include "ScriptedLink.h"
#include "TestSupport.h"
#include "eeprom/Image.h"
#include "link/ProgrammingProtocol.h"
#include "link/ProtocolFrames.h"
#include "model/Document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using Bytes = std::vector<uint8_t>;

// Tests compare this with the whole message, so its spaces and line breaks must match the engine's
// text exactly.
const std::string kNoRadio =
    "  Check your radio power ON or OFF !\n\n Or check your radio connectted to PC !";

// The 22-byte frame the radio sends for block k of an image.
Bytes Frame(const uint8_t* image, int block) {
    Bytes frame(kBlockFrameSize);
    FillBlockFrame(block, image, frame.data());
    return frame;
}

// The sendings of a write after its handshake, 24 bytes each.
std::vector<Bytes> Sendings(const Bytes& written) {
    std::vector<Bytes> sendings;
    // Only whole blocks are collected; a shorter rest at the end is dropped without notice, so a
    // test that cares about stray bytes must also check the total size.
    for (size_t at = kHandshakeSize; at + kWrittenBlockSize <= written.size();
         at += kWrittenBlockSize) {
        sendings.emplace_back(written.begin() + static_cast<long>(at),
                              written.begin() + static_cast<long>(at + kWrittenBlockSize));
    }
    return sendings;
}

// Joins the engine to a scripted link, a recording observer and a message recorder. A test queues
// the radio's replies in the order the engine will take them, runs OnWrite or OnRead, and then
// inspects the bytes sent, the messages and the image. Expected failures are scripted too, so no
// test needs a radio.
class ProtocolEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < kImageSize; ++i) {
            // Neighbouring blocks get different bytes, so a swapped block shows. Byte 16 becomes
            // 16 * 7 + 1 = 113, which is neither 2 nor 3, the values a write may put there.
            m_image[i] = static_cast<uint8_t>(i * 7 + 1);
        }
        // A write changes byte 16 of m_image, so the comparison needs its own copy.
        std::copy(m_image.data(), m_image.data() + kImageSize, m_imageBefore);
        // Adds one entry per write on the link, which lets a test look up the progress by the
        // number of the write.
        link.onWrite = [this] { progressAtWrite.push_back(observer.progress); };
    }

    // Scripts a write: the handshake reply, the given block replies, then A1
    // for as many sendings as a whole write has.
    void ScriptWrite(const Bytes& handshakeReply, const std::vector<Bytes>& blockReplies = {}) {
        // The acknowledgements are added on top of blockReplies, so some stay unused when block
        // replies are given. A test that needs the radio to fall silent cuts the list with resize
        // afterwards.
        link.replies.push_back(handshakeReply);
        link.replies.insert(link.replies.end(), blockReplies.begin(), blockReplies.end());
        link.replies.insert(link.replies.end(), kWriteBlocks, Bytes{kBlockAck});
    }

    // Scripts a read of the given radio image after the handshake reply.
    void ScriptRead(const Bytes& handshakeReply, const uint8_t* radio) {
        link.replies.push_back(handshakeReply);
        // Each frame is queued once. An engine that asks for a repeat would get the next block's
        // frame instead, so tests of repeats build their own list.
        for (int block = 0; block < kReadBlocks; ++block) {
            link.replies.push_back(Frame(radio, block));
        }
    }

    // The answers (A1 C / 58 C) the engine sent during a read.
    std::vector<Bytes> ReadAnswers() const {
        std::vector<Bytes> answers;
        const Bytes written = link.Written();
        // Every answer is two bytes, so the walk starts after the handshake and goes in pairs.
        for (size_t at = kHandshakeSize; at + 2 <= written.size(); at += 2) {
            answers.push_back({written[at], written[at + 1]});
        }
        return answers;
    }

    Document doc;
    // The engine asks through a lambda that reads this flag, so a test can close the port after
    // the engine was built.
    bool portOpen = true;
    ProtocolRecorder observer;
    // The engine sleeps before every take; the gap inside a written block is no take.
    ScriptedLink link{ScriptedLink::Answer::DuringSleep, kChecksumGapMs};
    std::vector<int> progressAtWrite; // the progress bar at each write
    MessageRecorder messages;
    // Declared after the document, the flag, the link and the observer it is handed, so that they
    // exist before it and are destroyed after it.
    ProgrammingProtocol engine{doc, [this] { return portOpen; }, link, observer};
    EepromImage m_image{};
    uint8_t m_imageBefore[kImageSize];
};

// --- write handshake -------------------------------------------------------

struct WriteHandshakeCase {
    const char* name;
    Bytes reply;
    std::string version; // "" = no version taken
    int byte16;          // what block 1 carries at image byte 16; -1 = no write
    std::vector<std::string> messages;
};

class WriteHandshakeTest : public ProtocolEngineTest,
                           public ::testing::WithParamInterface<WriteHandshakeCase> {};

TEST_P(WriteHandshakeTest, ReplyDecidesVersionAndByte16) {
    const WriteHandshakeCase& c = GetParam();
    // Acknowledgements for a whole write are queued even when a refusal is expected, so an empty
    // list of sendings shows that the engine stopped by itself and did not just run out of
    // replies.
    ScriptWrite(c.reply);
    const TransferOutcome outcome = engine.OnWrite(m_image);

    EXPECT_EQ(messages.texts, c.messages);
    EXPECT_EQ(observer.versionText, c.version);
    const std::vector<Bytes> sendings = Sendings(link.Written());
    if (c.byte16 < 0) {
        EXPECT_TRUE(sendings.empty());
        EXPECT_FALSE(outcome.IsDone());
        return;
    }
    ASSERT_EQ(sendings.size(), static_cast<size_t>(kWriteBlocks));
    // A block holds 16 image bytes, so the first data byte of block 1 is image byte 16. The next
    // check shows that the engine also stores it in the caller's image.
    EXPECT_EQ(sendings[1][kBlockDataOffset + 0], c.byte16);
    EXPECT_EQ(m_image[kVersionByteIndex], c.byte16);
    EXPECT_TRUE(outcome.IsDone());
}

// The first 0xAA or 0x55 decides. After 0xAA a second 0xAA is skipped and the next byte is the
// version, its two halves shown as digits: AA AA 23 gives "2 . 3". A zero there counts as no
// version. Byte 16 becomes 3 for version 0x11 and 2 for 0x12 and 0x23.
INSTANTIATE_TEST_SUITE_P(
    Replies, WriteHandshakeTest,
    ::testing::Values(
        WriteHandshakeCase{
            "GarbageBeforeVersion11", {0x12, 0x34, 0xAA, 0x11}, "1 . 1", 3, {"Write Complete!"}},
        WriteHandshakeCase{"Version12", {0xAA, 0x12}, "1 . 2", 2, {"Write Complete!"}},
        WriteHandshakeCase{
            "DoubledAcceptance", {0xAA, 0xAA, 0x23}, "2 . 3", 2, {"Write Complete!"}},
        WriteHandshakeCase{
            "DoubledAcceptanceVersion11", {0xAA, 0xAA, 0x11}, "1 . 1", 3, {"Write Complete!"}},
        WriteHandshakeCase{"RefusalBeforeAcceptance", {0x55, 0xAA, 0x11}, "", -1, {"Write Fail!"}},
        WriteHandshakeCase{
            "AcceptanceBeforeRefusal", {0xAA, 0x11, 0x55}, "1 . 1", 3, {"Write Complete!"}},
        WriteHandshakeCase{"Silence", {}, "", -1, {kNoRadio}},
        // A reply without the radio's answer ends with the no-radio message.
        WriteHandshakeCase{"NeitherByte", {0x12, 0x34}, "", -1, {kNoRadio}},
        WriteHandshakeCase{"OnlyZeroBytes", {0x00, 0x00}, "", -1, {kNoRadio}},
        // An 0xAA whose version byte is missing is passed over.
        WriteHandshakeCase{"AcceptanceLast", {0x12, 0xAA}, "", -1, {kNoRadio}},
        WriteHandshakeCase{"DoubledAcceptanceLast", {0xAA, 0xAA}, "", -1, {kNoRadio}},
        WriteHandshakeCase{"ZeroWhereVersionWas", {0xAA, 0x00, 0x11}, "", -1, {kNoRadio}},
        // Every byte of a long reply is looked at: bytes left in the queue
        // before the radio's answer are passed over.
        WriteHandshakeCase{"AcceptanceBeyondSixteenBytes",
                           {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0xAA, 0x11},
                           "1 . 1",
                           3,
                           {"Write Complete!"}}),
    [](const ::testing::TestParamInfo<WriteHandshakeCase>& info) { return info.param.name; });

TEST_F(ProtocolEngineTest, HandshakeWithoutAcceptanceResetsTheMessageLine) {
    ScriptWrite({0x12, 0x34});
    engine.OnWrite(m_image);
    ASSERT_FALSE(observer.statuses.empty());
    EXPECT_EQ(observer.statuses.back(), "Select Write / Read button");
    // Nothing but the handshake went out, although acknowledgements for all blocks were waiting.
    EXPECT_EQ(link.Written(), Bytes(kWriteHandshake, kWriteHandshake + kHandshakeSize));
}

TEST_F(ProtocolEngineTest, PortNeverOpenedSendsNothing) {
    portOpen = false;
    // Both directions share the port check. Each one still pairs "wait on" with "wait off", so a
    // failure this early does not leave the wait state on.
    engine.OnWrite(m_image);
    engine.OnRead(m_image);
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"Port Error!", "Port Error!"}));
    EXPECT_TRUE(link.Written().empty());
    EXPECT_TRUE(observer.progressVisible); // shown and empty, as the failure leaves it
    EXPECT_EQ(observer.events,
              (std::vector<std::string>{"wait on", "wait off", "wait on", "wait off"}));
}

// --- writing the blocks ----------------------------------------------------

TEST_F(ProtocolEngineTest, CompleteWriteSendsImageBytes0To415InFramedBlocks) {
    // The doubled acceptance with version 0x12 makes byte 16 the value 2, which the expected image
    // takes over below.
    ScriptWrite({0xAA, 0xAA, 0x12});
    const TransferOutcome outcome = engine.OnWrite(m_image);

    EXPECT_EQ(messages.texts, (std::vector<std::string>{"Write Complete!"}));
    EXPECT_EQ(outcome.End(), TransferOutcome::Ending::Done);
    EXPECT_EQ(outcome.Message(), "Write Complete!");
    EXPECT_FALSE(engine.Quiet());
    const std::vector<Bytes> sendings = Sendings(link.Written());
    ASSERT_EQ(sendings.size(), static_cast<size_t>(kWriteBlocks));
    Bytes expectedImage(m_imageBefore, m_imageBefore + kImageSize);
    expectedImage[kVersionByteIndex] = 2;
    for (int block = 0; block < kWriteBlocks; ++block) {
        // The 22-byte frame and the two trailer bytes make the 24 bytes of one sending. The frame
        // is built from the expected image, so block 1 must carry the new byte 16 under a matching
        // checksum.
        Bytes expected = Frame(expectedImage.data(), block);
        expected.insert(expected.end(), {0xFF, 0x66});
        EXPECT_EQ(sendings[block], expected) << "block " << block;
    }
    // Sendings drops an incomplete rest, so this total is what catches extra bytes at the end.
    EXPECT_EQ(link.Written().size(), kHandshakeSize + kWriteBlocks * kWrittenBlockSize);
    // The map is unchanged but for byte 16.
    EXPECT_TRUE(std::equal(m_image.data(), m_image.data() + kImageSize, expectedImage.begin()));
    EXPECT_EQ(observer.statuses.back(), "Select Write / Read button");
    EXPECT_EQ(observer.progress, 0);
    EXPECT_FALSE(observer.progressVisible);
}

// A write has 26 blocks of 16 bytes, so the sum is 100 + 26 * (50 + 100) = 4000 ms. The requested
// sleeps are added up; no time is measured.
TEST_F(ProtocolEngineTest, WriteSleepsAddUpToTheProtocolMinimum) {
    ScriptWrite({0xAA, 0x11});
    engine.OnWrite(m_image);
    // 100 ms after the handshake; 50 ms inside and 100 ms after each block.
    EXPECT_EQ(std::accumulate(link.sleeps.begin(), link.sleeps.end(), 0), 4000);
    EXPECT_EQ(link.sleeps.front(), kHandshakeSleepMs);
}

TEST_F(ProtocolEngineTest, ProgressStandsAt399AfterBlock24AndIsFullBeforeBlock25) {
    ScriptWrite({0xAA, 0x11});
    engine.OnWrite(m_image);
    // Writes: the handshake, then header, data, checksum and trailer per block.
    const size_t block25Header = 1 + 25 * 4;
    const size_t block24Header = 1 + 24 * 4;
    // At its trailer block 24 has not been counted yet: 24 * 16 - 1 = 383. Once it is acknowledged
    // the bar reaches 25 * 16 - 1 = 399, and it then runs up to 447 before the last block goes
    // out.
    EXPECT_EQ(progressAtWrite[block24Header + 3], 383);
    EXPECT_EQ(progressAtWrite[block25Header], 447);
    const auto at399 = std::find(observer.positions.begin(), observer.positions.end(), 399);
    // Has to stop the test here, since the next line reads through the iterator.
    ASSERT_NE(at399, observer.positions.end());
    EXPECT_EQ(*(at399 + 1), 400); // nothing between block 24's end and block 25's run-up
    EXPECT_EQ(observer.positions.back(), 0);
}

TEST_F(ProtocolEngineTest, BlockRepeatedEveryTimeGoesOutFourTimesThenFails) {
    // Far more repeat requests are queued than the engine will honour, so the count of four comes
    // from its own limit: the first sending and three repeats.
    ScriptWrite({0xAA, 0x11}, std::vector<Bytes>(kWriteBlocks, Bytes{kBlockRepeat}));
    const TransferOutcome outcome = engine.OnWrite(m_image);

    const std::vector<Bytes> sendings = Sendings(link.Written());
    ASSERT_EQ(sendings.size(), 4u);
    for (const Bytes& sending : sendings) {
        EXPECT_EQ(sending[4], 0x00); // block 0 every time
    }
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"Write Fail!"}));
    EXPECT_EQ(outcome.End(), TransferOutcome::Ending::Failed);
    EXPECT_EQ(outcome.Message(), "Write Fail!");
    EXPECT_FALSE(engine.Quiet()); // carried to the handler, which cleared it
    EXPECT_FALSE(observer.progressVisible);
}

struct BlockReplyCase {
    const char* name;
    std::vector<Bytes> repliesToBlock3; // one per sending
    size_t sendingsOfBlock3;
    bool completes;
};

class BlockReplyTest : public ProtocolEngineTest,
                       public ::testing::WithParamInterface<BlockReplyCase> {};

// Blocks 0 to 2 are acknowledged first, so the case's replies meet block 3. Its sendings are then
// counted to tell a repeat from an immediate failure.
TEST_P(BlockReplyTest, OnlyTheFirstByteOfTheReplyCounts) {
    const BlockReplyCase& c = GetParam();
    std::vector<Bytes> replies(3, Bytes{kBlockAck});
    replies.insert(replies.end(), c.repliesToBlock3.begin(), c.repliesToBlock3.end());
    ScriptWrite({0xAA, 0x11}, replies);
    const TransferOutcome outcome = engine.OnWrite(m_image);

    const std::vector<Bytes> sendings = Sendings(link.Written());
    const size_t ofBlock3 =
        static_cast<size_t>(std::count_if(sendings.begin(), sendings.end(), [](const Bytes& s) {
            // Bytes 3 and 4 of a sending hold the image address, high byte first: block 3 starts
            // at 3 * 16 = 48 = 0x0030.
            return s[3] == 0x00 && s[4] == 0x30;
        }));
    EXPECT_EQ(ofBlock3, c.sendingsOfBlock3);
    EXPECT_EQ(messages.texts,
              (std::vector<std::string>{c.completes ? "Write Complete!" : "Write Fail!"}));
    EXPECT_EQ(outcome.IsDone(), c.completes);
}

// Three repeats followed by A1 still succeed on the fourth sending, while a fourth 0x58 ends the
// write. In RepeatWithTrailingBytes the A1 behind the 0x58 is ignored and the block goes out
// again; the 0x58 behind the A1 is ignored in turn, giving two sendings. Thirty A1 bytes in one
// reply acknowledge block 3 once. Any other first byte, or none, fails without a repeat.
INSTANTIATE_TEST_SUITE_P(
    Replies, BlockReplyTest,
    ::testing::Values(
        BlockReplyCase{"ThreeRepeatsThenAck", {{0x58}, {0x58}, {0x58}, {0xA1}}, 4, true},
        BlockReplyCase{"FourRepeats", {{0x58}, {0x58}, {0x58}, {0x58}}, 4, false},
        BlockReplyCase{"AckAfterGarbage", {{0x42, 0xA1}}, 1, false},
        BlockReplyCase{"UnexpectedByte", {{0x42}}, 1, false},
        BlockReplyCase{"RepeatWithTrailingBytes", {{0x58, 0xA1}, {0xA1, 0x58}}, 2, true},
        // A missing first byte is an unexpected reply, never the A1 of block 2.
        BlockReplyCase{"Silence", {{}}, 1, false},
        BlockReplyCase{"ZeroByteOnly", {{0x00}}, 1, false},
        BlockReplyCase{"ZeroBeforeAck", {{0x00, 0xA1}}, 1, false},
        BlockReplyCase{"LongerThanTheBuffer", {Bytes(30, 0xA1)}, 1, true}),
    [](const ::testing::TestParamInfo<BlockReplyCase>& info) { return info.param.name; });

TEST_F(ProtocolEngineTest, RadioFallingSilentIsNeverAcknowledgedOnOldBytes) {
    ScriptWrite({0xAA, 0x11});
    link.replies.resize(3); // the radio answers the handshake and two blocks, then nothing
    engine.OnWrite(m_image);
    // Blocks 0 and 1 are acknowledged. Block 2 goes out once and fails, because the A1 of block 1
    // must not be taken for its answer.
    EXPECT_EQ(Sendings(link.Written()).size(), 3u);
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"Write Fail!"}));
}

TEST_F(ProtocolEngineTest, WriteAfterAFailedWriteCanComplete) {
    ScriptWrite({0xAA, 0x11}, {{0x42}});
    // Keeps the handshake reply and the bad block reply only. Leftover acknowledgements would
    // otherwise stand in front of the second write's handshake reply.
    link.replies.resize(2);
    engine.OnWrite(m_image);
    ASSERT_EQ(messages.texts, (std::vector<std::string>{"Write Fail!"}));

    ScriptWrite({0xAA, 0x11});
    const TransferOutcome outcome = engine.OnWrite(m_image);
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"Write Fail!", "Write Complete!"}));
    EXPECT_TRUE(outcome.IsDone());
}

TEST_F(ProtocolEngineTest, AFailedWriteAfterACompletedOneFailsWithItsMessage) {
    ScriptWrite({0xAA, 0x11});
    ASSERT_TRUE(engine.OnWrite(m_image).IsDone());

    // The completed write used up all of its replies, so the refusal appended here is the next one
    // taken.
    ScriptWrite({0x55}); // refused
    const TransferOutcome refused = engine.OnWrite(m_image);
    EXPECT_EQ(refused.End(), TransferOutcome::Ending::Failed);
    EXPECT_EQ(refused.Message(), "Write Fail!");
    // The outcome must come from this transfer alone: neither the earlier success nor the refusal
    // may show in it.
    portOpen = false;
    const TransferOutcome neverOpened = engine.OnRead(m_image);
    EXPECT_EQ(neverOpened.End(), TransferOutcome::Ending::Failed);
    EXPECT_EQ(neverOpened.Message(), "Port Error!");
}

// --- reading ---------------------------------------------------------------

class ProtocolReadTest : public ProtocolEngineTest {
protected:
    void SetUp() override {
        // The base step fills m_image and m_imageBefore, which the failure tests compare against.
        ProtocolEngineTest::SetUp();
        for (int i = 0; i < kImageSize; ++i) {
            // With this pattern no byte of the radio's image equals the byte at the same place in
            // m_image, so even one byte left unread makes ImageIs fail.
            m_radio[i] = static_cast<uint8_t>(255 - i);
        }
        m_radio[4] = 0x4D; // bit 0 set: PLL IC 1
    }
    bool ImageIs(const uint8_t* expected) const {
        return std::equal(m_image.data(), m_image.data() + kImageSize, expected);
    }
    uint8_t m_radio[kImageSize];
};

// Follows one good read from end to end: the image, the version, the PLL IC, the order of events,
// the answers, the sleeps, the progress and the decoded document.
TEST_F(ProtocolReadTest, CompleteReadTakesTheWholeImageAndDecodesIt) {
    ScriptRead({0xAA, 0x11}, m_radio);
    const TransferOutcome outcome = engine.OnRead(m_image);

    EXPECT_EQ(messages.texts, (std::vector<std::string>{"Read Complete!"}));
    EXPECT_TRUE(ImageIs(m_radio)); // bytes 416 to 447 included
    EXPECT_EQ(outcome.End(), TransferOutcome::Ending::Done);
    EXPECT_EQ(outcome.Message(), "Read Complete!");
    EXPECT_EQ(observer.versionText, "1.1");
    EXPECT_EQ(observer.radioVersion, 0x11);
    EXPECT_EQ(observer.pllIcs, (std::vector<PllIc>{PllIc::MB15A02SL}));
    // The observer hears of the image while the wait state is still on.
    EXPECT_EQ(observer.events, (std::vector<std::string>{"wait on", "ImageRead", "wait off"}));
    EXPECT_EQ(observer.statuses,
              (std::vector<std::string>{"Read Data", "Select Write / Read button"}));
    const std::vector<Bytes> answers = ReadAnswers();
    ASSERT_EQ(answers.size(), static_cast<size_t>(kReadBlocks));
    for (int block = 0; block < kReadBlocks; ++block) {
        // Each answer is A1 and the checksum of the block's 16 data bytes.
        EXPECT_EQ(answers[block], (Bytes{kBlockAck, BlockChecksum(m_radio + block * kBlockSize)}));
    }
    // There are 29 takes, the handshake reply and 28 frames; at 100 ms each they make 2900.
    EXPECT_EQ(std::accumulate(link.sleeps.begin(), link.sleeps.end(), 0), 2900);
    // One position for each of the 448 bytes, 0 to 447, and one more for the reset at the end.
    EXPECT_EQ(observer.positions.size(), static_cast<size_t>(kImageSize + 1));
    EXPECT_EQ(observer.positions[kImageSize - 1], 447);
    EXPECT_FALSE(observer.progressVisible);

    // The document is what the decoder makes of the radio's image.
    Document expected;
    EepromImage radio;
    std::copy(m_radio, m_radio + kImageSize, radio.begin());
    DecodeImage(radio, expected);
    ScratchDir dir;
    // Saving both documents and comparing the files covers all that a document stores, without a
    // check for each setting.
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("read.dat")));
    ASSERT_TRUE(expected.OnSaveDocument(dir.File("expected.dat")));
    EXPECT_EQ(ReadBytes(dir.File("read.dat")), ReadBytes(dir.File("expected.dat")));
}

struct ReadHandshakeCase {
    const char* name;
    Bytes reply;
    std::string version;
    bool reads;
    std::vector<std::string> messages;
};

class ReadHandshakeTest : public ProtocolReadTest,
                          public ::testing::WithParamInterface<ReadHandshakeCase> {};

TEST_P(ReadHandshakeTest, ReplyDecidesVersionAndRead) {
    const ReadHandshakeCase& c = GetParam();
    // The frames are queued for refused handshakes too, so a missing answer shows that the engine
    // did not go on reading.
    ScriptRead(c.reply, m_radio);
    engine.OnRead(m_image);
    EXPECT_EQ(messages.texts, c.messages);
    EXPECT_EQ(observer.versionText, c.version);
    EXPECT_EQ(ReadAnswers().size(), c.reads ? static_cast<size_t>(kReadBlocks) : 0u);
    EXPECT_EQ(ImageIs(m_radio), c.reads);
}

// Reading treats the handshake differently from writing. The byte right after the first 0xAA is
// the version even when it is 0xAA or zero, so AA AA 23 gives "10.10", each half in decimal, and
// AA 00 gives "0.0". The text has no spaces around the dot. In the last case the 22 old bytes
// contain neither 0xAA nor 0x55, so they are passed over and the answer behind them counts.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReadHandshakeTest,
    ::testing::Values(
        ReadHandshakeCase{
            "DoubledAcceptanceIsVersionAA", {0xAA, 0xAA, 0x23}, "10.10", true, {"Read Complete!"}},
        ReadHandshakeCase{
            "GarbageBeforeAcceptance", {0x12, 0xAA, 0x11}, "1.1", true, {"Read Complete!"}},
        ReadHandshakeCase{"ZeroVersion", {0xAA, 0x00}, "0.0", true, {"Read Complete!"}},
        ReadHandshakeCase{"RefusalBeforeAcceptance", {0x55, 0xAA, 0x11}, "", false, {"Read Fail!"}},
        ReadHandshakeCase{"Silence", {}, "", false, {kNoRadio}},
        ReadHandshakeCase{"AcceptanceLast", {0x12, 0xAA}, "", false, {kNoRadio}},
        ReadHandshakeCase{"NeitherByte", {0x12, 0x34}, "", false, {kNoRadio}},
        // A frame left over from a failed read, then the radio's answer.
        ReadHandshakeCase{"AcceptanceAfterALeftOverFrame",
                          {0xFF, 0x99, 0x14, 0x00, 0x00, 1,  2,  3,  4,  5,    6,    7,
                           8,    9,    10,   11,   12,   13, 14, 15, 16, 0x77, 0xAA, 0x11},
                          "1.1",
                          true,
                          {"Read Complete!"}}),
    [](const ::testing::TestParamInfo<ReadHandshakeCase>& info) { return info.param.name; });

TEST_F(ProtocolReadTest, HandshakeWithoutAcceptanceLeavesTheMessageLine) {
    ScriptRead({0x12, 0x34}, m_radio);
    engine.OnRead(m_image);
    // Unlike a write, a read that gets no acceptance reports no status at all.
    EXPECT_TRUE(observer.statuses.empty());
}

TEST_F(ProtocolReadTest, FourWrongChecksumsThenARightOneIsAccepted) {
    link.replies.push_back({0xAA, 0x11});
    Bytes wrong = Frame(m_radio, 0);
    wrong[kBlockChecksumOffset] ^= 0xFF;
    // Block 0 comes four times with a damaged checksum, and a full set of good frames follows, so
    // the fifth try is the last that can succeed; five bad frames fail in the cases further down.
    link.replies.insert(link.replies.end(), 4, wrong);
    for (int block = 0; block < kReadBlocks; ++block) {
        link.replies.push_back(Frame(m_radio, block));
    }
    engine.OnRead(m_image);

    EXPECT_EQ(messages.texts, (std::vector<std::string>{"Read Complete!"}));
    const std::vector<Bytes> answers = ReadAnswers();
    ASSERT_EQ(answers.size(), static_cast<size_t>(kReadBlocks + 4));
    // Only the checksum byte was damaged, so the data still gives the right checksum. The answer
    // carries the value computed from the data, not the one received.
    const Bytes repeat = {kBlockRepeat, BlockChecksum(m_radio)};
    EXPECT_EQ(std::vector<Bytes>(answers.begin(), answers.begin() + 4),
              std::vector<Bytes>(4, repeat));
    EXPECT_EQ(answers[4][0], kBlockAck);
    EXPECT_TRUE(ImageIs(m_radio));
}

struct ReadFailureCase {
    const char* name;
    int block;             // the frame that goes wrong
    int badFrameFrom;      // the byte of it that is damaged, -1 = none
    Bytes replacement;     // when not empty: sent instead of the frame, five times
    size_t answersToBlock; // answers sent for that frame
    std::string message;
};

class ReadFailureTest : public ProtocolReadTest,
                        public ::testing::WithParamInterface<ReadFailureCase> {};

// Good frames lead up to block c.block and then the bad one comes five times, as often as the
// engine will take it. Afterwards the image, the document and the observer must look as if no read
// had happened.
TEST_P(ReadFailureTest, EndsWithItsMessageAndKeepsImageAndDocument) {
    const ReadFailureCase& c = GetParam();
    link.replies.push_back({0xAA, 0x11});
    for (int block = 0; block < c.block; ++block) {
        link.replies.push_back(Frame(m_radio, block));
    }
    Bytes bad = c.replacement;
    if (bad.empty()) {
        bad = Frame(m_radio, c.block);
        // Flipping all bits guarantees a changed byte, whatever value stood there.
        bad[static_cast<size_t>(c.badFrameFrom)] ^= 0xFF;
    }
    link.replies.insert(link.replies.end(), 5, bad);
    ScratchDir dir;
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("before.dat")));

    const TransferOutcome outcome = engine.OnRead(m_image);

    EXPECT_EQ(messages.texts, (std::vector<std::string>{c.message}));
    // Each good frame earns one answer and the bad one its own count: for block 7 that is 7 + 5 =
    // 12.
    EXPECT_EQ(ReadAnswers().size(), static_cast<size_t>(c.block) + c.answersToBlock);
    // Holds even for block 27, where 27 good frames came in before, so received data must not
    // reach the caller's image until the read is complete.
    EXPECT_TRUE(ImageIs(m_imageBefore));
    EXPECT_EQ(outcome.End(), TransferOutcome::Ending::Failed);
    EXPECT_EQ(outcome.Message(), c.message);
    EXPECT_FALSE(engine.Quiet());
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("after.dat")));
    EXPECT_EQ(ReadBytes(dir.File("after.dat")), ReadBytes(dir.File("before.dat")));
    EXPECT_EQ(std::count(observer.events.begin(), observer.events.end(), "ImageRead"), 0);
}

// A first byte other than 0xFF ends the read at once, without an answer. A frame that starts with
// 0xFF but has a wrong header, checksum or length is asked for again until five answers are sent.
// The message then depends on the block: "Read Fail" for block 0 and "Read 1 Fail!" for the later
// ones tried here.
INSTANTIATE_TEST_SUITE_P(
    Frames, ReadFailureTest,
    ::testing::Values(
        ReadFailureCase{"ChecksumOfBlock0", 0, kBlockChecksumOffset, {}, 5, "Read Fail"},
        ReadFailureCase{"ChecksumOfBlock7", 7, kBlockChecksumOffset, {}, 5, "Read 1 Fail!"},
        ReadFailureCase{"DataOfBlock27", 27, kBlockDataOffset + 3, {}, 5, "Read 1 Fail!"},
        ReadFailureCase{"FirstByteNotFF", 2, 0, {}, 0, "Read Fail!"},
        // Another block's header with a right checksum is asked for again.
        ReadFailureCase{"HeaderOfAnotherBlock", 5, 4, {}, 5, "Read 1 Fail!"},
        ReadFailureCase{"LoneZeroByte", 3, -1, {0x00}, 0, "Read Fail!"},
        ReadFailureCase{
            "FrameCutShort", 4, -1, {0xFF, 0x99, 0x14, 0x00, 0x40, 1, 2}, 5, "Read 1 Fail!"},
        ReadFailureCase{"OnlyTheLeadByte", 1, -1, {0xFF}, 5, "Read 1 Fail!"}),
    [](const ::testing::TestParamInfo<ReadFailureCase>& info) { return info.param.name; });

TEST_F(ProtocolReadTest, SilentRadioAfterGoodFramesEndsWithReadFail) {
    ScriptRead({0xAA, 0x11}, m_radio);
    // Keeps the handshake reply and six frames. The silence after them gets no answer, so six
    // answers remain.
    link.replies.resize(1 + 6);
    engine.OnRead(m_image);
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"Read Fail!"}));
    EXPECT_EQ(ReadAnswers().size(), 6u);
}

TEST_F(ProtocolReadTest, BytesBeyondTheFrameBufferAreDropped) {
    link.replies.push_back({0xAA, 0x11});
    for (int block = 0; block < kReadBlocks; ++block) {
        Bytes frame = Frame(m_radio, block);
        // If the five extra bytes stayed in the queue, the next take would begin with 0x01 instead
        // of 0xFF and the read would fail.
        frame.insert(frame.end(), {0x01, 0x02, 0xFF, 0x99, 0x14}); // 27 bytes in one take
        link.replies.push_back(frame);
    }
    engine.OnRead(m_image);
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"Read Complete!"}));
    EXPECT_TRUE(ImageIs(m_radio));
    EXPECT_TRUE(link.queue.empty());
}

TEST_F(ProtocolReadTest, PllIcFollowsBit0OfByte4) {
    // Must come before ScriptRead, which copies the image into frames. Against 0x4D from SetUp
    // only bit 0 changes, so the other PLL IC can come from that bit alone.
    m_radio[4] = 0x4C;
    ScriptRead({0xAA, 0x11}, m_radio);
    engine.OnRead(m_image);
    EXPECT_EQ(observer.pllIcs, (std::vector<PllIc>{PllIc::MB15E03SL}));
}

} // namespace
