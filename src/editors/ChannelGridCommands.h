// SPDX-License-Identifier: GPL-3.0-or-later
// The channel table's commands on its selected rows: Cut, Copy, Paste,
// Delete, Insert Empty Channel, Remove Channel, Move Up, Move Down and Sort
// by RX Frequency. Each is one undo step named for what it did; a command
// that cannot be done says why and changes nothing. The clipboard carries
// channels as CSV text (docs/INTERCHANGE.md), as text/csv and text/plain.
#pragma once

#include <string>
#include <vector>

class IEditorHost;
class ChannelPage;
struct ChannelEdit;

class ChannelGridCommands {
public:
    ChannelGridCommands(IEditorHost& host, ChannelPage& page) : m_host(host), m_page(page) {}

    // Carries out the command (a Cmd::Edit... id); false for an id that is not one of them.
    bool Run(int commandId);

private:
    void Copy();
    void Paste();
    // The edit's rows shown and selected, its step recorded; or its refusal shown.
    void Show(const ChannelEdit& edit);
    std::vector<int> SelectedChannels();
    // The channel Paste fills first: the grid's current row.
    int CurrentChannel();

    IEditorHost& m_host;
    ChannelPage& m_page;
};
