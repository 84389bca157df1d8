// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"
#include "model/CoreResult.h"
#include "model/Document.h"
#include "model/FieldMember.h"
#include "model/FieldWords.h"
#include "model/PortMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Saves configuration documents to real files in a scratch directory, loads them back, and
// compares raw bytes, fields and messages; the 4-byte port file gets the same treatment. Input
// often comes from PatternUnlike, and DoubleAt and Int32At decode the result independently of the
// loader under test. Refusals that depend on permissions go through AsOrdinaryUser, which may run
// them in a child process, so those checks return the text of Refused instead of asserting. The
// size 1822 is 220 option bytes, 16 channel records of 100 bytes and 2 closing factory bytes.
constexpr size_t kDatSize = 1822;

// Leaves its output in the directory as saved.dat, which several tests then open again. A second
// call with the same directory replaces that file, so the bytes on disk are those of the last
// document saved.
std::vector<uint8_t> SavedBytes(Document& doc, const ScratchDir& dir) {
    const std::string path = dir.File("saved.dat");
    EXPECT_TRUE(ShowIfFailed(doc.OnSaveDocument(path)));
    return ReadBytes(path);
}

// A file of n bytes that differs at every position from `unlike`, so that a
// byte taken from it can be told from a byte kept from before.
std::vector<uint8_t> PatternUnlike(const std::vector<uint8_t>& unlike, size_t n) {
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i) {
        // The factor 131 is odd, so the sequence repeats only after 256 bytes (7, 138, 13, ...),
        // and a byte loaded to a neighbouring position shows up as a mismatch.
        bytes[i] = static_cast<uint8_t>(i * 131 + 7);
        // Flipping the top bit is enough to make the two bytes differ: a 7 that meets a 7 becomes
        // 0x87. Positions past the end of `unlike` have nothing to differ from and keep the
        // pattern.
        if (i < unlike.size() && bytes[i] == unlike[i])
            bytes[i] ^= 0x80;
    }
    return bytes;
}

