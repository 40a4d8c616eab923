#pragma once
// The class and the type of a pointer to a data member, for the tables that bind a member by
// its pointer.

namespace ui::detail {

template <typename>
struct MemberOf;

template <typename Class, typename Type>
struct MemberOf<Type Class::*> {
    using Window = Class;
    using Pointer = Type;
};

}  // namespace ui::detail
