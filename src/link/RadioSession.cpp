// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/RadioSession.h"

#include <filesystem>
#include <system_error>

namespace {
constexpr uint32_t kBaud = 4800;
// The remembered port while the port-memory file has not given one.
constexpr int kNoRememberedPort = -1;
} // namespace

RadioSession::RadioSession(IMessageObserver& portObserver) : m_port(portObserver) {}

CoreResult RadioSession::OpenSelectedPort() {
    const CoreResult opened =
        m_port.Open(SelectedPortName(), kBaud, static_cast<uint16_t>(m_selectedPort));
    if (!opened) {
        m_port.Close();
        return NamedOpenFailure(opened, "Fail to open PORT" + std::to_string(m_selectedPort + 1));
    }
    m_portOpened = true;
    return {};
}

void RadioSession::SetListedPorts(const std::vector<std::string>& listings) {
    m_listedPortNames.clear();
    m_listedPortNames.reserve(listings.size());
    for (const std::string& listing : listings)
        m_listedPortNames.push_back(ListedComName(listing));
    m_slots = BuildPortSlots(listings);
}

std::vector<int> RadioSession::SlotPorts() const {
    std::vector<int> ports;
    ports.reserve(m_slots.size());
    for (const ::PortSlot& slot : m_slots)
        ports.push_back(slot.portIndex);
    return ports;
}

bool RadioSession::ChooseSlot(int slot) {
    if (slot < 0 || slot >= static_cast<int>(m_slots.size()))
        return false;
    m_portSlot = slot;
    m_portMemory.m_portNumber = m_slots[static_cast<size_t>(slot)].portIndex;
    m_selectedPort = m_portMemory.m_portNumber;
    return true;
}

void RadioSession::RematchRememberedPort(RematchTime when) {
    PortChoice choice{m_selectedPort, m_portSlot, m_portMemory.m_portNumber};
    ::RematchRememberedPort(SlotPorts(), when, choice);
    m_selectedPort = choice.selectedPort;
    m_portSlot = choice.portSlot;
    if (when == RematchTime::AtStart)
        m_portMemory.m_portNumber =
            choice.rememberedPort == kNoRememberedPort ? 0 : choice.rememberedPort;
}

CoreResult RadioSession::ReadRememberedPort(const std::string& path) {
    // A missing file is the first run: no remembered port, so the first
    // listed port is taken, and nothing to report.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        m_portMemory.m_portNumber = kNoRememberedPort;
        return {};
    }
    return m_portMemory.Read(path);
}

CoreResult RadioSession::WriteRememberedPort(const std::string& path) const {
    // Ended before the ports were listed without a port-memory file: there
    // is still no port to remember.
    if (m_portMemory.m_portNumber == kNoRememberedPort)
        return {};
    return m_portMemory.Write(path);
}
