// SPDX-License-Identifier: GPL-3.0-or-later
// A field of the document or a channel that holds a number, an int32_t or a
// Flag (its number as the file holds it): for the tests' tables of fields.
#pragma once

#include "model/Flag.h"

#include <cstdint>

template <class Owner> class NumberField {
public:
    NumberField(int32_t Owner::*member) : m_i32(member) {}
    NumberField(Flag Owner::*member) : m_flag(member) {}

    int32_t Get(const Owner& owner) const {
        return m_i32 ? owner.*m_i32 : (owner.*m_flag).Stored();
    }
    void Set(Owner& owner, int32_t value) const {
        if (m_i32)
            owner.*m_i32 = value;
        else
            owner.*m_flag = value;
    }

private:
    int32_t Owner::*m_i32 = nullptr;
    Flag Owner::*m_flag = nullptr;
};
