// SPDX-License-Identifier: GPL-3.0-or-later
// The safety-net commands: restore a kept image to a radio, verify a radio
// against a configuration, and diff two configurations or images, each
// differing byte named by the field it holds.
#include "CliCommon.h"
#include "CliRadio.h"

#include "eeprom/Image.h"
#include "eeprom/ImageCompare.h"
#include "link/CCommPort.h"
#include "link/ProgrammingProtocol.h"
#include "link/ProtocolFrames.h"
#include "link/TraceLog.h"
#include "model/CWQ500Doc.h"
#include "model/ImageBackup.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

using Image = uint8_t[kImageSize];

// ---- Comparing images ----

// Prints each byte of 0..last that differs, with its address and field;
// returns how many differ.
int PrintDifferences(const Image& a, const Image& b, int last) {
    const std::vector<ByteDifference> differences = CompareImages(a, b, last);
    for (const ByteDifference& d : differences)
        std::printf("0x%03X  %02X -> %02X  %s\n", d.address, d.expected, d.actual,
                    ChangedFields(d.address, d.expected, d.actual).c_str());
    return static_cast<int>(differences.size());
}

int ReportComparison(int differences, const std::string& same) {
    if (differences == 0) {
        std::printf("%s\n", same.c_str());
        return kExitOk;
    }
    std::printf("%d byte%s differ%s\n", differences, differences == 1 ? "" : "s",
                differences == 1 ? "s" : "");
    return kExitFailure;
}

// A configuration file becomes the image the program would write; a file of
// exactly 448 bytes is taken as an image.
bool LoadAsImage(const std::string& path, Image& image) {
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == kImageSize)
        return ReadImageFile(path, image);
    CWQ500Doc doc;
    if (!LoadForImage(doc, path))
        return false;
    EncodeImage(doc);
    std::memcpy(image, g_abImage, kImageSize);
    return true;
}

// ---- A session with the radio ----

// What the command-line tool shows of a transfer: the radio's version.
class CCliObserver : public IProtocolObserver {
public:
    void SetVersionText(const std::string& text) override {
        std::printf("radio version %s\n", text.c_str());
    }
    void SetRadioVersion(int version) override { m_nVersion = version; }
    int m_nVersion = -1;
};

void StartTraceIfAsked(const ParsedArgs& parsed) {
    if (parsed.Has("--trace"))
        EnableProgramTrace(parsed.Value("--trace"));
}

// The port opened as the communication dialog opens it (4800 baud, RTS
// raised, DTR dropped), with the trace when --trace asks for one, and the
// protocol engine on it.
class CRadioSession {
public:
    CRadioSession(CWQ500Doc& doc, const ParsedArgs& parsed, const std::string& what)
        : m_portName(parsed.Value("--port")), m_portLink(m_port),
          m_link(m_portLink, what + " " + m_portName),
          m_protocol(doc, m_bPortOpen, m_link, m_observer) {}

    bool Open() {
        if (!OpenRadioPort(m_port, m_portName))
            return false;
        m_bPortOpen = 1;
        return true;
    }

    CProgrammingProtocol& Protocol() { return m_protocol; }
    int RadioVersion() const { return m_observer.m_nVersion; }

private:
    std::string m_portName;
    CCommPort m_port;
    CCommPortLink m_portLink;
    CTracedLink m_link;
    CCliObserver m_observer;
    int32_t m_bPortOpen = 0;
    CProgrammingProtocol m_protocol;
};

const CliOption kPortOption = {"--port", true, true};
const CliOption kTraceOption = {"--trace", true, false};
const CliOption kYesOption = {"--yes", false, false};

} // namespace

int CmdRestore(const CliArgs& args) {
    ParsedArgs parsed;
    if (!ParseArgs(args, {1, {kPortOption, kYesOption, kTraceOption}}, parsed))
        return kExitUsage;
    Image image;
    if (!ReadImageFile(parsed.positional[0], image))
        return kExitFailure;
    CWQ500Doc doc;
    MakeStartupDocument(doc);
    StartTraceIfAsked(parsed);
    CRadioSession session(doc, parsed, "restore");
    if (!session.Open() || !WaitForPowerCycle(parsed.Has("--yes")))
        return kExitFailure;
    // The image goes out as it is kept; the write sets byte 16 for the radio's firmware.
    std::memcpy(g_abImage, image, kImageSize);
    session.Protocol().OnWrite();
    return doc.m_bWritten ? kExitOk : kExitFailure;
}

int CmdVerify(const CliArgs& args) {
    ParsedArgs parsed;
    CWQ500Doc doc;
    int pllIc = 0;
    if (const int status = ParseAndLoadConfig(
            args, {1, {kPortOption, kYesOption, kTraceOption, kPllIcOption}}, parsed, doc, &pllIc);
        status != kExitOk)
        return status;
    EncodeImage(doc);
    Image expected;
    std::memcpy(expected, g_abImage, kImageSize);

    CWQ500Doc radio;
    MakeStartupDocument(radio, pllIc);
    StartTraceIfAsked(parsed);
    CRadioSession session(radio, parsed, "verify");
    if (!session.Open() || !WaitForPowerCycle(parsed.Has("--yes")))
        return kExitFailure;
    session.Protocol().OnRead();
    if (!radio.m_bRead)
        return kExitFailure;
    KeepReadBackup(g_abReadImage, kImageSize, radio.m_nModel);

    // What a write of the file would have put into the radio: bytes 0 to 415,
    // byte 16 by the radio's firmware. The radio keeps bytes 416 to 447.
    expected[kVersionByteIndex] = VersionByte16(static_cast<uint8_t>(session.RadioVersion()));
    Image read;
    std::memcpy(read, g_abReadImage, kImageSize);
    return ReportComparison(PrintDifferences(expected, read, kWriteBlocks * kBlockSize - 1),
                            "the radio holds " + parsed.positional[0]);
}

int CmdDiff(const CliArgs& args) {
    ParsedArgs parsed;
    if (!ParseArgs(args, {2, {}}, parsed))
        return kExitUsage;
    Image a, b;
    if (!LoadAsImage(parsed.positional[0], a) || !LoadAsImage(parsed.positional[1], b))
        return kExitFailure;
    return ReportComparison(PrintDifferences(a, b, kImageSize - 1), "the images are the same");
}
