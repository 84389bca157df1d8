// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration file (.dat) of the document and the port-memory file.
// A load reads the file into memory first and then applies it field by
// field; a save builds the whole record in memory and replaces the file
// atomically, so a failure never leaves half a file behind.
#include "model/AtomicFile.h"
#include "model/ConfigFileBytes.h"
#include "model/ConfigFileLayout.h"
#include "model/CoreResult.h"
#include "model/Document.h"
#include "model/PortMemory.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
using namespace ConfigFileLayout;

void PutLittleEndian(uint64_t value, int size, uint8_t* out) {
    for (int i = 0; i < size; ++i)
        out[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint64_t GetLittleEndian(const uint8_t* in, int size) {
    uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= static_cast<uint64_t>(in[i]) << (8 * i);
    return value;
}

// The field's current value as it is stored in the file.
template <class Owner>
void StoreField(const Field<Owner>& field, const Owner& owner, uint8_t* out) {
    uint64_t bits = 0;
    if (IsSet(field.integer)) {
        bits = static_cast<uint32_t>(StoredValue(field.integer, owner));
    } else if (field.f64) {
        std::memcpy(&bits, &(owner.*field.f64), sizeof(double));
    } else {
        bits = (owner.*field.u8Array)[field.u8Index];
    }
    PutLittleEndian(bits, field.size, out);
}

template <class Owner> void TakeField(const Field<Owner>& field, Owner& owner, const uint8_t* in) {
    const uint64_t bits = GetLittleEndian(in, field.size);
    if (IsSet(field.integer)) {
        SetStoredValue(field.integer, owner, static_cast<int32_t>(static_cast<uint32_t>(bits)));
    } else if (field.f64) {
        std::memcpy(&(owner.*field.f64), &bits, sizeof(double));
    } else {
        (owner.*field.u8Array)[field.u8Index] = static_cast<uint8_t>(bits);
    }
}

// Calls visit(field, owner, recordStart) for every field of the file, in
// file order; Doc is Document or const Document.
template <class Doc, class Visit> void ForEachFileField(Doc& doc, Visit visit) {
    for (const auto& field : kOptionFields)
        visit(field, doc, 0);
    for (int i = 0; i < Document::kChannels; ++i) {
        for (const auto& field : kChannelFields)
            visit(field, doc.m_channel[i], kChannelsOffset + kChannelRecordSize * i);
    }
    for (const auto& field : kTrailerFields)
        visit(field, doc, 0);
}

// Overwrites the leading bytes of the field that the file holds. A field cut
// by the end of the file takes the bytes that are there and keeps the rest of
// its previous bytes; a field beyond the end keeps its value.
template <class Owner>
void ApplyField(const Field<Owner>& field, Owner& owner, const std::vector<uint8_t>& file,
                int recordStart) {
    const size_t start = static_cast<size_t>(recordStart) + static_cast<size_t>(field.offset);
    if (file.size() <= start)
        return;
    const size_t present = std::min(file.size() - start, static_cast<size_t>(field.size));
    uint8_t bytes[8];
    StoreField(field, owner, bytes);
    std::copy_n(file.begin() + static_cast<long>(start), present, bytes);
    TakeField(field, owner, bytes);
}

CoreResult CannotOpen(const std::string& reason) {
    return CoreResult::Failure("Cannot Open File!", reason);
}

CoreResult CannotSave(const std::string& reason) {
    return CoreResult::Failure("Cannot Save File!", reason);
}

// Reads at most maxBytes of an existing regular file; "Cannot Open File!"
// when it cannot.
CoreResult ReadFilePrefix(const std::string& path, ReadAccess access, size_t maxBytes,
                          std::vector<uint8_t>& out) {
    if (const CoreResult read = ReadWholeFile(path, out, maxBytes, access); !read)
        return CannotOpen(read.Reason());
    return {};
}

// Replaces the file with bytes; "Cannot Save File!" when it cannot (a
// read-only target included: WriteFileAtomically refuses it).
CoreResult ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (const CoreResult written = WriteFileAtomically(path, bytes.data(), bytes.size()); !written)
        return CannotSave(written.Reason());
    return {};
}
} // namespace

std::vector<uint8_t> ConfigFileBytes(const Document& doc) {
    std::vector<uint8_t> file(kFileSize, 0);
    ForEachFileField(doc, [&](const auto& field, const auto& owner, int recordStart) {
        StoreField(field, owner, file.data() + recordStart + field.offset);
    });
    return file;
}

void ApplyConfigFileBytes(Document& doc, const std::vector<uint8_t>& file) {
    ForEachFileField(doc, [&](const auto& field, auto& owner, int recordStart) {
        ApplyField(field, owner, file, recordStart);
    });
}

CoreResult Document::OnOpenDocument(const std::string& path, ReadAccess access) {
    std::vector<uint8_t> file;
    if (CoreResult read = ReadFilePrefix(path, access, kFileSize, file); !read)
        return read;
    ApplyConfigFileBytes(*this, file);
    return {};
}

CoreResult Document::OnSaveDocument(const std::string& path) {
    return ReplaceFile(path, ConfigFileBytes(*this));
}

CoreResult PortMemory::Read(const std::string& path) {
    std::vector<uint8_t> file;
    if (CoreResult read = ReadFilePrefix(path, ReadAccess::ReadOnly, kPortMemorySize, file); !read)
        return read;
    // A short file changes only the bytes it holds, as the configuration file does.
    ApplyField(kPortMemoryField, *this, file, 0);
    return {};
}

CoreResult PortMemory::Write(const std::string& path) const {
    std::vector<uint8_t> file(kPortMemorySize);
    StoreField(kPortMemoryField, *this, file.data());
    return ReplaceFile(path, file);
}
