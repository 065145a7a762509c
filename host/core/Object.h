#pragma once
// TObject, the root of every class the form files and the designer know,
// and TSet, the set type of published properties.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "host/core/Exceptions.h"

namespace tamarin {

class TClassInfo;

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    static const TClassInfo& StaticClass();
    virtual const TClassInfo& ClassType() const { return StaticClass(); }
    std::string ClassName() const;
    bool InheritsFrom(const TClassInfo& cls) const;
};

// Declares a class's run-time class entry inside its body; the matching
// TAMARIN_REGISTER_CLASS (TypInfo.h) goes in the unit's .cpp.
#define TAMARIN_CLASS(cls, base)                                                     \
public:                                                                              \
    using inherited = base;                                                          \
    static const ::tamarin::TClassInfo& StaticClass();                               \
    const ::tamarin::TClassInfo& ClassType() const override { return StaticClass(); } \
                                                                                     \
private:

// Checked cast: raises EInvalidCast when obj is not a T (nullptr passes).
template <class T, class U>
T* As(U* obj) {
    if (obj == nullptr) return nullptr;
    if (auto* t = dynamic_cast<T*>(obj)) return t;
    throw EInvalidCast("Invalid class typecast");
}

template <class T, class U>
bool Is(const U* obj) {
    return dynamic_cast<const T*>(obj) != nullptr;
}

// A set of up to 64 values of the enumeration E.
template <class E>
class TSet {
    static_assert(std::is_enum_v<E>);

public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> items) {
        for (E e : items) FBits |= Bit(e);
    }
    static constexpr TSet FromBits(std::uint64_t bits) {
        TSet s;
        s.FBits = bits;
        return s;
    }
    constexpr std::uint64_t Bits() const { return FBits; }
    constexpr bool Contains(E e) const { return (FBits & Bit(e)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr TSet& Include(E e) { FBits |= Bit(e); return *this; }
    constexpr TSet& Exclude(E e) { FBits &= ~Bit(e); return *this; }
    constexpr TSet operator+(TSet o) const { return FromBits(FBits | o.FBits); }
    constexpr TSet operator-(TSet o) const { return FromBits(FBits & ~o.FBits); }
    constexpr TSet operator*(TSet o) const { return FromBits(FBits & o.FBits); }
    constexpr TSet operator+(E e) const { return FromBits(FBits | Bit(e)); }
    constexpr TSet operator-(E e) const { return FromBits(FBits & ~Bit(e)); }
    constexpr bool operator==(const TSet&) const = default;

private:
    static constexpr std::uint64_t Bit(E e) { return std::uint64_t(1) << static_cast<unsigned>(e); }
    std::uint64_t FBits = 0;
};

}  // namespace tamarin
