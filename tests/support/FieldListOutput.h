// SPDX-License-Identifier: GPL-3.0-or-later
// The document's enumerations (the model and the fixed lists) written to a
// stream as the number the file holds, for gtest's messages and the cases'
// traces: "step 9" rather than the bytes of an object.
#pragma once

#include "model/Document.h"
#include "model/FieldMember.h"

#include <ostream>
#include <type_traits>
#include <variant>

template <class Member, class Variant> struct IsAlternativeOf;
template <class Member, class... Alternatives>
struct IsAlternativeOf<Member, std::variant<Alternatives...>>
    : std::disjunction<std::is_same<Member, Alternatives>...> {};

// An enumeration that a field of the document or of a channel is stored as.
template <class Value>
constexpr bool kIsFieldEnum =
    std::is_enum_v<Value> &&
    (IsAlternativeOf<Value Document::*, IntegerMember<Document>>::value ||
     IsAlternativeOf<Value ChannelSettings::*, IntegerMember<ChannelSettings>>::value);

template <class Value, std::enable_if_t<kIsFieldEnum<Value>, int> = 0>
std::ostream& operator<<(std::ostream& out, Value value) {
    return out << StoredNumber(value);
}
