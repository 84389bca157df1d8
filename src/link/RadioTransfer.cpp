// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/RadioTransfer.h"

#include "link/PortCatalog.h"
#include "link/PortMenuRules.h"
#include "model/ServiceLog.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr uint32_t kBaud = 4800;

// The COM number of a port name ("COM3", "\\.\COM10"); 0 when it is none.
int ComNumberInName(const std::string& name) {
    const std::string::size_type com = name.rfind("COM");
    if (com != std::string::npos && (com == 0 || name.rfind(R"(\\.\)", 0) == 0))
        return std::atoi(name.c_str() + com + 3);
    return 0;
}

// The trace's name of a transfer: its operation, a write read back being a write.
std::string TraceSession(const std::string& operation) {
    return operation == kOpWriteVerify ? kOpWrite : operation;
}

} // namespace

std::vector<RadioPort> ResolveRadioPorts(const std::vector<std::string>& names,
                                         const CatalogRoots& roots) {
    // One scan for the whole batch: a scan reads the system's devices and the
    // remembered numbers, so one per port made a large batch's start grow with
    // the square of its size.
    const std::vector<PortEntry> scan = PortCatalog(roots).Scan();
    std::vector<RadioPort> ports;
    ports.reserve(names.size());
    for (const std::string& name : names) {
        RadioPort port;
        port.name = name;
        const PortEntry* entry = FindPort(scan, name);
        if (!name.empty() && name[0] == '/')
            port.device = name;
        else if (entry)
            port.device = entry->device;
        port.identity = entry ? entry->identity : port.device.empty() ? name : port.device;
        port.comNumber = ComNumberInName(name);
        if (port.comNumber == 0 && entry)
            port.comNumber = entry->comNumber;
        ports.push_back(std::move(port));
    }
    return ports;
}

RadioPort ResolveRadioPort(const std::string& name) {
    return ResolveRadioPorts({name}).front();
}

std::string RadioResult::OneLineMessage() const {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const auto lineBreak = [](char c) { return c == '\n' || c == '\r'; };
    std::string line;
    for (size_t i = 0; i < message.size();) {
        if (!lineBreak(message[i])) {
            line += message[i++];
            continue;
        }
        // The blanks around the breaks become one space.
        while (!line.empty() && blank(line.back()))
            line.pop_back();
        while (i < message.size() && (blank(message[i]) || lineBreak(message[i])))
            ++i;
        if (!line.empty() && i < message.size())
            line += ' ';
    }
    return line;
}

RadioTransfer::RadioTransfer(const RadioPort& port, const RadioJob& job, const std::string& file,
                             TraceLog* trace, IProtocolObserver& shown, IMessageObserver& line)
    : m_job(job), m_shown(shown), m_record(job.operation, port.name, port.identity, file),
      m_port(line),
      m_link(m_stoppable, trace, TraceSession(job.operation) + " " + port.name, line) {
    m_result.port = port;
    m_result.doc = job.doc;
}

RadioTransfer::~RadioTransfer() {
    Join();
}

bool RadioTransfer::Open() {
    const RadioPort& target = m_result.port;
    const int number = target.comNumber;
    const uint16_t index = static_cast<uint16_t>(number > 0 ? number - 1 : 0);
    // A port the catalog does not know is opened by its name, to get the reason.
    const CoreResult opened =
        m_port.Open(target.device.empty() ? target.name : target.device, kBaud, index);
    if (!opened) {
        const CoreResult failure =
            NamedOpenFailure(opened, number > 0 ? "Fail to open PORT" + std::to_string(number)
                                                : "Fail to open " + target.name);
        Message(failure.Text(), failure.Reason());
        m_port.Close();
        Finish();
        return false;
    }
    m_link.SetRts(true);
    m_link.SetDtr(false);
    return true;
}

void RadioTransfer::Start(std::function<void()> ended) {
    m_thread = std::thread([this, ended = std::move(ended)] {
        Run();
        Finish();
        if (ended)
            ended();
    });
}

void RadioTransfer::Join() {
    if (m_thread.joinable())
        m_thread.join();
}

void RadioTransfer::Run() {
    RadioResult& result = m_result;
    {
        // Run opened the port before the engine starts.
        ProgrammingProtocol engine(
            result.doc, [] { return true; }, m_link, *this);
        engine.SetVerify(m_job.verify);
        if (m_job.press == RadioPress::Write) {
            result.image = m_job.image; // byte 16 becomes the radio's
            result.completed = engine.OnWrite(result.image).IsDone();
        } else {
            result.completed = engine.OnRead(result.image).IsDone();
        }
    }
    if (result.completed || m_job.press == RadioPress::Write)
        m_record.SetImage(result.image.data(), result.doc.m_model);
    result.ok = result.completed;
    if (result.ok && m_job.judge) {
        if (const std::string failure = m_job.judge(result); !failure.empty()) {
            result.ok = false;
            m_record.NoteMessage(failure, "");
        }
    }
    m_port.Close();
    if (m_stop.Requested()) {
        result.ok = false;
        m_record.NoteMessage(m_stopReason.load(), "");
    }
    // The record is appended after this, so that it tells whether the outputs were kept.
    if (result.ok && m_job.keep) {
        if (const CoreResult kept = m_job.keep(result); !kept) {
            result.ok = false;
            Message(kept.Text(), kept.Reason());
        }
    }
}

void RadioTransfer::Finish() {
    RadioResult& result = m_result;
    m_record.SetRadioVersion(Version());
    if (const CoreResult logged = m_record.Finish(result.ok); !logged)
        m_shown.Message(kMsgServiceLogFailed, logged.Reason());
    result.version = m_record.Record().radioVersion;
    result.message = m_record.Record().message;
    result.durationMs = m_record.Record().durationMs;
    // The bar stays where the transfer got to (the engine sets it back to 0 at the end).
    m_position = result.ok ? kImageSize : m_reached.load();
    SetStatusText(result.ok ? "ok" : "failed");
    m_ended = true;
}

std::string RadioTransfer::Version() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_version;
}

std::string RadioTransfer::Status() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_status;
}

void RadioTransfer::Message(const std::string& text, const std::string& detail) {
    m_record.NoteMessage(text, detail);
    m_shown.Message(text, detail);
}

void RadioTransfer::SetStatusText(const std::string& text) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_status = text;
    }
    m_shown.SetStatusText(text);
}

void RadioTransfer::SetProgressPos(int position) {
    m_position = position + 1;
    if (position > 0)
        m_reached = position + 1;
    m_shown.SetProgressPos(position);
}

void RadioTransfer::SetVersionText(const std::string& text) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_version = text;
    }
    m_shown.SetVersionText(text);
}

void RadioTransfer::SetRadioVersion(int version) {
    m_result.versionByte = version;
    m_shown.SetRadioVersion(version);
}
