// SPDX-License-Identifier: GPL-3.0-or-later
// SHA-256 (FIPS 180-4) of a byte string, for the service log's record of
// which image went into a radio. Small and self-contained: the libraries the
// program links have none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The 64 lower-case hex digits of the SHA-256 of size bytes at data.
std::string Sha256Hex(const uint8_t* data, size_t size);
