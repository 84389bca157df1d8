// The radio line of the communication dialog: the view's serial port, with
// a Sleep that keeps the window painting. During a sleep the dialog's MESSAGE
// line and progress bar repaint as they change, while the user's clicks and
// keys wait (a message box, which runs its own loop, still takes them).
#pragma once

#include "link/CCommPort.h"
#include "link/RadioLink.h"

class CGuiRadioLink : public IRadioLink {
public:
    explicit CGuiRadioLink(CCommPort& port) : m_port(port) {}
    int Write(const uint8_t* data, int count) override { return m_port.Write(data, count); }
    int GetCount() override { return m_port.m_QueueRead.GetCount(); }
    bool Get(uint8_t& out) override { return m_port.m_QueueRead.Get(out); }
    void Sleep(int milliseconds) override;
    void SetRts(bool on) override { m_port.SetRts(on); }
    void SetDtr(bool on) override { m_port.SetDtr(on); }

private:
    CCommPort& m_port;
};
