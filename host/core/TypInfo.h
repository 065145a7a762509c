#pragma once
// Run-time class entries and published-property tables. C++ has no
// published properties, so every streamable class registers its class entry
// and a table of properties next to the class (TAMARIN_CLASS in the header,
// TAMARIN_REGISTER_CLASS in the .cpp). Form files, the designer and the
// command-line tools reach properties only through these tables.
#include <any>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "host/core/Object.h"

namespace tamarin {

class TPersistent;
class TComponent;
class TCollection;
class TCollectionItem;

enum class TTypeKind {
    Integer,      // any integral type; also TColor, TCursor and the like with identifiers
    Boolean,
    Enumeration,  // value names in declaration order
    Set,          // set of an enumeration, written [a, b]
    String,       // string, TCaption, TComponentName, TFileName, ... (see TTypeInfo::Name)
    Float,
    Class,        // an owned sub-object: its properties are written as Prop.Sub = ...
    Component,    // a reference to another component, written by name
    StringList,   // a list of strings, written ( 'a' 'b' )
    IntegerList,  // a list of integers, written ( 64 24 )
    Binary,       // bytes, written { hex }
    Method,       // an event, written by handler name
};

using TBytes = std::vector<std::uint8_t>;
using TStringVector = std::vector<std::string>;
using TIntegerVector = std::vector<std::int64_t>;

// The value of a property while it passes through a table. Enumerations,
// integers and sets (as bits) travel as int64.
using TValue = std::variant<std::monostate, std::int64_t, bool, double, std::string, TObject*, TBytes,
                            TStringVector, TIntegerVector>;

class TTypeInfo {
public:
    TTypeKind Kind = TTypeKind::Integer;
    std::string Name;
    std::int64_t MinValue = std::numeric_limits<std::int32_t>::min();
    std::int64_t MaxValue = std::numeric_limits<std::int32_t>::max();
    std::vector<std::string> Names;           // Enumeration: value names by ordinal
    const TTypeInfo* Element = nullptr;       // Set: the element enumeration
    const TClassInfo* Class = nullptr;        // Class / Component
    // Integer types with identifiers (clRed, crArrow): both ways, nullopt when unknown.
    std::function<std::optional<std::int64_t>(std::string_view)> IdentToInt;
    std::function<std::optional<std::string>(std::int64_t)> IntToIdent;
    int HexDigits = 0;  // Integer: write unnamed values as $hex of this width (0: decimal)

    // The ordinal of an enumeration value name, ignoring case; -1 when unknown.
    int EnumIndex(std::string_view name) const;

    static TTypeInfo Integer(std::string name, std::int64_t min, std::int64_t max);
    static TTypeInfo Enumeration(std::string name, std::string_view commaSeparatedNames);
    static TTypeInfo SetOf(std::string name, const TTypeInfo& element);
};

// A marker an event resolver may return: bind a handler that does nothing
// (the command-line tools accept every handler name this way).
struct TAnyHandler {};

// Resolves a handler name from a form file to a handler. Returns an std::any
// holding the std::function of the event's exact type, or TAnyHandler, or an
// empty any when the name is unknown (a read error).
using TEventResolver = std::function<std::any(const std::string& handlerName, const std::type_info& eventType)>;

class TPropInfo {
public:
    std::string Name;
    const TTypeInfo* Type = nullptr;
    std::function<TValue(const TObject&)> Getter;
    std::function<void(TObject&, const TValue&)> Setter;  // empty: read-only
    std::optional<TValue> Default;                        // declared default
    std::function<bool(const TObject&)> StoredFn;          // empty: StoredConst
    bool StoredConst = true;
    // Events only.
    std::function<bool(TObject&, const std::any&)> BindEvent;
    std::function<bool(const TObject&)> EventAssigned;
    std::function<void(TObject&)> ClearEvent;
    std::function<std::any(const TObject&)> EventHandler;  // the bound handler, as BindEvent takes it back
    const std::type_info* EventType = nullptr;  // the std::function type of the event