double DoubleAt(const std::vector<uint8_t>& bytes, size_t offset) {
    uint64_t bits = 0;
    // The lowest byte comes first, whatever the byte order of the machine running the test. The
    // cast to 64 bits comes before the shift because shifts reach 56, too far for an int, and at()
    // throws if the file is too short instead of reading past its end.
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<uint64_t>(bytes.at(offset + i)) << (8 * i);
    double value;
    // Copying the bits reinterprets them as a double without an aliasing pointer cast; 1.25 is
    // stored as 00 00 00 00 00 00 F4 3F.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

int32_t Int32At(const std::vector<uint8_t>& bytes, size_t offset) {
    // Assembled unsigned because a top byte of 0x80 or more would not fit a signed int after a
    // shift by 24. The bytes F9 FF FF FF give 0xFFFFFFF9, which the final cast turns into -7.
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(bytes.at(offset + i)) << (8 * i);
    return static_cast<int32_t>(bits);
}

// Permissions do not stop root, so as root the check runs in a child process
// that has become "nobody". The check returns "" when it holds, else what failed.
std::string AsOrdinaryUser(const std::function<std::string()>& check) {
    if (geteuid() != 0)
        return check();
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return "pipe failed";
    // The child works on a copy of the memory, so messages recorded or assertions failed there
    // stay invisible to the parent. The text sent through the pipe and the exit status are all
    // that comes back.
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        // The group has to change first: once setuid has given up root, the process may no longer
        // switch its group.
        const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;
        const std::string result = dropped ? check() : "cannot become nobody";
        const ssize_t written = write(pipeFds[1], result.data(), result.size());
        // The child must not return into the test, where it would run the rest of the suite a
        // second time and destroy the parent's scratch directory object. _exit also skips exit
        // handlers and the flushing of stdio buffers copied by fork. A short write counts as
        // failure.
        _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    // The parent has to drop its own write end, or the read loop below would never see end of file
    // and would hang.
    close(pipeFds[1]);
    std::string result;
    char buf[256];
    ssize_t n;
    // Draining the pipe before waiting matters: a child blocked on a full pipe could not exit, and
    // the parent would wait for it forever.
    while ((n = read(pipeFds[0], buf, sizeof buf)) > 0)
        result.append(buf, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child that crashed may have sent nothing, and an empty text means success, so the status
    // is turned into text as well.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        result += " (child failed)";
    return result;
}

// The check for a refused operation: false returned, exactly one message with a reason.
std::string Refused(bool ok, const MessageRecorder& messages, const std::string& text) {
    if (ok)
        return "reported success";
    // Comparing whole vectors rejects a missing message as well as a second one. The recorder
    // therefore has to be empty before the operation, and on a mismatch the first message is
    // quoted.
    if (messages.texts != std::vector<std::string>{text})
        return "messages: " + (messages.texts.empty() ? "none" : messages.texts.front());
    // Reached only when exactly one text was recorded, so the reason looked at belongs to that
    // message.
    if (messages.details.front().empty())
        return "no reason given";
    return "";
}

// The bytes of a regular file; a folder or nothing reads as an empty file.
std::vector<uint8_t> BytesIfFile(const std::string& path) {
    struct stat st {};
    // The type is checked before reading because two of the save cases pass a path that is a
    // folder or does not exist.
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return ReadBytes(path);
}

// A folder that an ordinary user can enter.
void OpenToAll(const ScratchDir& dir) {
    // Without search permission for others on the scratch directory, "nobody" would fail at the
    // directory itself, and a refusal would say nothing about the file being tested. Writing stays
    // with the owner.
    chmod(dir.Path().c_str(), 0755);
}
} // namespace

TEST(ConfigFile, SaveThenLoadReproducesEveryByte) {
    ScratchDir dir;
    Document fresh;
    // The pattern differs from a fresh document's saved bytes at every position. A byte that
    // loading skipped would keep its default and break the final comparison.
    const std::vector<uint8_t> pattern = PatternUnlike(SavedBytes(fresh, dir), kDatSize);
    WriteBytes(dir.File("pattern.dat"), pattern);

    Document doc;
    ASSERT_TRUE(doc.OnOpenDocument(dir.File("pattern.dat")));
    const std::vector<uint8_t> saved = SavedBytes(doc, dir);
    EXPECT_EQ(saved.size(), kDatSize);
    EXPECT_EQ(saved, pattern);
}

TEST(ConfigFile, FieldsLieAtTheirOffsets) {
    Document doc;
    doc.m_model = Model::WQ640;
    doc.m_spare1 = 1.25;
    doc.m_spare2 = -2.5;
    doc.m_lastTone = 88.5;
    doc.m_lastDcs = 754;
    doc.m_spare3 = -7;
    doc.m_spare4 = 99;
    doc.m_bell202 = 4;
    doc.m_channel[0].m_rxFreq = 460.125;
    doc.m_channel[15].m_powerHigh = 1;
    doc.m_channel[15].m_txFreq = 155.5;
    ScratchDir dir;
    const std::vector<uint8_t> file = SavedBytes(doc, dir);
    ASSERT_EQ(file.size(), kDatSize);

    // Offsets within a channel are added to 220 + 100 * index: 1816 is 220 + 1500 + 96, the high
    // power flag of the last channel, and 1728 below is 220 + 1500 + 8, its transmit frequency.
    struct Int32Case {
        size_t offset;
        int32_t value;
    } ints[] = {{0, 3}, {48, 754}, {52, -7}, {120, 99}, {216, 4}, {1816, 1}};
    for (const Int32Case& c : ints)
        EXPECT_EQ(Int32At(file, c.offset), c.value) << "offset " << c.offset;
    struct DoubleCase {
        size_t offset;
        double value;
    } doubles[] = {{20, 1.25}, {28, -2.5}, {40, 88.5}, {220, 460.125}, {1728, 155.5}};
    // Exact comparison is right for these doubles because saving copies the bits and does no
    // arithmetic on them.
    for (const DoubleCase& c : doubles)
        EXPECT_EQ(DoubleAt(file, c.offset), c.value) << "offset " << c.offset;
}

TEST(ConfigFile, TwoToneValuesStoredFrequenciesFirst) {
    Document doc;
    ChannelSettings& ch = doc.m_channel[3];
    ch.m_toneAFreq = 1000.0;
    ch.m_toneADur = 2000.0;
    ch.m_toneBFreq = 3000.0;
    ch.m_toneBDur = 4000.0;
    ScratchDir dir;
    const std::vector<uint8_t> file = SavedBytes(doc, dir);
    // Index 3 is the fourth channel, whose record starts at 520. Both frequencies come first, at
    // 584 and 592, then both durations at 600 and 608; four distinct values make any swap visible.
    const size_t record = 220 + 100 * 3;
    EXPECT_EQ(DoubleAt(file, record + 64), 1000.0);
    EXPECT_EQ(DoubleAt(file, record + 72), 3000.0);
    EXPECT_EQ(DoubleAt(file, record + 80), 2000.0);
    EXPECT_EQ(DoubleAt(file, record + 88), 4000.0);
}

// The higher index is stored first, so writing the two elements in array order would exchange them
// in every file.
TEST(ConfigFile, LastTwoBytesAreFactoryThirteenThenTwelve) {
    Document doc;
    doc.m_factory[13] = 0xAB;
    doc.m_factory[12] = 0xCD;
    ScratchDir dir;
    const std::vector<uint8_t> file = SavedBytes(doc, dir);
    ASSERT_EQ(file.size(), kDatSize);
    EXPECT_EQ(file[1820], 0xAB);
    EXPECT_EQ(file[1821], 0xCD);
}

TEST(ConfigFile, ValuesOutsideTheFileAreNeitherSavedNorLoaded) {
    ScratchDir dir;
    Document plain;
    const std::vector<uint8_t> plainBytes = SavedBytes(plain, dir);

    Document doc;
    doc.m_pllIc = PllIc::MB15E03SL;
    doc.m_factory[0] = 77;
    doc.m_factory[11] = 78;
    doc.m_passThru[2][5] = 79;
    // Equality with the plain document's bytes shows that none of the four changes reached the
    // file. This call also replaces saved.dat, which is loaded next.
    EXPECT_EQ(SavedBytes(doc, dir), plainBytes);

    ASSERT_TRUE(doc.OnOpenDocument(dir.File("saved.dat")));
    // The values set before loading must survive it, so loading may not start by resetting the
    // whole document.
    EXPECT_EQ(doc.m_pllIc, PllIc::MB15E03SL);
    EXPECT_EQ(doc.m_factory[0], 77);
    EXPECT_EQ(doc.m_factory[11], 78);
    EXPECT_EQ(doc.m_passThru[2][5], 79);
}

// A file of any length changes exactly its own bytes of the record: whole
// fields before the end, the leading bytes of a field cut by the end, and
// nothing after it.
TEST(ConfigFile, ShortOrLongFileChangesOnlyTheBytesItHolds) {
    const size_t lengths[] = {
        0,    // empty: nothing changes
        2,    // cuts m_model
        220,  // the options only
        500,  // options, channels 1 and 2, channel 3 up to its Tone A duration
        503,  // as 500, and cuts channel 3's Tone A duration after 3 bytes
        1821, // everything but the last byte
        1822, // the whole record
        1900, // trailing bytes are ignored
    };
    for (size_t length : lengths) {
        ScratchDir dir;
        // A new document for each length keeps bytes loaded in one round from passing as defaults
        // in the next.
        Document doc;
        const std::vector<uint8_t> before = SavedBytes(doc, dir);
        const std::vector<uint8_t> file = PatternUnlike(before, length);
        WriteBytes(dir.File("short.dat"), file);

        MessageRecorder messages;
        ASSERT_TRUE(doc.OnOpenDocument(dir.File("short.dat"))) << length;
        EXPECT_TRUE(messages.texts.empty()) << length;
        const std::vector<uint8_t> after = SavedBytes(doc, dir);
        ASSERT_EQ(after.size(), kDatSize);
        for (size_t i = 0; i < kDatSize; ++i) {
            // With length 2, bytes 0 and 1 come from the file while bytes 2 and 3 of the model
            // keep their old values, so a cut field ends up as a mix of both.
            const uint8_t expected = i < length ? file[i] : before[i];
            ASSERT_EQ(after[i], expected) << "length " << length << ", byte " << i;
        }
    }
}

TEST(ConfigFile, FiveHundredByteFileKeepsLaterChannels) {
    ScratchDir dir;
    Document source;
    for (ChannelSettings& ch : source.m_channel) {
        ch.m_rxFreq = 460.5;
        ch.m_toneADur = 111.0;
    }
    source.m_hangOnTime = 500;
    ASSERT_TRUE(source.OnSaveDocument(dir.File("full.dat")));
    std::vector<uint8_t> bytes = ReadBytes(dir.File("full.dat"));
    // Channel index 2 starts at 420, so 500 is its offset 80: its receive frequency comes from the
    // file, while its Tone A duration keeps the default 300.0. Index 3 starts at 520 and stays
    // wholly at its defaults.
    bytes.resize(500);
    WriteBytes(dir.File("cut.dat"), bytes);

    Document doc;
    ASSERT_TRUE(doc.OnOpenDocument(dir.File("cut.dat")));
    EXPECT_EQ(doc.m_hangOnTime, 500);
    EXPECT_EQ(doc.m_channel[1].m_toneADur, 111.0);
    EXPECT_EQ(doc.m_channel[2].m_rxFreq, 460.5);
    EXPECT_EQ(doc.m_channel[2].m_toneADur, 300.0);
    EXPECT_EQ(doc.m_channel[3].m_rxFreq, 0.0);
    EXPECT_EQ(doc.m_factory[12], 32);
}

TEST(ConfigFile, ModelAndFrequenciesAreTakenWithoutChecks) {
    ScratchDir dir;
    Document source;
    source.m_model = Model::WQ610E; // WQ610E, a VHF model
    source.m_channel[0].m_rxFreq = 460.125;
    source.m_channel[0].m_txFreq = 470.0;
    // SetConfigValue refuses a scan speed outside 50 - 2000 ms, but the file path carries such a
    // number both ways without change or message.
    source.m_scanSpeed = 123456; // out of its range
    ASSERT_TRUE(source.OnSaveDocument(dir.File("odd.dat")));

    MessageRecorder messages;
    Document doc;
    ASSERT_TRUE(doc.OnOpenDocument(dir.File("odd.dat")));
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(doc.m_model, Model::WQ610E);
    EXPECT_EQ(doc.m_channel[0].m_rxFreq, 460.125);
    EXPECT_EQ(doc.m_channel[0].m_txFreq, 470.0);
    EXPECT_EQ(doc.m_scanSpeed, 123456);
}

TEST(ConfigFile, UnopenableFileIsRefusedAndChangesNothing) {
    struct Case {
        const char* what;
        std::function<std::string(const ScratchDir&)> make; // returns the path to load
    } cases[] = {
        {"missing", [](const ScratchDir& d) { return d.File("none.dat"); }},
        {"directory",
         [](const ScratchDir& d) {
             mkdir(d.File("folder.dat").c_str(), 0755);
             return d.File("folder.dat");
         }},
        {"read-only",
         [](const ScratchDir& d) {
             // A full-size file of ones would be loadable by its content and would alter the model
             // and the frequency, so an accepted load could not go unnoticed. The mode is changed
             // last because an ordinary user could not write the file afterwards.
             WriteBytes(d.File("ro.dat"), std::vector<uint8_t>(kDatSize, 1));
             chmod(d.File("ro.dat").c_str(), 0444);
             return d.File("ro.dat");
         }},
        {"fifo",
         [](const ScratchDir& d) {
             // A blocking open of a fifo for reading waits until a writer appears, and none does
             // here, so a loader that simply opened the path would hang the test.
             mkfifo(d.File("pipe.dat").c_str(), 0666);
             return d.File("pipe.dat");
         }},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        OpenToAll(dir);
        const std::string path = c.make(dir);
        // The recorder and the document are created inside the check because it may run in the
        // child; objects of the parent would not show what happened there.
        const std::string failure = AsOrdinaryUser([&] {
            MessageRecorder messages;
            Document doc;
            doc.m_model = Model::WQ640;
            doc.m_channel[0].m_rxFreq = 455.0;
            const bool ok = ShowIfFailed(doc.OnOpenDocument(path));
            // Looked at before the messages, so a changed document is reported even when the
            // refusal itself was correct. The explicit std::string keeps both returns of the
            // lambda at one type.
            if (doc.m_model != Model::WQ640 || doc.m_channel[0].m_rxFreq != 455.0)
                return std::string("document changed");
            return Refused(ok, messages, "Cannot Open File!");
        });
        EXPECT_EQ(failure, "") << c.what;
    }
}

TEST(ConfigFile, FailedSaveKeepsTheOldFile) {
    struct Case {
        const char* what;
        std::function<std::string(const ScratchDir&)> make; // returns the path to save to
    } cases[] = {
        {"read-only folder",
         [](const ScratchDir& d) {
             mkdir(d.File("locked").c_str(), 0755);
             WriteBytes(d.File("locked/old.dat"), {1, 2, 3});
             // The folder is locked only after the old file is inside. When the test user owns the
             // file, the file itself may still be writable, and the save must be refused all the
             // same.
             chmod(d.File("locked").c_str(), 0555);
             return d.File("locked/old.dat");
         }},
        {"read-only file in a writable folder",
         [](const ScratchDir& d) {
             mkdir(d.File("open").c_str(), 0777);
             // mkdir's mode is reduced by the umask, for example 0777 to 0755 under 022, while
             // chmod's is not. The folder must really be writable so that the refusal comes from
             // the file's own 0444; replacing the file by a rename would need only the folder's
             // permission.
             chmod(d.File("open").c_str(), 0777);
             WriteBytes(d.File("open/old.dat"), {1, 2, 3});
             chmod(d.File("open/old.dat").c_str(), 0444);
             return d.File("open/old.dat");
         }},
        {"missing folder", [](const ScratchDir& d) { return d.File("nowhere/new.dat"); }},
        {"directory",
         [](const ScratchDir& d) {
             mkdir(d.File("folder.dat").c_str(), 0777);
             return d.File("folder.dat");
         }},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        OpenToAll(dir);
        const std::string path = c.make(dir);
        // Read before the attempt and again after it, so a save that truncated the old file before
        // failing is caught.
        const std::vector<uint8_t> old = BytesIfFile(path);
        const std::string failure = AsOrdinaryUser([&] {
            MessageRecorder messages;
            Document doc;
            return Refused(ShowIfFailed(doc.OnSaveDocument(path)), messages, "Cannot Save File!");
        });
        EXPECT_EQ(failure, "") << c.what;
        EXPECT_EQ(BytesIfFile(path), old) << c.what;
    }
}

TEST(PortMemory, RoundTripsTheRememberedPort) {
    // 0x12345678 has four different bytes, which exposes a wrong byte order, and -1 covers the
    // sign.
    for (int32_t port : {2, 0, 5, -1, 0x12345678}) {
        ScratchDir dir;
        PortMemory memory;
        memory.m_portNumber = port;
        ASSERT_TRUE(memory.Write(dir.File("TPQ482.dat")));
        const std::vector<uint8_t> bytes = ReadBytes(dir.File("TPQ482.dat"));
        ASSERT_EQ(bytes.size(), 4u);
        EXPECT_EQ(Int32At(bytes, 0), port);

        PortMemory other;
        ASSERT_TRUE(other.Read(dir.File("TPQ482.dat")));
        EXPECT_EQ(other.m_portNumber, port);
    }
}

TEST(PortMemory, TakesTheBytesTheFileHolds) {
    struct Case {
        std::vector<uint8_t> file;
        int32_t port; // m_portNumber 0x01020304 before
    } cases[] = {
        {{2, 0, 0, 0}, 2}, // COM3
        {{}, 0x01020304},
        {{9}, 0x01020309},
        {{5, 0, 0, 0, 7, 7}, 5},
    };
    // The one-byte file replaces just the lowest byte, turning 0x01020304 into 0x01020309. The
    // six-byte file shows that anything after the fourth byte is ignored.
    for (const Case& c : cases) {
        ScratchDir dir;
        WriteBytes(dir.File("TPQ482.dat"), c.file);
        PortMemory memory;
        memory.m_portNumber = 0x01020304;
        ASSERT_TRUE(memory.Read(dir.File("TPQ482.dat")));
        EXPECT_EQ(memory.m_portNumber, c.port) << c.file.size() << " bytes";
    }
}

TEST(PortMemory, FailuresLeaveThePortAlone) {
    ScratchDir dir;
    MessageRecorder messages;
    PortMemory memory;
    memory.m_portNumber = 3;
    EXPECT_EQ(
        Refused(ShowIfFailed(memory.Read(dir.File("missing.dat"))), messages, "Cannot Open File!"),
        "");
    EXPECT_EQ(memory.m_portNumber, 3);

    // Refused wants exactly one message, so the one from the failed read has to go before the
    // write is checked.
    messages.texts.clear();
    messages.details.clear();
    EXPECT_EQ(Refused(ShowIfFailed(memory.Write(dir.File("no/such/TPQ482.dat"))), messages,
                      "Cannot Save File!"),
              "");
}

namespace {
// A channel's signalling is the position in the option list, an i32 at +28
// (RX) and +32 (TX) of its record; a number outside the list stays as it is.
TEST(ConfigFile, SignallingIsTheListPosition) {
    const struct {
        Signalling option;
        int32_t stored;
        const char* shown;
    } cases[] = {
        {Signalling::None, 0, "None"},        {Signalling::Ctcss, 1, "CTCSS"},
        {Signalling::Dcs, 2, "DCS"},          {Signalling::TwoTone, 3, "Two tone"},
        {static_cast<Signalling>(7), 7, "7"},
    };
    ScratchDir dir;
    for (const auto& c : cases) {
        Document doc;
        doc.m_channel[1].m_rxOpt = c.option;
        doc.m_channel[1].m_txOpt = c.option;
        const std::vector<uint8_t> file = SavedBytes(doc, dir);
        const auto i32At = [&file](size_t at) {
            // The top byte is made unsigned before its shift because 0x80 << 24 overflows an int;
            // the lower three cannot reach that far.
            return static_cast<int32_t>(file[at] | file[at + 1] << 8 | file[at + 2] << 16 |
                                        static_cast<uint32_t>(file[at + 3]) << 24);
        };
        EXPECT_EQ(i32At(220 + 100 + 28), c.stored);
        EXPECT_EQ(i32At(220 + 100 + 32), c.stored);
        Document read;
        // Opens the saved.dat that SavedBytes wrote in this same round.
        ASSERT_TRUE(read.OnOpenDocument(dir.File("saved.dat")));
        EXPECT_EQ(read.m_channel[1].m_rxOpt, c.option);
        EXPECT_EQ(ValueText(*WordsOf(&ChannelSettings::m_rxOpt), read.m_channel[1]), c.shown);
    }
}

// The step, the two-tone group, the modem mode and the flow control are list
// positions too: a number outside the list is saved at the field's offset,
// loaded back and shown as it is.
TEST(ConfigFile, ListFieldsKeepANumberOutsideTheirList) {
    Document doc;
    doc.m_channel[1].m_step = static_cast<ChannelStep>(7);
    doc.m_channel[1].m_toneGroup = static_cast<ToneGroup>(-2);
    doc.m_mode = static_cast<ModemMode>(9);
    doc.m_flowControl = static_cast<FlowControl>(3);
    ScratchDir dir;
    const std::vector<uint8_t> file = SavedBytes(doc, dir);
    Document read;
    ASSERT_TRUE(read.OnOpenDocument(dir.File("saved.dat")));
    const ChannelSettings& ch = read.m_channel[1];
    // Every row follows one number through three places: the bytes on disk, the loaded field and
    // its shown text. The channel offsets work out to 340 for the step and 380 for the tone group,
    // where -2 is stored as FE FF FF FF.
    const struct {
        const char* field;
        size_t offset;
        int32_t stored;
        int32_t read;
        std::string shown;
    } cases[] = {
        {"step", 220 + 100 + 20, 7, StoredNumber(ch.m_step),
         ValueText(*WordsOf(&ChannelSettings::m_step), ch)},
        {"tone group", 220 + 100 + 60, -2, StoredNumber(ch.m_toneGroup),
         ValueText(*WordsOf(&ChannelSettings::m_toneGroup), ch)},
        {"modem mode", 128, 9, StoredNumber(read.m_mode),
         ValueText(*WordsOf(&Document::m_mode), read)},
        {"flow control", 172, 3, StoredNumber(read.m_flowControl),
         ValueText(*WordsOf(&Document::m_flowControl), read)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Int32At(file, c.offset), c.stored) << c.field;
        EXPECT_EQ(c.read, c.stored) << c.field;
        EXPECT_EQ(c.shown, std::to_string(c.stored)) << c.field;
    }
}
} // namespace
