// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliServiceLog.h"

#include "CliCommon.h"

// Puts itself in place of the current message sink and hands the old one back on destruction, so
// instances must nest and the old sink must outlive this one. Serve ties the calling thread to a
// record, and Show looks that thread up to note the message before echoing it.
CTransferMessages::CTransferMessages(MessageEcho echo)
    : m_previous(GetMessageSink()), m_echo(echo) {
    SetMessageSink(this);
}

CTransferMessages::~CTransferMessages() {
    SetMessageSink(m_previous);
}

void CTransferMessages::Serve(CTransferRecord& record) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_served[std::this_thread::get_id()] = &record;
}

// Must run on the thread that called Serve, and before the record dies: the map holds a bare
// pointer.
void CTransferMessages::Leave() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_served.erase(std::this_thread::get_id());
}

MsgAnswer CTransferMessages::Show(const std::string& text, MsgButtons buttons,
                                  const std::string& detail) {
    CTransferRecord* record = nullptr;
    {
        // Held for the lookup only, so a message waiting for its answer does not block other
        // threads.
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_served.find(std::this_thread::get_id());
        if (it != m_served.end()) {
            record = it->second;
        }
    }
    if (record == nullptr) {
        return m_previous->Show(text, buttons, detail);
    }
    record->NoteMessage(text, detail);
    switch (m_echo) {
    case MessageEcho::AsIs:
        return m_previous->Show(text, buttons, detail);
    case MessageEcho::PrefixPort:
        return m_previous->Show(record->Record().port + ": " + text, buttons, detail);
    case MessageEcho::RecordOnly:
        break;
    }
    // Nobody is asked here, so a yes/no question counts as declined.
    return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
}
