// SPDX-License-Identifier: GPL-3.0-or-later
// The service log: SHA-256 against the standard's test vectors, records
// written and read back whatever their texts hold, whole lines from many
// threads at once, and the times --since accepts.
#include "model/ServiceLog.h"
#include "TestSupport.h"
#include "model/FlatJson.h"
#include "model/Sha256.h"
#include "model/Utf8Text.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Checks the service log by putting real files through it: most log cases append SampleRecord to a
// file in a ScratchDir, do something to that file, then read it back and compare the records and
// the number of skipped lines. AppendText adds raw text behind the log's back, and ExpectLog
// counts what is left to read. The text cases skip the file and hold the JSON writer and reader
// against each other, byte for byte. Tests keep no common state, but FileSizeLimit changes a limit
// of the whole process while it lives.
TEST(Sha256Test, MatchesTheStandardsTestVectors) {
    struct Case {
        std::string message;
        const char* digest;
    };
    // SHA-256 works on blocks of 64 bytes and pads with one byte and an 8-byte length. With 56
    // bytes that makes 65, so a second block is needed. The million bytes fill exactly 15625
    // blocks, so there the padding has a block of its own.
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits the first block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) {
        // A failure prints the size and not the message, as the last message is a million bytes
        // long.
        EXPECT_EQ(c.digest,
                  Sha256Hex(reinterpret_cast<const uint8_t*>(c.message.data()), c.message.size()))
            << c.message.size() << " bytes";
    }
}

// The texts are chosen to need escaping: quotes and a backslash in the file name, a newline, a
// tab, a two-byte character and a control byte in the message. Tests that need a plain valid
// record use it too, so a change here reaches nearly every log case.
ServiceRecord SampleRecord() {
    ServiceRecord r;
    r.time = "2026-12-31T11:23:32+01:00";
    r.operation = kOpWrite;
    r.port = "COM3";
    r.device = "/dev/serial/by-id/usb-FTDI_FT232R_A1B2-if00-port0";
    r.radioVersion = "1.1";
    r.model = "WQ610";
    r.file = R"(fleet "north"\2026.dat)";
    r.imageSha256 = std::string(64, 'a');
    // False is what makes the JSON say "result": "failed", which the round-trip test looks for.
    r.ok = false;
    r.message = "Verify Fail! 1 bytes differ: 0x005 m_scanSpeed\n\tÜ\x01";
    r.durationMs = 6912;
    return r;
}

TEST(ServiceLogTest, ARecordIsOneLineAndReadsBackAsItWas) {
    const ServiceRecord r = SampleRecord();
    const std::string line = ServiceRecordJson(r);
    // Newlines separate the records of a log, so the one inside the message must leave the writer
    // as an escape. A raw one would split the record in two.
    EXPECT_EQ(std::string::npos, line.find('\n'));
    EXPECT_NE(std::string::npos, line.find("\"result\": \"failed\"")) << line;
    EXPECT_NE(std::string::npos, line.find("\"duration_ms\": 6912")) << line;
    const auto back = ParseServiceRecord(line);
    ASSERT_TRUE(back);
    // Equal JSON covers whatever fields the writer puts out, but it would still be equal if the
    // writer itself dropped a character. The two comparisons with the original record below catch
    // that.
    EXPECT_EQ(ServiceRecordJson(*back), line);
    EXPECT_EQ(back->message, r.message);
    EXPECT_EQ(back->file, r.file);
}

TEST(ServiceLogTest, LinesThatAreNoRecordsAreSkippedAndCounted) {
    ScratchDir dir;
    const std::string path = dir.File("log.jsonl");
    ASSERT_TRUE(AppendServiceRecord(SampleRecord(), path));
    // Four lines that are no records: plain text, an object without an operation, an object with a
    // nested value, and an empty line. Three of them count as skipped, the empty one does not. The
    // text ends in a newline, so the record appended next begins on its own line.
    const std::string junk = "not json\n{\"time\": \"x\"}\n{\"time\": \"x\", \"operation\": "
                             "{\"nested\": 1}}\n\n";
    std::vector<uint8_t> bytes = ReadBytes(path);
    bytes.insert(bytes.end(), junk.begin(), junk.end());
    WriteBytes(path, bytes);
    ASSERT_TRUE(AppendServiceRecord(SampleRecord(), path));

    std::vector<ServiceRecord> records;
    size_t skipped = 0;
    const CoreResult read = ReadServiceLog(path, records, &skipped);
    ASSERT_TRUE(read) << read.Reason();
    EXPECT_EQ(2u, records.size());
    EXPECT_EQ(3u, skipped);
    // A log that does not exist reads as an empty one and not as an error. The vector still holds
    // the two records from above, so this also shows that reading clears it first.
    ASSERT_TRUE(ReadServiceLog(dir.File("none.jsonl"), records, &skipped));
    EXPECT_TRUE(records.empty());
}