    TTypeKind Kind() const { return Type->Kind; }
    bool IsStored(const TObject& obj) const { return StoredFn ? StoredFn(obj) : StoredConst; }
    bool IsReadOnly() const { return !Setter; }
    TValue Get(const TObject& obj) const { return Getter(obj); }
    void Set(TObject& obj, const TValue& v) const;
    // True when the value needs no writing: equals the declared default, or
    // for strings, floats, references, lists and events, is empty.
    bool HasDefaultValue(const TObject& obj) const;
};

template <class C>
class TPublished;

class TClassInfo {
public:
    using TComponentFactory = TComponent* (*)(TComponent* owner);
    using TItemFactory = TCollectionItem* (*)(TCollection* collection);

    TClassInfo(std::string name, const TClassInfo* parent);
    TClassInfo(const TClassInfo&) = delete;

    const std::string& Name() const { return FName; }
    const TClassInfo* Parent() const { return FParent; }
    bool InheritsFrom(const TClassInfo& other) const;
    bool InheritsFrom(std::string_view className) const;

    // Every published property, the parent's first, in registration order.
    const std::vector<const TPropInfo*>& Properties() const;
    const TPropInfo* FindProperty(std::string_view name) const;  // ignoring case

    bool CanCreateComponent() const { return FComponentFactory != nullptr; }
    bool CanCreateItem() const { return FItemFactory != nullptr; }
    TComponent* CreateComponent(TComponent* owner) const;
    TCollectionItem* CreateItem(TCollection* collection) const;
    const TTypeInfo& TypeInfo() const { return FTypeInfo; }

    // A property this class or an ancestor offers to descendants (the
    // nearest offer of that name, ignoring case); nullptr when none does.
    const TPropInfo* FindOffer(std::string_view name) const;

    // Used by TPublished while the entry is built.
    TPropInfo& AddProperty(TPropInfo prop);
    TPropInfo& AddOffer(TPropInfo prop);
    TPropInfo& Reoffer(std::string_view name);
    TPropInfo& Promote(std::string_view name);
    TPropInfo& Redeclare(std::string_view name);
    // Builds the full table once the class's own entries are in; raises
    // EInvalidOperation for a declared default its property's type cannot hold.
    void Seal();
    bool BeginBuild();  // true exactly once: for the caller that fills the table
    TComponentFactory FComponentFactory = nullptr;
    TItemFactory FItemFactory = nullptr;

private:
    bool PublishesAlready(std::string_view name) const;  // inherited or added so far
    std::string OffersLeft() const;                      // the offered names not yet published

    std::string FName;
    const TClassInfo* FParent;
    std::vector<std::unique_ptr<TPropInfo>> FOwn;
    std::vector<bool> FOwnRedeclared;
    std::vector<std::unique_ptr<TPropInfo>> FOffered;
    std::vector<const TPropInfo*> FAll;
    TTypeInfo FTypeInfo;
    std::atomic<bool> FBuilding{false};
};

// The class registry: find and create by class name.
void RegisterClass(const TClassInfo& cls);
const TClassInfo* GetClass(std::string_view name);    // nullptr when unknown
const TClassInfo& FindClass(std::string_view name);   // raises EClassNotFound
std::vector<const TClassInfo*> RegisteredClasses();
// The names of all classes the library registers, whether or not their
// units were linked into this program (gathered from the sources by the
// build: cmake/ClassNames.cmake).
std::span<const std::string_view> LibraryClassNames();
// "Class TFoo not found"; for one of the library's own classes it adds that
// its registration was not linked in.
std::string ClassNotFoundMessage(std::string_view name);

// ---- type information of C++ types --------------------------------------

const TTypeInfo& BooleanTypeInfo();
const TTypeInfo& FloatTypeInfo();
const TTypeInfo& StringTypeInfo();
const TTypeInfo& StringListTypeInfo();
const TTypeInfo& IntegerListTypeInfo();
const TTypeInfo& BinaryTypeInfo();
const TTypeInfo& MethodTypeInfo();
const TTypeInfo& NamedStringType(std::string_view name);  // TCaption, TComponentName, TFileName...
const TTypeInfo& NamedFloatType(std::string_view name);   // TDateTime...
const TTypeInfo& NamedMethodType(std::string_view name);  // TNotifyEvent, TCloseEvent...

template <class T>
struct IsTSet : std::false_type {};
template <class E>
struct IsTSet<TSet<E>> : std::true_type {};

template <class T>
const TTypeInfo& IntegerTypeInfo() {
    static const TTypeInfo info = [] {
        std::string name = std::is_signed_v<T> ? (sizeof(T) == 1 ? "ShortInt" : sizeof(T) == 2 ? "SmallInt" : sizeof(T) == 4 ? "Integer" : "Int64")
                                               : (sizeof(T) == 1 ? "Byte" : sizeof(T) == 2 ? "Word" : sizeof(T) == 4 ? "Cardinal" : "UInt64");
        std::int64_t max = sizeof(T) >= 8 ? std::numeric_limits<std::int64_t>::max() : std::int64_t(std::numeric_limits<T>::max());
        return TTypeInfo::Integer(name, std::int64_t(std::numeric_limits<T>::min()), max);
    }();
    return info;
}

// Enumerations, sets and integer types with identifiers supply an overload
// of TamarinTypeInfo(T*) found by argument-dependent lookup.
template <class T>
const TTypeInfo& TypeInfoOf() {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, bool>) return BooleanTypeInfo();
    else if constexpr (std::is_enum_v<D> || IsTSet<D>::value) return TamarinTypeInfo(static_cast<D*>(nullptr));
    else if constexpr (std::is_integral_v<D>) return IntegerTypeInfo<D>();
    else if constexpr (std::is_floating_point_v<D>) return FloatTypeInfo();
    else if constexpr (std::is_same_v<D, std::string>) return StringTypeInfo();
    else if constexpr (std::is_same_v<D, TStringVector>) return StringListTypeInfo();
    else if constexpr (std::is_same_v<D, TIntegerVector>) return IntegerListTypeInfo();
    else if constexpr (std::is_same_v<D, TBytes>) return BinaryTypeInfo();
    else if constexpr (std::is_pointer_v<D>) return std::remove_pointer_t<D>::StaticClass().TypeInfo();
    else static_assert(sizeof(D) == 0, "type cannot be published");
}

