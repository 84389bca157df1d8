// SPDX-License-Identifier: GPL-3.0-or-later
// The radio commands: ports, write, read. The port is opened as the
// communication dialog opens it (4800 baud, RTS raised, DTR dropped) and the
// transfer is the dialog's WRITE or READ, run by the protocol engine.
#include "CliCommon.h"
#include "CliOutputs.h"
#include "CliRadio.h"
#include "Json.h"

#include "eeprom/Image.h"
#include "link/CCommPort.h"
#include "link/PortCatalog.h"
#include "link/ProgrammingProtocol.h"
#include "link/TraceLog.h"
#include "model/CWQ500Doc.h"
#include "model/ImageBackup.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <unistd.h>

namespace {

constexpr int kBarWidth = 40;

// Shows the engine's progress as a bar on stderr when it is a terminal, and
// the radio's version on stdout; the messages themselves go through the
// message sink.
class CTerminalObserver : public IProtocolObserver {
public:
    CTerminalObserver() : m_bBar(isatty(STDERR_FILENO) != 0) {}
    ~CTerminalObserver() override { EndBar(); }

    void Message(const std::string& text, const std::string& detail) override {
        EndBar();
        ShowMessage(text, MsgButtons::Ok, detail);
    }

    void SetProgressPos(int position) override {
        if (!m_bBar) {
            return;
        }
        const int filled = (position + 1) * kBarWidth / kImageSize;
        if (filled == m_nFilled && m_bDrawn) {
            return;
        }
        m_nFilled = filled;
        m_bDrawn = true;
        std::fprintf(stderr, "\r[%-*.*s] %3d/%d", kBarWidth, filled,
                     "########################################", position + 1, kImageSize);
        std::fflush(stderr);
    }
    void SetProgressVisible(bool visible) override {
        if (!visible) {
            EndBar();
        }
    }
    void SetVersionText(const std::string& text) override {
        EndBar();
        std::printf("Radio version: %s\n", text.c_str());
        std::fflush(stdout);
    }

private:
    void EndBar() {
        if (m_bDrawn) {
            std::fputc('\n', stderr);
            std::fflush(stderr);
            m_bDrawn = false;
        }
    }

    bool m_bBar;
    bool m_bDrawn = false;
    int m_nFilled = -1;
};

enum class Press { Write, Read };

// --repeat N, left out of the help: the same press N times in one process,
// so that a soak run can watch one long-lived program.
constexpr int kMostRepeats = 100000;

// Opens the port as the dialog does and runs one press of WRITE (after the
// power-cycle request) or READ on it; false when the port did not open or
// the user did not confirm. completed: whether the transfer completed; a
// completed read leaves the radio's image in image and the document.
bool PressOnRadio(CWQ500Doc& doc, EepromImage& image, const std::string& portName, Press press,
                  bool yes, bool& completed, bool verify = false) {
    CCommPort port;
    CCommPortLink portLink(port);
    CTracedLink link(portLink, (press == Press::Write ? "write " : "read ") + portName);
    if (!OpenRadioPort(port, portName, link)) {
        return false;
    }
    if (press == Press::Write && !WaitForPowerCycle(yes)) {
        return false;
    }
    int32_t portOpen = 1;
    CTerminalObserver observer;
    CProgrammingProtocol protocol(doc, portOpen, link, observer);
    protocol.m_bVerify = verify;
    if (press == Press::Write) {
        protocol.OnWrite(image);
    } else {
        protocol.OnRead(image);
    }
    completed = (press == Press::Write ? protocol.m_bWritten : protocol.m_bRead) != 0;
    return true;
}

} // namespace

int CmdPorts(const ParsedArgs& parsed) {
    CPortCatalog catalog;
    const std::vector<PortEntry> ports = catalog.Scan();
    if (parsed.Has("--json")) {
        // {"ports": [{"com": "COM1", "number": 1, "device": "/dev/ttyS0"}, ...]}
        CJsonWriter json;
        json.BeginObject();
        json.Key("ports");
        json.BeginArray();
        for (const PortEntry& entry : ports) {
            json.BeginObject();
            json.Field("com", ComName(entry.comNumber));
            json.Field("number", entry.comNumber);
            json.Field("device", entry.device);
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
        return WriteStdout(json.Text()) ? kExitOk : kExitFailure;
    }
    if (ports.empty()) {
        std::fprintf(stderr, "%s: no serial ports found\n", kProgramName);
    }
    std::string text;
    for (const PortEntry& entry : ports) {
        const std::string com = ComName(entry.comNumber);
        text +=
            com + std::string(com.size() < 8 ? 8 - com.size() : 0, ' ') + " " + entry.device + "\n";
    }
    return WriteStdout(text) ? kExitOk : kExitFailure;
}

int CmdWrite(const ParsedArgs& parsed) {
    int pllIc = 0;
    int repeat = 1;
    if (!IntOption(parsed, "--pll-ic", 0, 1, pllIc) ||
        !IntOption(parsed, "--repeat", 1, kMostRepeats, repeat)) {
        return kExitUsage;
    }
    if (parsed.Has("--trace"))
        EnableProgramTrace(parsed.Value("--trace"));
    CWQ500Doc doc;
    if (!LoadForImage(doc, parsed.positional[0], pllIc)) {
        return kExitFailure;
    }
    EepromImage image = EncodeImage(doc);

    for (int press = 0; press < repeat; ++press) {
        bool written = false;
        if (!PressOnRadio(doc, image, parsed.Value("--port"), Press::Write, parsed.Has("--yes"),
                          written, parsed.Has("--verify"))) {
            return kExitFailure;
        }
        if (!written) {
            std::fprintf(stderr, "%s: the write did not complete\n", kProgramName);
            return kExitFailure;
        }
    }
    return kExitOk;
}

int CmdRead(const ParsedArgs& parsed) {
    int repeat = 1;
    if (!IntOption(parsed, "--repeat", 1, kMostRepeats, repeat)) {
        return kExitUsage;
    }
    if (parsed.Has("--trace"))
        EnableProgramTrace(parsed.Value("--trace"));
    CWQ500Doc doc;
    MakeStartupDocument(doc);
    EepromImage image{};
    for (int press = 0; press < repeat; ++press) {
        bool read = false;
        if (!PressOnRadio(doc, image, parsed.Value("--port"), Press::Read, true, read)) {
            return kExitFailure;
        }
        if (!read) {
            std::fprintf(stderr, "%s: nothing was read; no file written\n", kProgramName);
            return kExitFailure;
        }
        KeepReadBackup(image.data(), kImageSize, doc.m_nModel);
        // Both outputs or neither.
        COutputFiles outputs;
        if (parsed.Has("--image")) {
            outputs.WillWrite(parsed.Value("--image"));
            if (!WriteOutputFile(parsed.Value("--image"), image.data(), kImageSize)) {
                return kExitFailure;
            }
        }
        outputs.WillWrite(parsed.Value("-o"));
        if (!doc.OnSaveDocument(parsed.Value("-o"))) {
            return kExitFailure;
        }
        outputs.Keep();
    }
    return kExitOk;
}