TEST(ServiceLogTest, AnUnwritableLogGivesTheReason) {
    ScratchDir dir;
    // The directories no/such do not exist, and appending does not create them. The reason has to
    // carry the system's own error text.
    const CoreResult appended = AppendServiceRecord(SampleRecord(), dir.File("no/such/log.jsonl"));
    EXPECT_FALSE(appended);
    EXPECT_NE(std::string::npos, appended.Reason().find("No such file")) << appended.Reason();
}

// Rewrites the whole file with the text at its end, exactly as given. No newline is added and none
// is put before it, which is how the tests get lines that AppendServiceRecord would not leave.
void AppendText(const std::string& path, const std::string& text) {
    std::vector<uint8_t> bytes = ReadBytes(path);
    bytes.insert(bytes.end(), text.begin(), text.end());
    WriteBytes(path, bytes);
}

// The log at path holds that many records and skipped lines that are none.
void ExpectLog(const std::string& path, size_t records, size_t skipped) {
    std::vector<ServiceRecord> read;
    size_t notRecords = 0;
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(ReadServiceLog(path, read, &notRecords));
    EXPECT_EQ(records, read.size());
    EXPECT_EQ(skipped, notRecords);
}

// Files may grow to at most bytes while it lives, as under "ulimit -f" or on
// a disk that is full at that size.
class FileSizeLimit {
public:
    // Only the soft limit is lowered. The hard limit stays as it was, because a process without
    // privileges could not raise it again in the destructor. The limit holds for every file and
    // thread of the process, so keep the scope small. A write that starts at the limit also raises
    // SIGXFSZ, which ends the process unless it is ignored, blocked or handled.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        const rlimit limit{bytes, m_saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }
    // A copy would put the old limit back when it dies, while the first object still counts on the
    // lowered one.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
};

TEST(ServiceLogTest, ARecordThatDoesNotFitIsTakenBackAndTheNextIsWhole) {
    ScratchDir dir;
    const std::string path = dir.File("log.jsonl");
    ASSERT_TRUE(AppendServiceRecord(SampleRecord(), path));
    const std::string before = ReadText(path);
    {
        // Room for part of the next line only.
        const FileSizeLimit full(before.size() + 100);
        // Time, file and message alone are 25 + 22 + 51 = 98 bytes before keys, quotes and
        // escapes, so the line cannot fit into the 100 bytes left and the write stops part of the
        // way.
        const CoreResult appended = AppendServiceRecord(SampleRecord(), path);
        EXPECT_FALSE(appended);
        EXPECT_NE(std::string::npos, appended.Reason().find(path + ": File too large"))
            << appended.Reason();
    }
    // The limit is gone with the block above. The file must be byte for byte as before, so the
    // part that did fit has been removed again.
    EXPECT_EQ(before, ReadText(path));
    // Space freed: the next record is whole and on its own line.
    ASSERT_TRUE(AppendServiceRecord(SampleRecord(), path));
    ExpectLog(path, 2, 0);
}

TEST(ServiceLogTest, ARecordAfterALineCutShortStartsOnANewLine) {
    ScratchDir dir;
    const std::string path = dir.File("log.jsonl");
    ASSERT_TRUE(AppendServiceRecord(SampleRecord(), path));
    const std::string whole = ServiceRecordJson(SampleRecord());
    AppendText(path, whole.substr(0, whole.size() / 2)); // as a crash leaves it
    ASSERT_TRUE(AppendServiceRecord(SampleRecord(), path));
    // The file now holds a whole line, half a line and a whole line. The last append had to end
    // the half line first; otherwise its record would have been glued to it, leaving one record
    // and not two.
    ExpectLog(path, 2, 1);
    EXPECT_EQ('\n', ReadText(path).back());
}

