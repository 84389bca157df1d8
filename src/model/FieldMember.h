// SPDX-License-Identifier: GPL-3.0-or-later
// A member of the document or of a channel that the configuration file
// holds as an i32: a plain number, a yes/no Flag, the Model or the position
// in one of the fixed lists. The tables that walk the fields (the file's
// layout, the fields' words and text-form names, the keys of set) name such
// a member by one IntegerMember and read and write its stored number here,
// so a new list type is one enumeration and one entry in the variant.
#pragma once

#include "model/FieldLists.h"
#include "model/Flag.h"
#include "model/ModelTable.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <variant>

template <class Owner>
using IntegerMember = std::variant<int32_t Owner::*, Flag Owner::*, Model Owner::*,
                                   Signalling Owner::*, ChannelStep Owner::*, ToneGroup Owner::*,
                                   ModemMode Owner::*, FlowControl Owner::*>;

// The number a value of such a member is stored as: a flag's number as it
// was given, an enumeration's underlying number (one outside its list too).
template <class Value> constexpr int32_t StoredNumber(Value value) {
    if constexpr (std::is_same_v<Value, Flag>)
        return value.Stored();
    else if constexpr (std::is_enum_v<Value>)
        return static_cast<int32_t>(value);
    else
        return value;
}

// The value that a stored number stands for, the number kept as it is.
template <class Value> constexpr Value FromStoredNumber(int32_t stored) {
    if constexpr (std::is_enum_v<Value>)
        return static_cast<Value>(stored);
    else
        return Value{stored};
}

// Whether member names a field; a table's row that holds a double leaves it
// null.
template <class Owner> constexpr bool IsSet(const IntegerMember<Owner>& member) {
    return std::visit([](auto pointer) { return pointer != nullptr; }, member);
}

template <class Owner>
constexpr int32_t StoredValue(const IntegerMember<Owner>& member, const Owner& owner) {
    return std::visit([&owner](auto pointer) { return StoredNumber(owner.*pointer); }, member);
}

template <class Owner>
void SetStoredValue(const IntegerMember<Owner>& member, Owner& owner, int32_t stored) {
    std::visit(
        [&owner, stored](auto pointer) {
            using Value = std::remove_reference_t<decltype(owner.*pointer)>;
            owner.*pointer = FromStoredNumber<Value>(stored);
        },
        member);
}

// The first row of a table whose column names member (an IntegerMember or a
// double's member pointer, never null); nullptr when none does.
template <class Row, size_t N, class Column>
constexpr const Row* RowNaming(const Row (&rows)[N], Column Row::*column, const Column& member) {
    for (const Row& row : rows)
        if (row.*column == member)
            return &row;
    return nullptr;
}
