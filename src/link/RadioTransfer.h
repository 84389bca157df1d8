// SPDX-License-Identifier: GPL-3.0-or-later
// One radio's write or read on its own port, thread and protocol engine,
// recorded in the service log: what the command-line tool and the window
// run once per radio when they program several at once. One radio's failure
// or unplugged adapter ends only its own transfer.
#pragma once

#include "eeprom/EepromImage.h"
#include "link/CommPort.h"
#include "link/PortCatalog.h"
#include "link/ProgrammingProtocol.h"
#include "link/StopRequest.h"
#include "link/TraceLog.h"
#include "link/TransferRecord.h"
#include "model/CoreResult.h"
#include "model/Document.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

enum class RadioPress { Write, Read };

// A port as the user named it, looked up in the port catalog before the
// transfer: several radios' threads then open their devices without scanning
// at the same time.
struct RadioPort {
    std::string name;     // "COM3" or a device path, as given
    std::string device;   // the device path to open; "" when the catalog has none
    std::string identity; // the serial/by-id name, else the device path, else the name
    int comNumber = 0;    // 0 when the port has none
};
// Every port of a batch from one scan of the system's serial devices (of
// roots), in the order given.
std::vector<RadioPort> ResolveRadioPorts(const std::vector<std::string>& names,
                                         const CatalogRoots& roots = {});
RadioPort ResolveRadioPort(const std::string& name);

// How one radio's transfer ended.
struct RadioResult {
    RadioPort port;
    bool completed = false; // the engine completed the write or read
    bool ok = false;        // completed, and the job's judge found nothing wrong
    std::string version;    // "1.1"; "" when the radio never told it
    int versionByte = -1;   // the version byte of a read handshake
    std::string message;    // the transfer's last message
    int64_t durationMs = 0;
    EepromImage image{}; // what went out (byte 16 as sent), or what a read returned
    Document doc;        // a completed read: the radio's configuration

    // The message as a table's cell: its lines joined by one space.
    std::string OneLineMessage() const;
};

// What every radio of a batch gets.
struct RadioJob {
    RadioPress press = RadioPress::Write;
    bool verify = false;   // a write is read back and compared
    std::string operation; // the service log's operation
    Document doc;          // write: the document the image came from; read: start-up
    EepromImage image{};   // write: the image to send
    // After a completed transfer: "" when the result stands, else why it fails.
    std::function<std::string(const RadioResult&)> judge;
    // After a transfer that still stands (judged, not stopped), on its thread
    // before its record is appended: keeps what it produced (a read's files).
    // A failure fails the transfer with its message, shown and recorded.
    std::function<CoreResult(RadioResult&)> keep;
};

// What a stopped transfer's record says: Ctrl+C, or the signal that ended
// the program ("stopped by SIGTERM").
constexpr const char kMsgTransferStopped[] = "stopped by Ctrl+C";

class RadioTransfer : private IProtocolObserver {
public:
    // shown: what the caller shows of the engine's reports (its messages
    // included); file: the record's file; trace: nullptr for none; line:
    // what the caller shows of the port's receive thread (on that thread)
    // and of a trace that cannot be saved.
    RadioTransfer(const RadioPort& port, const RadioJob& job, const std::string& file,
                  TraceLog* trace, IProtocolObserver& shown, IMessageObserver& line);
    ~RadioTransfer() override; // waits for the transfer's thread
    RadioTransfer(const RadioTransfer&) = delete;
    RadioTransfer& operator=(const RadioTransfer&) = delete;

    // Opens the port at 4800 baud, RTS raised and DTR dropped through the
    // line (so a trace records them), in the calling thread. On failure the
    // message "Fail to open PORT%d" (or the name) with the reason goes to
    // shown and the record, and the transfer counts as ended.
    bool Open();
    // Runs the press on its own thread; ended is called on it at the end.
    void Start(std::function<void()> ended);
    // The line goes dead: nothing is sent or taken, pauses end at once, so
    // the engine ends the transfer with its failure; it is recorded with why
    // (a text that lives as long as the program). Safe from any thread and
    // from a signal handler.
    void Stop(const char* why = kMsgTransferStopped) {
        m_stopReason = why;
        m_stop.Request();
    }
    void Join();

    // While it runs, for the thread that draws: 0..448 along the bar, the
    // radio's version ("1 . 1"), the engine's status line.
    int Position() const { return m_position; }
    std::string Version() const;
    std::string Status() const;
    bool Ended() const { return m_ended; }
    // After the end.
    RadioResult& Result() { return m_result; }
    const RadioResult& Result() const { return m_result; }

private:
    void Run();
    void Finish();

    // IProtocolObserver: kept for the drawing and the record, passed on to shown.
    void Message(const std::string& text, const std::string& detail) override;
    void SetStatusText(const std::string& text) override;
    void SetProgressPos(int position) override;
    void SetProgressVisible(bool visible) override { m_shown.SetProgressVisible(visible); }
    void SetVersionText(const std::string& text) override;
    void SetRadioVersion(int version) override;

    const RadioJob& m_job;
    IProtocolObserver& m_shown;
    RadioResult m_result;
    TransferRecord m_record;
    StopRequest m_stop;
    std::atomic<const char*> m_stopReason{kMsgTransferStopped};
    CommPort m_port;
    CommPortLink m_portLink{m_port};
    StoppableLink m_stoppable{m_portLink, m_stop};
    TracedLink m_link;
    std::thread m_thread;
    std::atomic<int> m_position{0};
    std::atomic<int> m_reached{0}; // the furthest position of the transfer
    std::atomic<bool> m_ended{false};
    mutable std::mutex m_mutex;
    std::string m_version;
    std::string m_status;
};
