// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the check before a write to a radio: the reasons as
// one message, the notice after opening a file that is not a whole
// configuration.
#pragma once

#include <string>

class Document;
class DocumentTracker;

// Shows "The configuration cannot be written to a radio:" with the reasons
// (the first 20 and how many more) and returns false, or shows the warnings
// (a channel outside its band) and returns true. Called before a port is
// opened or a byte sent.
bool MayWriteToRadio(const Document& doc, const DocumentTracker& tracker);

// After a file was opened: the tracker learns whether it was a whole
// configuration file, and a file that is not, or that holds a configuration
// no radio can take, is named in one notice, "Not a complete configuration:"
// and its first reasons.
void NoticeOpenedFile(const Document& doc, DocumentTracker& tracker, const std::string& name,
                      unsigned long long size);
