// SPDX-License-Identifier: GPL-3.0-or-later
// The safety-net commands: restore a kept image to a radio, verify a radio
// against a configuration, and diff two configurations or images, each
// differing byte named by the field it holds.
#include "CliCommon.h"
#include "CliRadio.h"
#include "Json.h"

#include "eeprom/Image.h"
#include "eeprom/ImageCompare.h"
#include "link/CCommPort.h"
#include "link/ProgrammingProtocol.h"
#include "link/ProtocolFrames.h"
#include "link/TraceLog.h"
#include "model/CWQ500Doc.h"
#include "model/ImageBackup.h"
#include "model/NumberFormat.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

using Image = EepromImage;

// ---- Comparing images ----

// The comparison on stdout: a line per differing byte with its address and
// fields, then the count or `same`; with --json one document. Returns the
// exit status: identical or different.
int ReportComparison(const std::vector<ByteDifference>& differences, const std::string& same,
                     bool asJson, int radioVersion = -1) {
    std::string text;
    if (asJson) {
        // {"identical": false, "count": 1, "differences": [{"address": 16,
        //  "a": 2, "b": 3, "fields": "..."}], "radioVersion": 17}
        CJsonWriter json;
        json.BeginObject();
        json.Field("identical", differences.empty());
        json.Field("count", static_cast<int>(differences.size()));
        json.Key("differences");
        json.BeginArray();
        for (const ByteDifference& d : differences) {
            json.BeginObject();
            json.Field("address", d.address);
            json.Field("a", d.expected);
            json.Field("b", d.actual);
            json.Field("fields", ChangedFields(d.address, d.expected, d.actual));
            json.EndObject();
        }
        json.EndArray();
        if (radioVersion >= 0)
            json.Field("radioVersion", radioVersion);
        json.EndObject();
        text = json.Text();
    } else {
        for (const ByteDifference& d : differences)
            text += PrintfText("0x%03X  %02X -> %02X  ", d.address, d.expected, d.actual) +
                    ChangedFields(d.address, d.expected, d.actual) + "\n";
        const size_t count = differences.size();
        text += count == 0   ? same + "\n"
                : count == 1 ? "1 byte differs\n"
                             : std::to_string(count) + " bytes differ\n";
    }
    if (!WriteStdout(text))
        return kExitTrouble;
    return differences.empty() ? kExitOk : kExitDiffer;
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
    image = EncodeImage(doc);
    return true;
}

// ---- A session with the radio ----

// What the command-line tool shows of a transfer: the radio's version
// (on stdout unless the result is one JSON document).
class CCliObserver : public IProtocolObserver {
public:
    void Message(const std::string& text, const std::string& detail) override {
        ShowMessage(text, MsgButtons::Ok, detail);
    }
    void SetVersionText(const std::string& text) override {
        if (m_bPrintVersion)
            std::printf("radio version %s\n", text.c_str());
    }
    bool m_bPrintVersion = true;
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
        if (!OpenRadioPort(m_port, m_portName, m_link))
            return false;
        m_bPortOpen = 1;
        return true;
    }

    CProgrammingProtocol& Protocol() { return m_protocol; }
    void PrintVersion(bool print) { m_observer.m_bPrintVersion = print; }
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

} // namespace

int CmdRestore(const ParsedArgs& parsed) {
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
    session.Protocol().OnWrite(image);
    return session.Protocol().m_bWritten ? kExitOk : kExitFailure;
}

int CmdVerify(const ParsedArgs& parsed) {
    CWQ500Doc doc;
    int pllIc = 0;
    if (const int status = LoadConfigArgument(parsed, doc, &pllIc); status != kExitOk)
        return status == kExitUsage ? kExitUsage : kExitTrouble;
    Image expected = EncodeImage(doc);

    CWQ500Doc radio;
    MakeStartupDocument(radio, pllIc);
    StartTraceIfAsked(parsed);
    CRadioSession session(radio, parsed, "verify");
    session.PrintVersion(!parsed.Has("--json"));
    if (!session.Open() || !WaitForPowerCycle(parsed.Has("--yes")))
        return kExitTrouble;
    Image read{};
    session.Protocol().OnRead(read);
    if (!session.Protocol().m_bRead)
        return kExitTrouble;
    KeepReadBackup(read.data(), kImageSize, radio.m_nModel);

    // What a write of the file would have put into the radio: bytes 0 to 415,
    // byte 16 by the radio's firmware. The radio keeps bytes 416 to 447.
    expected[kVersionByteIndex] = VersionByte16(static_cast<uint8_t>(session.RadioVersion()));
    return ReportComparison(CompareImages(expected, read, kWriteBlocks * kBlockSize - 1),
                            "the radio holds " + parsed.positional[0], parsed.Has("--json"),
                            session.RadioVersion());
}

int CmdDiff(const ParsedArgs& parsed) {
    Image a, b;
    if (!LoadAsImage(parsed.positional[0], a) || !LoadAsImage(parsed.positional[1], b))
        return kExitTrouble;
    return ReportComparison(CompareImages(a, b, kImageSize - 1), "the images are the same",
                            parsed.Has("--json"));
}