TEST(ServiceLogTest, ALogThatIsAFifoIsRefusedAtOnce) {
    ScratchDir dir;
    const std::string path = dir.File("log.jsonl");
    ASSERT_EQ(0, mkfifo(path.c_str(), 0600));
    // A reader at the other end, so that a blocking open would not wait but write.
    const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const CoreResult appended = AppendServiceRecord(SampleRecord(), path);
    EXPECT_FALSE(appended);
    EXPECT_EQ(path + ": not a regular file", appended.Reason());
    char byte = 0;
    // With no data and no writer a non-blocking read gives 0; with a writer still connected it
    // would give -1. So this also shows that the append has closed its end.
    EXPECT_EQ(0, read(reader, &byte, 1)) << "nothing was written into the FIFO";
    close(reader);
    std::vector<ServiceRecord> records;
    // Nobody has the FIFO open now, so a plain blocking open for reading would hang here until a
    // writer came. The variable hides the system's read() from this line on.
    const CoreResult read = ReadServiceLog(path, records);
    EXPECT_FALSE(read);
    EXPECT_EQ("not a regular file", read.Reason());
}

TEST(ServiceLogTest, NamesThatAreNoUtf8StayJsonAndComeBackAsTheirBytes) {
    ServiceRecord r = SampleRecord();
    r.file = "caf\xe9.dat";
    r.port = "/dev/tty\x01\xff";
    r.message = "M\xc3\x9cLLER \xed\xa0\x80 \xf0\x9f\x98\x80";
    const std::string line = ServiceRecordJson(r);
    EXPECT_NE(std::string::npos, line.find(R"("file": "caf\udce9.dat")")) << line;
    EXPECT_NE(std::string::npos, line.find(R"("port": "/dev/tty\u0001\udcff")")) << line;
    // The lone surrogate of the UTF-8 encoding is no UTF-8; Ü and the emoji are.
    EXPECT_NE(std::string::npos,
              line.find("\"message\": \"M\xc3\x9cLLER \\udced\\udca0\\udc80 \xf0\x9f\x98\x80\""))
        << line;
    const auto back = ParseServiceRecord(line);
    ASSERT_TRUE(back);
    EXPECT_EQ(r.file, back->file);
    EXPECT_EQ(r.port, back->port);
    EXPECT_EQ(r.message, back->message);
}

TEST(FlatJsonTest, EscapesOfOtherWritersReadAsTheCharactersTheyName) {
    struct Case {
        const char* json;
        const char* text;
    };
    const Case cases[] = {
        {R"({"a": "caf\u00e9"})", "caf\xc3\xa9"},         // U+00E9, not the byte 0xe9
        {R"({"a": "\ud83d\ude00"})", "\xf0\x9f\x98\x80"}, // a surrogate pair
        {R"({"a": "\ud800x"})", "\xef\xbf\xbdx"},         // a lone high surrogate: U+FFFD
        {R"({"a": "\udc7f"})", "\xef\xbf\xbd"},           // below the bytes' range
        {R"({"a": "\ud800\u0041"})", "\xef\xbf\xbd"
                                     "A"}, // no low surrogate after it
    };
    for (const Case& c : cases) {
        const auto fields = ParseFlatJson(c.json);
        ASSERT_TRUE(fields) << c.json;
        EXPECT_EQ(c.text, fields->at("a")) << c.json;
    }
}

TEST(Utf8TextTest, SequencesThatAreNoUtf8AreEscapedInJsonAndOnTheTerminal) {
    struct Case {
        std::string text;
        const char* json;     // JsonQuote
        const char* terminal; // EscapedForTerminal
    };
    // Some literals are split because a hex escape in C++ would swallow a following a or 1. U+009B
    // is valid UTF-8 but a control character, so it is escaped as a code point and not as two
    // bytes. On the terminal a backslash is doubled, so that a text holding \x1b as four
    // characters differs from an escaped byte; quotes stay as they are.
    const Case cases[] = {
        {"\xc3\x9c \xe2\x82\xac", "\"\xc3\x9c \xe2\x82\xac\"", "\xc3\x9c \xe2\x82\xac"},
        {"\xc0\xaf", R"("\udcc0\udcaf")", R"(\xc0\xaf)"}, // overlong '/'
        {"\xf4\x90\x80\x80", R"("\udcf4\udc90\udc80\udc80")", R"(\xf4\x90\x80\x80)"}, // > U+10FFFF
        {"\xe2\x82", R"("\udce2\udc82")", R"(\xe2\x82)"}, // cut off at the end
        {"\x80"
         "a",
         R"("\udc80a")", R"(\x80a)"}, // a stray continuation
        {"a\x1b[2Jb", R"("a\u001b[2Jb")", R"(a\x1b[2Jb)"},
        {"1\n2\t3\r\x7f", R"("1\n2\t3\r\u007f")", R"(1\n2\t3\r\x7f)"},
        {"\xc2\x9b"
         "1m",
         R"("\u009b1m")", R"(\u009b1m)"}, // C1 CSI
        {R"(C:\a "b")", R"("C:\\a \"b\"")", R"(C:\\a "b")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.json, JsonQuote(c.text)) << c.text;
        EXPECT_EQ(c.terminal, EscapedForTerminal(c.text)) << c.text;
        // The parser takes an object, so the quoted text is wrapped as its one value. Every row
        // has to come back as the same bytes, valid UTF-8 or not.
        const auto back = ParseFlatJson("{\"a\": " + JsonQuote(c.text) + "}");
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(c.text, back->at("a"));
    }
}

