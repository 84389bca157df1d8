// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps its own files on Linux.
#pragma once

#include <string>

// $XDG_CONFIG_HOME/TPQ-482E, else ~/.config/TPQ-482E; created when missing.
std::string ConfigDir();
// $XDG_DATA_HOME/TPQ-482E, else ~/.local/share/TPQ-482E; created when missing.
std::string DataDir();
// $XDG_STATE_HOME/TPQ-482E, else ~/.local/state/TPQ-482E; created when
// missing. Holds the recovery copies of modified documents.
std::string StateDir();
// The program's key=value settings file inside ConfigDir().
std::string SettingsPath();
// The port-memory file: the setting "port_memory_file", default ConfigDir()/TPQ482.dat.
std::string PortMemoryPath();

// Creates a folder and its parents (0700, whatever the umask); true when it
// exists afterwards.
bool MakeFolders(const std::string& path);
