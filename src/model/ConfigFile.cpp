#include "model/CWQ500Doc.h"

bool CWQ500Doc::OnOpenDocument(const std::string&) { return false; }
bool CWQ500Doc::OnSaveDocument(const std::string&) { return false; }
bool CWQ500Doc::ReadPortMemory(const std::string&) { return false; }
bool CWQ500Doc::WritePortMemory(const std::string&) { return false; }