template <class T>
TValue ToValue(const T& v) {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, bool>) return v;
    else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>) return static_cast<std::int64_t>(v);
    else if constexpr (IsTSet<D>::value) return static_cast<std::int64_t>(v.Bits());
    else if constexpr (std::is_floating_point_v<D>) return static_cast<double>(v);
    else if constexpr (std::is_pointer_v<D>) return static_cast<TObject*>(const_cast<std::remove_const_t<std::remove_pointer_t<D>>*>(v));
    else if constexpr (std::is_convertible_v<D, std::string>) return std::string(v);
    else return v;
}

template <class T>
T FromValue(const TValue& v) {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, bool>) return std::get<bool>(v);
    else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>) return static_cast<D>(std::get<std::int64_t>(v));
    else if constexpr (IsTSet<D>::value) return D::FromBits(static_cast<std::uint64_t>(std::get<std::int64_t>(v)));
    else if constexpr (std::is_floating_point_v<D>) return static_cast<D>(std::get<double>(v));
    else if constexpr (std::is_pointer_v<D>) {
        TObject* o = std::get<TObject*>(v);
        return o ? As<std::remove_pointer_t<D>>(o) : nullptr;
    } else return std::get<D>(v);
}

namespace detail {
// The number of names in "a, b, c".
constexpr std::size_t CountNames(std::string_view names) {
    std::size_t count = 0;
    bool inName = false;
    for (char c : names) {
        if (c == ',') inName = false;
        else if (c != ' ' && c != '\t' && c != '\n' && !inName) {
            inName = true;
            ++count;
        }
    }
    return count;
}
// False for an enumeration declared with TAMARIN_ENUM that has more values
// than a TSet holds; others are counted when the set's type is made.
template <class E>
constexpr bool FitsInSet() {
    if constexpr (requires { TamarinEnumSize(static_cast<E*>(nullptr)); })
        return TamarinEnumSize(static_cast<E*>(nullptr)) <= 64;
    else
        return true;
}
}  // namespace detail