TEST(ServiceLogTest, ReadingGoesOnPastALineTooLongAndStopsWhenTold) {
    ScratchDir dir;
    const std::string path = dir.File("log.jsonl");
    ASSERT_TRUE(AppendServiceRecord(SampleRecord(), path));
    // One line ten bytes over the limit. It must count as one skipped line, however many pieces it
    // is read in.
    AppendText(path, std::string(kMaxServiceLineBytes + 10, 'x') + "\n");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(AppendServiceRecord(SampleRecord(), path));
    size_t skipped = 0;
    int seen = 0;
    // The callback returns false at the third record, so the fourth is not visited. The long line
    // lies between the first and second record and is therefore counted by then.
    ASSERT_TRUE(ForEachServiceRecord(
        path, [&](ServiceRecord&) { return ++seen < 3; }, &skipped));
    EXPECT_EQ(3, seen);
    EXPECT_EQ(1u, skipped);
}

TEST(ServiceLogThreadTest, LinesAppendedFromManyThreadsAtOnceNeverInterleave) {
    ScratchDir dir;
    const std::string path = dir.File("log.jsonl");
    constexpr int kThreads = 8;
    constexpr int kLines = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is copied because the loop changes it while the threads run. path can be a reference,
        // since all threads are joined before it goes away.
        threads.emplace_back([&path, t] {
            ServiceRecord r = SampleRecord();
            r.port = "COM" + std::to_string(t);
            r.message = std::string(3000, static_cast<char>('a' + t)); // longer than a pipe buffer
            for (int i = 0; i < kLines; ++i) {
                r.durationMs = i;
                EXPECT_TRUE(AppendServiceRecord(r, path));
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::vector<ServiceRecord> records;
    size_t skipped = 0;
    ASSERT_TRUE(ReadServiceLog(path, records, &skipped));
    EXPECT_EQ(0u, skipped);
    ASSERT_EQ(static_cast<size_t>(kThreads * kLines), records.size());
    for (const ServiceRecord& r : records) {
        // The port tells which thread wrote the record: COM3 must carry 3000 times the letter d.
        // The order of the lines is not checked, as it depends on scheduling.
        EXPECT_EQ(std::string(3000, static_cast<char>('a' + std::stoi(r.port.substr(3)))),
                  r.message);
    }
}

TEST(ServiceLogTest, IsoTimesWithAndWithoutZone) {
    const std::time_t noon = 1798718400; // 2026-12-31T12:00:00Z
    struct Case {
        const char* text;
        std::optional<std::time_t> seconds;
    };
    // An offset is subtracted: 13:00+01:00 and 07:30-04:30 are both 12:00 UTC. Seconds may be left
    // out. Month 13 and hour 25 are refused and not carried over into the next year or day, and an
    // offset needs its colon.
    const Case cases[] = {
        {"2026-12-31T12:00:00Z", noon},     {"2026-12-31T13:00:00+01:00", noon},
        {"2026-12-31T07:30-04:30", noon},   {"2026-13-01", std::nullopt},
        {"2026-12-31T25:00", std::nullopt}, {"2026-12-31T12:00:00+0100", std::nullopt},
        {"yesterday", std::nullopt},        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.seconds, ParseIsoTime(c.text)) << c.text;
    }
    // Without a zone, the local zone: the same instant IsoLocalTime names.
    const std::string local = IsoLocalTime(noon);
    EXPECT_EQ(noon, ParseIsoTime(local)) << local;
    // The first 19 characters are the date and time up to the seconds, without the zone.
    EXPECT_EQ(noon, ParseIsoTime(local.substr(0, 19))) << local;
    // Only acceptance is checked, because the instant a bare date names depends on the local zone.
    ASSERT_TRUE(ParseIsoTime("2026-12-31"));
}

} // namespace
