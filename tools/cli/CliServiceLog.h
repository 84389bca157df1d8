// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line tool's messages during transfers with radios: each is
// noted in its transfer's service-log record, told apart by the thread that
// shows it, so radios served in parallel each get their own.
#pragma once

#include "CliRadio.h"

#include "link/TransferRecord.h"
#include "model/Messages.h"

#include <map>
#include <mutex>
#include <string>
#include <thread>

// How a transfer's messages reach the user besides its record.
enum class MessageEcho {
    AsIs,       // shown as the tool shows every message
    PrefixPort, // shown with "PORT: " before the text
    RecordOnly, // only recorded: the result table shows it
};

// Installed over the tool's sink while transfers run: a message shown on a
// thread that serves a transfer is noted in that transfer's record and
// echoed as asked; other threads' messages are shown as before.
class CTransferMessages : public IMessageSink {
public:
    explicit CTransferMessages(MessageEcho echo);
    ~CTransferMessages() override;
    CTransferMessages(const CTransferMessages&) = delete;
    CTransferMessages& operator=(const CTransferMessages&) = delete;

    // The calling thread serves this transfer until Leave.
    void Serve(CTransferRecord& record);
    void Leave();

    MsgAnswer Show(const std::string& text, MsgButtons buttons, const std::string& detail) override;

private:
    IMessageSink* m_previous;
    MessageEcho m_echo;
    std::mutex m_mutex;
    std::map<std::thread::id, CTransferRecord*> m_served;
};
