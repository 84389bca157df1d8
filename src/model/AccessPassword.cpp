// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/AccessPassword.h"

#include "model/AppSettings.h"

#include <crypt.h>
#include <cstring>
#include <memory>

namespace {

// Salt prefixes to try, strongest first.
constexpr const char* kSaltPrefixes[] = {"$y$", "$6$"};

// The text hashed for a password: its decimal digits.
std::string PasswordText(int32_t password) {
    return std::to_string(password);
}

// crypt_r's work area is large; keep it off the stack and wipe it after use.
struct CryptArea {
    CryptArea() : data(std::make_unique<crypt_data>()) { std::memset(data.get(), 0, sizeof *data); }
    ~CryptArea() { explicit_bzero(data.get(), sizeof *data); }
    std::unique_ptr<crypt_data> data;
};

// A hash of text with setting (a fresh salt, or a stored hash to check
// against); empty when crypt cannot do it.
std::string Crypt(const std::string& text, const std::string& setting) {
    CryptArea area;
    const char* hashed = crypt_r(text.c_str(), setting.c_str(), area.data.get());
    if (!hashed || hashed[0] == '*')
        return std::string();
    return hashed;
}

std::string NewSalt() {
    char salt[CRYPT_GENSALT_OUTPUT_SIZE];
    for (const char* prefix : kSaltPrefixes) {
        if (crypt_gensalt_rn(prefix, 0, nullptr, 0, salt, sizeof salt))
            return salt;
    }
    return std::string();
}

// Compares without stopping at the first difference.
bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// Loads the settings before a change. A missing file is an empty one; a
// file that exists but cannot be read is refused, as saving over it would
// lose the other settings.
CoreResult LoadSettings(AppSettings& settings) {
    if (settings.Load())
        return {};
    return CoreResult::Because("cannot read the settings file " + settings.Path());
}

} // namespace

bool CheckAccessPassword(int32_t typed, const std::string& settingsPath) {
    AppSettings settings(settingsPath);
    settings.Load(); // a missing or unreadable file holds no changed password
    const std::string stored = settings.Get(kAccessPasswordKey);
    if (stored.empty())
        return typed == kDefaultAccessPassword;
    const std::string hashed = Crypt(PasswordText(typed), stored);
    return !hashed.empty() && SameText(hashed, stored);
}

CoreResult SetAccessPassword(int32_t password, const std::string& settingsPath) {
    if (password == 0)
        return CoreResult::Because(kZeroPasswordRefusal);
    if (password < 0 || password > kMaxAccessPassword)
        return CoreResult::Because("the password must be a number of 1 to 9 digits");
    const std::string salt = NewSalt();
    const std::string hashed = salt.empty() ? std::string() : Crypt(PasswordText(password), salt);
    if (hashed.empty())
        return CoreResult::Because("the system's crypt library cannot hash the password");
    AppSettings settings(settingsPath);
    if (CoreResult loaded = LoadSettings(settings); !loaded)
        return loaded;
    settings.Set(kAccessPasswordKey, hashed);
    return settings.Save();
}

CoreResult ResetAccessPassword(const std::string& settingsPath) {
    AppSettings settings(settingsPath);
    if (CoreResult loaded = LoadSettings(settings); !loaded)
        return loaded;
    settings.Remove(kAccessPasswordKey);
    return settings.Save();
}

bool ParseAccessPassword(const std::string& text, int32_t& password) {
    if (text.empty() || text.size() > 9)
        return false;
    int32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    password = value;
    return true;
}
