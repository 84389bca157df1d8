// SPDX-License-Identifier: GPL-3.0-or-later
// One radio's write against the simulator on the line given: how often the
// transfer's thread wakes (its voluntary context switches) per write, per
// pause and per write to the line, the CPU time of the radio's threads, and
// how long a stop takes to end a transfer that is under way.
//   tpq_transfer_bench WAKE_LINE STOP_LINE...   (bench/transfer-bench runs it)
// The first line serves the measured writes; each further line serves one
// write that is stopped part of the way through, each at another moment.
#include "eeprom/EepromImage.h"
#include "eeprom/Image.h"
#include "link/CommPort.h"
#include "link/ProgrammingProtocol.h"
#include "link/RadioTransfer.h"
#include "link/StopRequest.h"
#include "model/Document.h"
#include "model/NumberFormat.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

constexpr uint32_t kBaud = 4800;
constexpr int kWrites = 3;
constexpr int kStopTargetMs = 50;

class Quiet : public IProtocolObserver {
public:
    void Message(const std::string&, const std::string&) override {}
};

// Counts what the engine asks of the line, then passes it on.
class CountingLink : public IRadioLink {
public:
    explicit CountingLink(IRadioLink& inner) : m_inner(inner) {}
    int Write(const uint8_t* data, int count) override {
        ++writes;
        return m_inner.Write(data, count);
    }
    int GetCount() override { return m_inner.GetCount(); }
    bool Get(uint8_t& out) override { return m_inner.Get(out); }
    void Sleep(int milliseconds) override {
        ++pauses;
        m_inner.Sleep(milliseconds);
    }
    void SetRts(bool on) override { m_inner.SetRts(on); }
    void SetDtr(bool on) override { m_inner.SetDtr(on); }

    int writes = 0;
    int pauses = 0;

private:
    IRadioLink& m_inner;
};

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}
double CpuSeconds(const rusage& usage) {
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

void MakeDocument(Document& doc) {
    doc.m_model = Model::WQ610;
}

// Writes through the pauses a transfer uses, on a thread of its own so
// that its counters are the write's alone. False when the write failed.
bool MeasureWrites(const std::string& line) {
    Quiet quiet;
    CommPort port(quiet);
    if (const CoreResult opened = port.Open(line, kBaud, 0); !opened) {
        std::fprintf(stderr, "tpq_transfer_bench: %s: %s\n", line.c_str(), opened.Reason().c_str());
        return false;
    }
    CommPortLink portLink(port);
    StopRequest stop;
    StoppableLink stoppable(portLink, stop);
    CountingLink counted(stoppable);
    counted.SetRts(true);
    counted.SetDtr(false);
    Document doc;
    MakeDocument(doc);
    bool ok = true;
    for (int i = 0; i < kWrites && ok; ++i) {
        rusage threadBefore{}, threadAfter{}, processBefore{}, processAfter{};
        const int writesBefore = counted.writes, pausesBefore = counted.pauses;
        getrusage(RUSAGE_SELF, &processBefore);
        std::thread writer([&] {
            getrusage(RUSAGE_THREAD, &threadBefore);
            ProgrammingProtocol engine(
                doc, [] { return true; }, counted, quiet);
            EepromImage image = EncodeImage(doc);
            ok = engine.OnWrite(image).IsDone();
            getrusage(RUSAGE_THREAD, &threadAfter);
        });
        writer.join();
        getrusage(RUSAGE_SELF, &processAfter);
        const long wakeups = threadAfter.ru_nvcsw - threadBefore.ru_nvcsw;
        const int writes = counted.writes - writesBefore, pauses = counted.pauses - pausesBefore;
        std::printf("%s",
                    PrintfText("write %d %s: the transfer thread woke %ld times for %d pauses and "
                               "%d writes to the line: %.2f wake-ups per pause, %ld beyond one a "
                               "pause (target: at most one a pause beyond the exchange); CPU %.1f "
                               "ms on that thread, %.1f ms for the radio with its receive thread\n",
                               i + 1, ok ? "complete" : "FAILED", wakeups, pauses, writes,
                               pauses > 0 ? static_cast<double>(wakeups) / pauses : 0.0,
                               wakeups - pauses,
                               1000 * (CpuSeconds(threadAfter) - CpuSeconds(threadBefore)),
                               1000 * (CpuSeconds(processAfter) - CpuSeconds(processBefore)))
                        .c_str());
    }
    return ok;
}

// A whole transfer stopped after delay: milliseconds from Stop() to its end.
double StopLatencyMs(const std::string& line, std::chrono::milliseconds delay) {
    Quiet quiet;
    RadioJob job;
    job.press = RadioPress::Write;
    job.operation = "write";
    MakeDocument(job.doc);
    job.image = EncodeImage(job.doc);
    RadioTransfer transfer(ResolveRadioPort(line), job, "bench.dat", nullptr, quiet, quiet);
    if (!transfer.Open())
        return -1;
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::chrono::steady_clock::time_point end;
    transfer.Start([&] {
        std::lock_guard<std::mutex> lock(mutex);
        end = std::chrono::steady_clock::now();
        done = true;
        ended.notify_all();
    });
    std::this_thread::sleep_for(delay);
    const auto asked = std::chrono::steady_clock::now();
    transfer.Stop();
    std::unique_lock<std::mutex> lock(mutex);
    ended.wait(lock, [&] { return done; });
    return std::chrono::duration<double, std::milli>(end - asked).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: tpq_transfer_bench WAKE_LINE STOP_LINE...\n");
        return 2;
    }
    if (!MeasureWrites(argv[1]))
        return 1;
    double slowest = 0;
    for (int i = 2; i < argc; ++i) {
        // Stops land in different pauses and exchanges of the write.
        const auto delay = std::chrono::milliseconds(500 + 337 * (i - 2));
        const double ms = StopLatencyMs(argv[i], delay);
        if (ms < 0) {
            std::fprintf(stderr, "tpq_transfer_bench: %s could not be opened\n", argv[i]);
            return 1;
        }
        std::printf("%s", PrintfText("stop after %lld ms: the transfer ended %.1f ms later\n",
                                     static_cast<long long>(delay.count()), ms)
                              .c_str());
        slowest = std::max(slowest, ms);
    }
    std::printf(
        "%s",
        PrintfText("slowest stop %.1f ms (target <= %d ms)\n", slowest, kStopTargetMs).c_str());
    return 0;
}
