// SPDX-License-Identifier: GPL-3.0-or-later
// The access password that the EEPROM map editor asks for before one byte
// of the image may be changed. It is a program setting: without a stored
// setting it is 5283; a changed password is kept only as a salted hash
// (yescrypt, else SHA-512 crypt) under "access_password_hash", never as the
// number itself.
#pragma once

#include "model/CoreResult.h"

#include <cstdint>
#include <string>

constexpr int32_t kDefaultAccessPassword = 5283;
constexpr const char kAccessPasswordKey[] = "access_password_hash";
// The map editor reads at most 9 characters of its password box, so a
// password must be typed in 9 digits or fewer.
constexpr int32_t kMaxAccessPassword = 999999999;

// settingsPath (here and below) empty: the program's settings file.
// True when typed is the access password. A stored hash that cannot be
// checked (damaged setting) matches nothing.
bool CheckAccessPassword(int32_t typed, const std::string& settingsPath = std::string());

// Why 0 cannot be the password: the map editor reads an empty password box
// as 0, so a password of 0 would let anyone in.
constexpr const char kZeroPasswordRefusal[] =
    "0 cannot be the access password: an empty password box reads as 0";

// Stores a new password (1 to kMaxAccessPassword) as a salted hash. On a
// failure nothing changed and its reason tells why (kZeroPasswordRefusal for 0).
CoreResult SetAccessPassword(int32_t password, const std::string& settingsPath = std::string());

// Back to the default 5283: the setting is removed.
CoreResult ResetAccessPassword(const std::string& settingsPath = std::string());

// The password as the user writes it: 1 to 9 decimal digits, nothing else.
// False for any other text.
bool ParseAccessPassword(const std::string& text, int32_t& password);
