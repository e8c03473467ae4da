// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a placement table names the member of a window's typed struct that receives a control:
// .bind = To<&ShopWindowControls::payButton> or .bind = ToElement<&HintWindowControls::coins, 2>.
// The member's type says which class the control must be; the design checks verify that every
// bound member is filled.

#include <QObject>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace design {

template <class M>
struct MemberOf;
template <class Owner_, class Type_>
struct MemberOf<Type_ Owner_::*> {
    using Owner = Owner_;
    using Type = Type_;
};

template <auto Member>
void bindTo(void* controls, QObject* made) {
    using Traits = MemberOf<decltype(Member)>;
    using Control = std::remove_pointer_t<typename Traits::Type>;
    static_cast<typename Traits::Owner*>(controls)->*Member = qobject_cast<Control*>(made);
}

template <auto Member, std::size_t Index>
void bindToElement(void* controls, QObject* made) {
    using Traits = MemberOf<decltype(Member)>;
    using Control = std::remove_pointer_t<typename Traits::Type::value_type>;
    (static_cast<typename Traits::Owner*>(controls)->*Member)[Index] = qobject_cast<Control*>(made);
}

template <auto Member, std::size_t Row, std::size_t Index>
void bindToGrid(void* controls, QObject* made) {
    using Traits = MemberOf<decltype(Member)>;
    using Control = std::remove_pointer_t<typename Traits::Type::value_type::value_type>;
    (static_cast<typename Traits::Owner*>(controls)->*Member)[Row][Index] =
        qobject_cast<Control*>(made);
}

// A member that is a list of controls of one class: each bound control is appended.
template <auto Member>
void bindAppend(void* controls, QObject* made) {
    using Traits = MemberOf<decltype(Member)>;
    using Control = std::remove_pointer_t<typename Traits::Type::value_type>;
    (static_cast<typename Traits::Owner*>(controls)->*Member)
        .push_back(qobject_cast<Control*>(made));
}

template <auto Member>
inline constexpr Binder To = &bindTo<Member>;
template <auto Member, std::size_t Index>
inline constexpr Binder ToElement = &bindToElement<Member, Index>;
template <auto Member, std::size_t Row, std::size_t Index>
inline constexpr Binder ToGrid = &bindToGrid<Member, Row, Index>;
template <auto Member>
inline constexpr Binder AppendTo = &bindAppend<Member>;

}  // namespace design