// Names the enumeration E and its values in one place, so that the value
// names can never drift from the declaration:
//   TAMARIN_ENUM(TKELBeeptype, bNone, bDefault, bAsterix)
#define TAMARIN_ENUM(E, ...)                                                                     \
    enum E { __VA_ARGS__ };                                                                      \
    constexpr std::size_t TamarinEnumSize(E*) { return ::tamarin::detail::CountNames(#__VA_ARGS__); } \
    inline const ::tamarin::TTypeInfo& TamarinTypeInfo(E*) {                                     \
        static const ::tamarin::TTypeInfo info = ::tamarin::TTypeInfo::Enumeration(#E, #__VA_ARGS__); \
        return info;                                                                             \
    }

// A published set type: TAMARIN_SET(TFontStyles, TFontStyle). A set holds
// at most 64 values.
#define TAMARIN_SET(S, E)                                                                        \
    static_assert(::tamarin::detail::FitsInSet<E>(), #S ": a set holds at most 64 values");     \
    using S = ::tamarin::TSet<E>;                                                                \
    inline const ::tamarin::TTypeInfo& TamarinTypeInfo(::tamarin::TSet<E>*) {                    \
        static const ::tamarin::TTypeInfo info =                                                 \
            ::tamarin::TTypeInfo::SetOf(#S, TamarinTypeInfo(static_cast<E*>(nullptr)));          \
        return info;                                                                             \
    }

// ---- building a class's table --------------------------------------------

template <class F>
struct TNoopHandler;
template <class R, class... A>
struct TNoopHandler<R(A...)> {
    static std::function<R(A...)> Make() {
        return [](A...) -> R {
            if constexpr (!std::is_void_v<R>) return R{};
        };
    }
};

// Fills a class's table in a TAMARIN_REGISTER_CLASS body. A class adds the
// properties of its own; a base class offers the ones its descendants may
// show, and each descendant promotes those it shows, in its own order:
//
//   TAMARIN_REGISTER_CLASS(TControl) {
//       published.offer("Align", &TControl::Align, &TControl::SetAlign).Default(alNone);
//   }
//   TAMARIN_REGISTER_CLASS(TPanel) {
//       published.promote({"Align", "Caption"});
//       published.promote("Color").Default(clBtnFace);
//   }
template <class C>
class TPublished {
public:
    explicit TPublished(TClassInfo& info) : FInfo(info) {}

    class TBuilder {
    public:
        explicit TBuilder(TPropInfo& p) : FProp(p) {}
        template <class V>
        TBuilder& Default(const V& v) { FProp.Default = ToValue(v); return *this; }
        TBuilder& Default(const char* v) { FProp.Default = std::string(v); return *this; }
        TBuilder& NoDefault() { FProp.Default.reset(); return *this; }
        TBuilder& Stored(bool stored) { FProp.StoredConst = stored; FProp.StoredFn = nullptr; return *this; }
        // fn may belong to any base of C, a second base included: the call
        // goes through that base's own subobject.
        template <class CS>
        TBuilder& Stored(bool (CS::*fn)() const) {
            FProp.StoredFn = [fn](const TObject& o) {
                const CS& self = static_cast<const C&>(o);
                return (self.*fn)();
            };
            return *this;
        }
        // Gives a string or float property its own type name for the editors.
        TBuilder& Type(std::string_view name) {
            if (FProp.Type->Kind == TTypeKind::String) FProp.Type = &NamedStringType(name);
            else if (FProp.Type->Kind == TTypeKind::Float) FProp.Type = &NamedFloatType(name);
            else if (FProp.Type->Kind == TTypeKind::Method) FProp.Type = &NamedMethodType(name);
            return *this;
        }
        TBuilder& Type(const TTypeInfo& type) { FProp.Type = &type; return *this; }
        // Reads the value through another getter of the same type, for a
        // redeclared property that writes something other than what it shows.
        template <class R, class CG>
        TBuilder& Getter(R (CG::*get)() const) {
            FProp.Getter = [get](const TObject& o) { return ToValue((static_cast<const C&>(o).*get)()); };
            return *this;
        }
        // Writes the value through another setter, beside Getter.
        template <class CS, class P>
        TBuilder& Setter(void (CS::*set)(P)) {
            FProp.Setter = [set](TObject& o, const TValue& v) { (static_cast<C&>(o).*set)(FromValue<std::remove_cvref_t<P>>(v)); };
            return *this;
        }
        TPropInfo& Info() { return FProp; }

    private:
        TPropInfo& FProp;
    };

    // ---- properties this class publishes ----------------------------------

    // Getter and setter methods.
    template <class R, class CG, class P, class CS>
    TBuilder add(std::string name, R (CG::*get)() const, void (CS::*set)(P)) {
        return TBuilder(FInfo.AddProperty(Property(std::move(name), get, set)));
    }
    // A read-only property: sub-objects (their content is streamed) and lists.
    template <class R, class CG>
    TBuilder add(std::string name, R (CG::*get)() const) {
        return TBuilder(FInfo.AddProperty(Property(std::move(name), get)));
    }
    // Read and written directly through the field.
    template <class F, class CF>
    TBuilder field(std::string name, F CF::*member) {
        TPropInfo p;
        p.Name = std::move(name);
        p.Type = &TypeInfoOf<F>();
        p.Getter = [member](const TObject& o) { return ToValue(static_cast<const C&>(o).*member); };
        if (p.Type->Kind != TTypeKind::Class)
            p.Setter = [member](TObject& o, const TValue& v) { static_cast<C&>(o).*member = FromValue<F>(v); };
        return TBuilder(FInfo.AddProperty(std::move(p)));
    }
    // An event: a std::function member, bound by handler name.
    template <class Sig, class CF>
    TBuilder event(std::string name, std::function<Sig> CF::*member) {
        return TBuilder(FInfo.AddProperty(Event(std::move(name), Self<CF>(), member)));
    }

    // Properties and events kept by a part the class owns (a child control
    // it is made of): reading and writing go to the part, which child gives.
    //   published.add("Color", &TKELHeaderList::ListBox, &TControl::Color, &TControl::SetColor);
    template <class K, class CK, class R, class CG, class P, class CS>
    TBuilder add(std::string name, K* (CK::*child)() const, R (CG::*get)() const, void (CS::*set)(P)) {
        TPropInfo p = PartProperty(std::move(name), child, get);
        p.Setter = [child, set](TObject& o, const TValue& v) {
            K* part = (static_cast<const C&>(o).*child)();
            (part->*set)(FromValue<std::remove_cvref_t<P>>(v));
        };
        return TBuilder(FInfo.AddProperty(std::move(p)));
    }
    template <class K, class CK, class R, class CG>
    TBuilder add(std::string name, K* (CK::*child)() const, R (CG::*get)() const) {
        return TBuilder(FInfo.AddProperty(PartProperty(std::move(name), child, get)));
    }
    template <class K, class CK, class Sig, class CF>
    TBuilder event(std::string name, K* (CK::*child)() const, std::function<Sig> CF::*member) {
        return TBuilder(FInfo.AddProperty(
            Event(std::move(name), [child](TObject& o) -> CF& { return *(static_cast<const C&>(o).*child)(); }, member)));
    }

    // ---- properties offered to descendants ---------------------------------
    // Declared once, with their defaults and stored rules, in the base class
    // that has them; not in its table. Each descendant publishes the ones it
    // shows with promote.

    template <class R, class CG, class P, class CS>
    TBuilder offer(std::string name, R (CG::*get)() const, void (CS::*set)(P)) {
        return TBuilder(FInfo.AddOffer(Property(std::move(name), get, set)));
    }
    template <class R, class CG>
    TBuilder offer(std::string name, R (CG::*get)() const) {
        return TBuilder(FInfo.AddOffer(Property(std::move(name), get)));
    }
    template <class Sig, class CF>
    TBuilder offerEvent(std::string name, std::function<Sig> CF::*member) {
        return TBuilder(FInfo.AddOffer(Event(std::move(name), Self<CF>(), member)));
    }
    // Offers an ancestor's offer anew, for a family whose members start with
    // another value: offer("TabStop").Default(true).
    TBuilder offer(std::string_view name) { return TBuilder(FInfo.Reoffer(name)); }

    // ---- publishing what ancestors offer -----------------------------------

    // Publishes offered properties in the order given. A name no ancestor
    // offers, or one already published, raises EInvalidOperation naming the
    // class. Names match ignoring case; the table keeps the spelling given.
    void promote(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) FInfo.Promote(name);
    }
    // One offered property, to change what it was offered with:
    // promote("Color").Default(clBtnFace).
    TBuilder promote(std::string_view name) { return TBuilder(FInfo.Promote(name)); }
    // Changes an entry the parent already publishes, in place (it keeps its
    // position in the table): another default, stored rule or getter. It
    // stays beside promote because promote refuses published names, so that
    // a name given twice cannot go unnoticed.
    TBuilder redeclare(std::string_view name) { return TBuilder(FInfo.Redeclare(name)); }

private:
    template <class R, class CG>
    static TPropInfo Property(std::string name, R (CG::*get)() const) {
        TPropInfo p;
        p.Name = std::move(name);
        p.Type = &TypeInfoOf<std::remove_cvref_t<R>>();
        p.Getter = [get](const TObject& o) { return ToValue((static_cast<const C&>(o).*get)()); };
        return p;
    }
    template <class R, class CG, class P, class CS>
    static TPropInfo Property(std::string name, R (CG::*get)() const, void (CS::*set)(P)) {
        TPropInfo p = Property(std::move(name), get);
        p.Setter = [set](TObject& o, const TValue& v) { (static_cast<C&>(o).*set)(FromValue<std::remove_cvref_t<P>>(v)); };
        return p;
    }
    template <class K, class CK, class R, class CG>
    static TPropInfo PartProperty(std::string name, K* (CK::*child)() const, R (CG::*get)() const) {
        TPropInfo p;
        p.Name = std::move(name);
        p.Type = &TypeInfoOf<std::remove_cvref_t<R>>();
        p.Getter = [child, get](const TObject& o) {
            const K* part = (static_cast<const C&>(o).*child)();
            return ToValue((part->*get)());
        };
        return p;
    }
    template <class CF>
    static auto Self() {
        return [](TObject& o) -> CF& { return static_cast<C&>(o); };
    }
    // holder gives the object whose member the event is: the instance itself
    // or a part of it.
    template <class Sig, class Holder, class CF>
    static TPropInfo Event(std::string name, Holder holder, std::function<Sig> CF::*member) {
        TPropInfo p;
        p.Name = std::move(name);
        // Other event types are named with .Type("TCloseEvent").
        p.Type = std::is_same_v<Sig, void(TObject*)> ? &NamedMethodType("TNotifyEvent") : &MethodTypeInfo();
        p.EventType = &typeid(std::function<Sig>);
        p.BindEvent = [holder, member](TObject& o, const std::any& handler) {
            auto& slot = holder(o).*member;
            if (auto* fn = std::any_cast<std::function<Sig>>(&handler)) { slot = *fn; return true; }
            if (std::any_cast<TAnyHandler>(&handler)) { slot = TNoopHandler<Sig>::Make(); return true; }
            return false;
        };
        p.EventAssigned = [holder, member](const TObject& o) { return bool(holder(const_cast<TObject&>(o)).*member); };
        p.ClearEvent = [holder, member](TObject& o) { holder(o).*member = nullptr; };
        p.EventHandler = [holder, member](const TObject& o) { return std::any(holder(const_cast<TObject&>(o)).*member); };
        return p;
    }
    TClassInfo& FInfo;
};

namespace detail {
template <class C>
void InstallFactories(TClassInfo& info) {
    if constexpr (!std::is_abstract_v<C>) {
        if constexpr (std::is_constructible_v<C, TComponent*> && std::is_base_of_v<TComponent, C>)
            info.FComponentFactory = [](TComponent* owner) -> TComponent* { return new C(owner); };
        else if constexpr (std::is_constructible_v<C, TCollection*> && std::is_base_of_v<TCollectionItem, C>)
            info.FItemFactory = [](TCollection* c) -> TCollectionItem* { return new C(c); };
    }
}
struct TClassRegistration {
    explicit TClassRegistration(const TClassInfo& cls) { RegisterClass(cls); }
};
}  // namespace detail

// Defines cls::StaticClass() and registers the class; the body that follows
// fills the table through `published`.
#define TAMARIN_REGISTER_CLASS(cls)                                                      \
    static void tamarin_publish_##cls(::tamarin::TPublished<cls>& published);            \
    const ::tamarin::TClassInfo& cls::StaticClass() {                                    \
        static ::tamarin::TClassInfo info(#cls, &cls::inherited::StaticClass());         \
        /* A class may publish a reference to its own kind: the entry exists */          \
        /* before its table is filled, so that reference finds it. */                    \
        if (info.BeginBuild()) {                                                         \
            ::tamarin::detail::InstallFactories<cls>(info);                              \
            ::tamarin::TPublished<cls> published(info);                                  \
            tamarin_publish_##cls(published);                                            \
            info.Seal();                                                                 \
        }                                                                                \
        return info;                                                                     \
    }                                                                                    \
    static const ::tamarin::detail::TClassRegistration tamarin_registration_##cls(cls::StaticClass()); \
    static void tamarin_publish_##cls([[maybe_unused]] ::tamarin::TPublished<cls>& published)

}  // namespace tamarin
