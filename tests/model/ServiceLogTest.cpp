// SPDX-License-Identifier: GPL-3.0-or-later
// The service log: SHA-256 against the standard's test vectors, records
// written and read back whatever their texts hold, whole lines from many
// threads at once, and the times --since accepts.
#include "model/ServiceLog.h"
#include "TestSupport.h"
#include "model/FlatJson.h"
#include "model/Sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

TEST(Sha256Test, MatchesTheStandardsTestVectors) {
    struct Case {
        std::string message;
        const char* digest;
    };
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
        EXPECT_EQ(c.digest,
                  Sha256Hex(reinterpret_cast<const uint8_t*>(c.message.data()), c.message.size()))
            << c.message.size() << " bytes";
    }
}

ServiceRecord SampleRecord() {
    ServiceRecord r;
    r.time = "2026-12-31T11:23:32+01:00";
    r.operation = kOpWrite;
    r.port = "COM3";
    r.device = "/dev/serial/by-id/usb-FTDI_FT232R_A1B2-if00-port0";
    r.radioVersion = "1.1";
    r.model = "WQ610";
    r.file = "fleet \"north\"\\2026.dat";
    r.imageSha256 = std::string(64, 'a');
    r.ok = false;
    r.message = "Verify Fail! 1 bytes differ: 0x005 m_nScanSpeed\n\tÜ\x01";
    r.durationMs = 6912;
    return r;
}

TEST(ServiceLogTest, ARecordIsOneLineAndReadsBackAsItWas) {
    const ServiceRecord r = SampleRecord();
    const std::string line = ServiceRecordJson(r);
    EXPECT_EQ(std::string::npos, line.find('\n'));
    EXPECT_NE(std::string::npos, line.find("\"result\": \"failed\"")) << line;
    EXPECT_NE(std::string::npos, line.find("\"duration_ms\": 6912")) << line;
    const auto back = ParseServiceRecord(line);
    ASSERT_TRUE(back);
    EXPECT_EQ(ServiceRecordJson(*back), line);
    EXPECT_EQ(back->message, r.message);
    EXPECT_EQ(back->file, r.file);
}

TEST(ServiceLogTest, LinesThatAreNoRecordsAreSkippedAndCounted) {
    ScratchDir dir;
    const std::string path = dir.File("log.jsonl");
    ASSERT_TRUE(AppendServiceRecord(SampleRecord(), nullptr, path));
    const std::string junk = "not json\n{\"time\": \"x\"}\n{\"time\": \"x\", \"operation\": "
                             "{\"nested\": 1}}\n\n";
    std::vector<uint8_t> bytes = ReadBytes(path);
    bytes.insert(bytes.end(), junk.begin(), junk.end());
    WriteBytes(path, bytes);
    ASSERT_TRUE(AppendServiceRecord(SampleRecord(), nullptr, path));

    std::vector<ServiceRecord> records;
    size_t skipped = 0;
    std::string reason;
    ASSERT_TRUE(ReadServiceLog(path, records, &skipped, &reason)) << reason;
    EXPECT_EQ(2u, records.size());
    EXPECT_EQ(3u, skipped);
    ASSERT_TRUE(ReadServiceLog(dir.File("none.jsonl"), records, &skipped, &reason));
    EXPECT_TRUE(records.empty());
}

TEST(ServiceLogTest, AnUnwritableLogGivesTheReason) {
    ScratchDir dir;
    std::string reason;
    EXPECT_FALSE(AppendServiceRecord(SampleRecord(), &reason, dir.File("no/such/log.jsonl")));
    EXPECT_NE(std::string::npos, reason.find("No such file")) << reason;
}

TEST(ServiceLogThreadTest, LinesAppendedFromManyThreadsAtOnceNeverInterleave) {
    ScratchDir dir;
    const std::string path = dir.File("log.jsonl");
    constexpr int kThreads = 8;
    constexpr int kLines = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&path, t] {
            ServiceRecord r = SampleRecord();
            r.port = "COM" + std::to_string(t);
            r.message = std::string(3000, static_cast<char>('a' + t)); // longer than a pipe buffer
            for (int i = 0; i < kLines; ++i) {
                r.durationMs = i;
                AppendServiceRecord(r, nullptr, path);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::vector<ServiceRecord> records;
    size_t skipped = 0;
    ASSERT_TRUE(ReadServiceLog(path, records, &skipped, nullptr));
    EXPECT_EQ(0u, skipped);
    ASSERT_EQ(static_cast<size_t>(kThreads * kLines), records.size());
    for (const ServiceRecord& r : records) {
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
    EXPECT_EQ(noon, ParseIsoTime(local.substr(0, 19))) << local;
    ASSERT_TRUE(ParseIsoTime("2026-12-31"));
}

} // namespace
