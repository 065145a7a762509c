/*
 * Builds and serves the run-time class entries through which properties are found, read, written
 * and compared with their defaults by name. A class entry is filled in a fixed order: BeginBuild
 * lets one caller in, the Add, Reoffer, Promote and Redeclare calls collect entries, and Seal
 * checks the defaults and merges the parent's table with them. Offers stay outside that table
 * until a descendant promotes them. Finished entries go into a mutex-guarded registry keyed by
 * upper-cased name. Entries refer to each other by plain pointer, so a parent, an element type or
 * a registered class must outlive whatever refers to it.
 */
#include "host/core/TypInfo.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "host/core/StrUtils.h"

namespace tamarin {

// ---- TObject ---------------------------------------------------------------

const TClassInfo& TObject::StaticClass() {
    // The root entry has no parent, which is what ends every walk along FParent.
    static TClassInfo info("TObject", nullptr);
    // TObject publishes nothing, so its table is sealed empty; descendants start from a copy of
    // it.
    if (info.BeginBuild()) info.Seal();
    return info;
}

std::string TObject::ClassName() const { return ClassType().Name(); }

bool TObject::InheritsFrom(const TClassInfo& cls) const { return ClassType().InheritsFrom(cls); }

// ---- TTypeInfo -------------------------------------------------------------

int TTypeInfo::EnumIndex(std::string_view name) const {
    // The position in Names is the ordinal, so the names must stand for the values 0, 1, 2 and so
    // on without gaps. Of two names that differ only in case, the first wins.
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (SameText(Names[i], name)) return int(i);
    return -1;
}

// Both bounds are inclusive; Seal rejects a declared default outside them.
TTypeInfo TTypeInfo::Integer(std::string name, std::int64_t min, std::int64_t max) {
    TTypeInfo t;
    t.Kind = TTypeKind::Integer;
    t.Name = std::move(name);
    t.MinValue = min;
    t.MaxValue = max;
    return t;
}

// Splits the list at commas and trims each piece. For "a, b" the first pass takes "a" and moves
// start to 2, the second finds no further comma, takes " b" as "b" and sets start to 5, past the
// length of 4, which ends the loop.
TTypeInfo TTypeInfo::Enumeration(std::string name, std::string_view names) {
    TTypeInfo t;
    t.Kind = TTypeKind::Enumeration;
    t.Name = std::move(name);
    std::size_t start = 0;
    while (start <= names.size()) {
        std::size_t comma = names.find(',', start);
        if (comma == std::string_view::npos) comma = names.size();
        std::string item = Trim(std::string(names.substr(start, comma - start)));
        // Empty pieces are dropped, so a trailing comma adds no value and does not shift the
        // ordinals.
        if (!item.empty()) t.Names.push_back(item);
        start = comma + 1;
    }
    t.MinValue = 0;
    // Three names give the range 0..2. An empty list gives 0..-1, which no ordinal fits.
    t.MaxValue = std::int64_t(t.Names.size()) - 1;
    return t;
}

// Keeps a pointer to element, not a copy, so the enumeration's type information has to live as
// long as the set's.
TTypeInfo TTypeInfo::SetOf(std::string name, const TTypeInfo& element) {
    if (element.Kind != TTypeKind::Enumeration)
        throw EInvalidOperation("Set type " + name + ": " + element.Name + " is not an enumeration");
    // A set travels as the bits of one int64, one bit per ordinal, so a 65th value would have no
    // bit.
    if (element.Names.size() > 64)
        throw EInvalidOperation("Set type " + name + ": " + element.Name + " has " + std::to_string(element.Names.size()) +
                                " values; a set holds at most 64");
    TTypeInfo t;
    t.Kind = TTypeKind::Set;
    t.Name = std::move(name);
    t.Element = &element;
    return t;
}

namespace {
TTypeInfo Simple(TTypeKind kind, std::string name) {
    TTypeInfo t;
    t.Kind = kind;
    t.Name = std::move(name);
    return t;
}

// Returns one shared entry per kind and name, made on first request. The kind is part of the key,
// so a string type and a float type of the same name stay apart; unlike property lookup, the name
// is matched with its case.
const TTypeInfo& Named(TTypeKind kind, std::string_view name) {
    static std::mutex lock;
    static std::map<std::pair<TTypeKind, std::string>, std::unique_ptr<TTypeInfo>> types;
    // Held across lookup and creation, so two threads asking for the same new name get the same
    // entry.
    std::lock_guard guard(lock);
    auto& slot = types[{kind, std::string(name)}];
    if (!slot) slot = std::make_unique<TTypeInfo>(Simple(kind, std::string(name)));
    // The reference stays valid after the lock is released, because entries are held by pointer
    // and are not removed or replaced.
    return *slot;
}
}  // namespace

// These entries are function-local statics, built on the first call, so class registrations that
// run during static initialization can use them whatever the order of the units.
const TTypeInfo& BooleanTypeInfo() { static const TTypeInfo t = Simple(TTypeKind::Boolean, "Boolean"); return t; }
const TTypeInfo& FloatTypeInfo() { static const TTypeInfo t = Simple(TTypeKind::Float, "Double"); return t; }
const TTypeInfo& StringTypeInfo() { static const TTypeInfo t = Simple(TTypeKind::String, "string"); return t; }
const TTypeInfo& StringListTypeInfo() { static const TTypeInfo t = Simple(TTypeKind::StringList, "TStringList"); return t; }
const TTypeInfo& IntegerListTypeInfo() { static const TTypeInfo t = Simple(TTypeKind::IntegerList, "TIntegerList"); return t; }
const TTypeInfo& BinaryTypeInfo() { static const TTypeInfo t = Simple(TTypeKind::Binary, "TBytes"); return t; }
const TTypeInfo& MethodTypeInfo() { static const TTypeInfo t = Simple(TTypeKind::Method, "TMethod"); return t; }
const TTypeInfo& NamedStringType(std::string_view name) { return Named(TTypeKind::String, name); }
const TTypeInfo& NamedFloatType(std::string_view name) { return Named(TTypeKind::Float, name); }
const TTypeInfo& NamedMethodType(std::string_view name) { return Named(TTypeKind::Method, name); }

// ---- TPropInfo -------------------------------------------------------------

void TPropInfo::Set(TObject& obj, const TValue& v) const {
    // Events built by TPublished have no Setter either and end up here; they are bound through
    // BindEvent instead.
    if (!Setter) throw EInvalidOperation("Property " + Name + " is read-only");
    Setter(obj, v);
}

bool TPropInfo::HasDefaultValue(const TObject& obj) const {
    // These kinds are settled before the general Get below. Events in particular have no Getter,
    // so calling Get for one would throw std::bad_function_call.
    switch (Kind()) {
        case TTypeKind::Method:
            return !EventAssigned(obj);
        case TTypeKind::Class:
            return false;  // the writer looks inside
        case TTypeKind::Component:
            return std::get<TObject*>(Get(obj)) == nullptr;
        default:
            break;
    }
    TValue v = Get(obj);
    // A declared default replaces the emptiness rule. With a default of 'x', an empty string
    // counts as changed and must be written, or reading back would give 'x'.
    if (Default) return v == *Default;
    switch (Kind()) {
        case TTypeKind::String: return std::get<std::string>(v).empty();
        case TTypeKind::Float: return std::get<double>(v) == 0.0;
        case TTypeKind::StringList: return std::get<TStringVector>(v).empty();
        case TTypeKind::IntegerList: return std::get<TIntegerVector>(v).empty();
        case TTypeKind::Binary: return std::get<TBytes>(v).empty();
        default: return false;  // ordinals without a declared default are always written
    }
}

// ---- TClassInfo ------------------------------------------------------------

TClassInfo::TClassInfo(std::string name, const TClassInfo* parent) : FName(std::move(name)), FParent(parent) {
    bool component = FName == "TComponent" || (parent && parent->TypeInfo().Kind == TTypeKind::Component);
    FTypeInfo.Kind = component ? TTypeKind::Component : TTypeKind::Class;
    FTypeInfo.Name = FName;
    // The entry points at itself, so its address has to stay fixed; the deleted copy constructor
    // in the header keeps it so.
    FTypeInfo.Class = this;
}

// Compares entries by address, and a class counts as inheriting from itself.
bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
    for (const TClassInfo* c = this; c; c = c->FParent)
        if (c == &other) return true;
    return false;
}

bool TClassInfo::InheritsFrom(std::string_view className) const {
    for (const TClassInfo* c = this; c; c = c->FParent)
        if (SameText(c->FName, className)) return true;
    return false;
}

// Empty until Seal has run. A class that refers to its own kind while its table is being filled
// gets the entry, but not yet its properties.
const std::vector<const TPropInfo*>& TClassInfo::Properties() const { return FAll; }

const TPropInfo* TClassInfo::FindProperty(std::string_view name) const {
    for (const TPropInfo* p : FAll)
        if (SameText(p->Name, name)) return p;
    return nullptr;
}

TComponent* TClassInfo::CreateComponent(TComponent* owner) const {
    // The factory stays null for abstract classes and for those without a matching constructor or
    // base, as InstallFactories decides.
    if (!FComponentFactory) throw EClassNotFound("Class " + FName + " cannot be created");
    return FComponentFactory(owner);
}

TCollectionItem* TClassInfo::CreateItem(TCollection* collection) const {
    if (!FItemFactory) throw EClassNotFound("Class " + FName + " cannot be created");
    return FItemFactory(collection);
}

// Walks from this class upwards, so an offer made anew by a nearer class hides the older one.
// Promoting a property does not withdraw its offer.
const TPropInfo* TClassInfo::FindOffer(std::string_view name) const {
    for (const TClassInfo* c = this; c; c = c->FParent)
        for (const auto& p : c->FOffered)
            if (SameText(p->Name, name)) return p.get();
    return nullptr;
}

bool TClassInfo::PublishesAlready(std::string_view name) const {
    // The parent is asked for its sealed table, this class for its raw list, since its own full
    // table does not exist before Seal.
    if (FParent && FParent->FindProperty(name)) return true;
    return std::any_of(FOwn.begin(), FOwn.end(), [&](const auto& p) { return SameText(p->Name, name); });
}

// Lists the choices for the error texts of Reoffer and Promote. The walk starts at the parent,
// because a class cannot promote its own offers.
std::string TClassInfo::OffersLeft() const {
    std::vector<std::string> names;
    for (const TClassInfo* c = FParent; c; c = c->FParent)
        for (const auto& p : c->FOffered) {
            // A property offered anew along the chain appears in several classes but is named
            // once.
            bool listed = std::any_of(names.begin(), names.end(), [&](const std::string& n) { return SameText(n, p->Name); });
            if (!listed && !PublishesAlready(p->Name)) names.push_back(p->Name);
        }
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
    return text.empty() ? "none" : text;
}

// Each entry is allocated separately, so the returned reference, which a TBuilder keeps, survives
// growth of the vector. A duplicate name is not refused here but in Seal.
TPropInfo& TClassInfo::AddProperty(TPropInfo prop) {
    FOwn.push_back(std::make_unique<TPropInfo>(std::move(prop)));
    // Runs parallel to FOwn: both lists must grow together, as Seal reads them by the same index.
    FOwnRedeclared.push_back(false);
    return *FOwn.back();
}

TPropInfo& TClassInfo::AddOffer(TPropInfo prop) {
    if (PublishesAlready(prop.Name)) throw EInvalidOperation(FName + ": " + prop.Name + " is published already; it cannot be offered");
    if (std::any_of(FOffered.begin(), FOffered.end(), [&](const auto& p) { return SameText(p->Name, prop.Name); }))
        throw EInvalidOperation(FName + ": " + prop.Name + " is offered twice");
    FOffered.push_back(std::make_unique<TPropInfo>(std::move(prop)));
    return *FOffered.back();
}

TPropInfo& TClassInfo::Reoffer(std::string_view name) {
    const TPropInfo* offered = FParent ? FParent->FindOffer(name) : nullptr;
    if (!offered)
        throw EInvalidOperation(FName + ": no property " + std::string(name) + " to offer anew (offered by its ancestors: " +
                                OffersLeft() + ")");
    // Stores a copy under the ancestor's spelling, so changing its default leaves the ancestor's
    // offer as it was.
    return AddOffer(*offered);
}

TPropInfo& TClassInfo::Promote(std::string_view name) {
    // Checked before the offer is looked up, because the offer is still found after a first
    // promotion and a repeated name would otherwise go through.
    if (PublishesAlready(name)) throw EInvalidOperation(FName + ": " + std::string(name) + " is published already");
    const TPropInfo* offered = FParent ? FParent->FindOffer(name) : nullptr;
    if (!offered)
        throw EInvalidOperation(FName + ": no property " + std::string(name) + " to promote (offered by its ancestors: " +
                                OffersLeft() + ")");
    // The copy takes over getter, setter, default and stored rule; later builder calls change them
    // for this class and its descendants only.
    TPropInfo copy = *offered;
    copy.Name = std::string(name);
    return AddProperty(std::move(copy));
}

// Copies the parent's published entry and flags it, so that Seal puts it in the parent's position
// instead of reporting a duplicate.
TPropInfo& TClassInfo::Redeclare(std::string_view name) {
    const TPropInfo* inheritedProp = FParent ? FParent->FindProperty(name) : nullptr;
    if (!inheritedProp) {
        const bool offered = FParent && FParent->FindOffer(name);
        throw EInvalidOperation(FName + ": no published property " + std::string(name) + " to redeclare" +
                                (offered ? " (it is offered: promote it)" : ""));
    }
    TPropInfo copy = *inheritedProp;
    FOwn.push_back(std::make_unique<TPropInfo>(std::move(copy)));
    FOwnRedeclared.push_back(true);
    return *FOwn.back();
}

// exchange returns the old value, so the first caller gets true and later ones false, including a
// nested call made while the table is being filled.
bool TClassInfo::BeginBuild() { return !FBuilding.exchange(true); }

namespace {
// True when v is what a value of the kind travels as.
bool CarriesKind(const TValue& v, TTypeKind kind) {
    switch (kind) {
        case TTypeKind::Integer:
        case TTypeKind::Enumeration:
        case TTypeKind::Set: return std::holds_alternative<std::int64_t>(v);
        case TTypeKind::Boolean: return std::holds_alternative<bool>(v);
        case TTypeKind::Float: return std::holds_alternative<double>(v);
        case TTypeKind::String: return std::holds_alternative<std::string>(v);
        case TTypeKind::StringList: return std::holds_alternative<TStringVector>(v);
        case TTypeKind::IntegerList: return std::holds_alternative<TIntegerVector>(v);
        case TTypeKind::Binary: return std::holds_alternative<TBytes>(v);
        case TTypeKind::Class:
        case TTypeKind::Component:
        case TTypeKind::Method: break;
    }
    return false;
}

// Why the declared default of p does not fit its type; empty when it does.
std::string DefaultMisfit(const TPropInfo& p) {
    const TValue& v = *p.Default;
    const TTypeInfo& t = *p.Type;
    if (t.Kind == TTypeKind::Class || t.Kind == TTypeKind::Component || t.Kind == TTypeKind::Method)
        return "a " + t.Name + " property takes no default";
    if (!CarriesKind(v, t.Kind)) return "the default is not a value of " + t.Name;
    if (t.Kind == TTypeKind::Set) {
        const std::size_t count = t.Element->Names.size();
        // One bit per element name: 3 names give the mask 7, so a default of 5 passes and 8 is
        // refused. A full 64 names are handled apart, because shifting a 64-bit value by 64 is
        // undefined.
        const std::uint64_t all = count >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << count) - 1;
        if (std::uint64_t(std::get<std::int64_t>(v)) & ~all) return "the default holds values outside " + t.Element->Name;
    } else if (t.Kind == TTypeKind::Integer || t.Kind == TTypeKind::Enumeration) {
        const std::int64_t i = std::get<std::int64_t>(v);
        if (i < t.MinValue || i > t.MaxValue)
            return "the default " + std::to_string(i) + " is outside " + t.Name + " (" + std::to_string(t.MinValue) + ".." +
                   std::to_string(t.MaxValue) + ")";
    }
    return {};
}
}  // namespace

// Needs a sealed parent, whose table is copied as it stands. Defaults are checked here and not in
// AddProperty, since the builder sets them after the entry is added. Offers are checked too, so a
// bad default is reported for the class that declares it.
void TClassInfo::Seal() {
    for (const auto* list : {&FOwn, &FOffered})
        for (const auto& p : *list)
            if (p->Default)
                if (std::string misfit = DefaultMisfit(*p); !misfit.empty())
                    throw EInvalidOperation(FName + ": property " + p->Name + ": " + misfit);
    FAll = FParent ? FParent->Properties() : std::vector<const TPropInfo*>{};
    for (std::size_t i = 0; i < FOwn.size(); ++i) {
        const TPropInfo* p = FOwn[i].get();
        auto same = std::find_if(FAll.begin(), FAll.end(), [&](const TPropInfo* q) { return SameText(q->Name, p->Name); });
        // Only the pointer in this class's copy is replaced; the parent's table is unchanged. With
        // a parent table of Align, Color, a redeclared Color and a new Caption give Align, the new
        // Color, Caption.
        if (same != FAll.end() && FOwnRedeclared[i]) *same = p;
        else if (same != FAll.end()) throw EInvalidOperation("Property " + p->Name + " published twice in " + FName);
        else FAll.push_back(p);
    }
}

// ---- the registry ------------------------------------------------------------

namespace {
struct TRegistryTable {
    std::mutex lock;
    std::map<std::string, const TClassInfo*> byName;  // upper-cased names
};
TRegistryTable& Registry() {
    // Built on first use, because registrations run from static initializers in many units, whose
    // relative order is not fixed.
    static TRegistryTable table;
    return table;
}
}  // namespace

void RegisterClass(const TClassInfo& cls) {
    auto& r = Registry();
    std::lock_guard guard(r.lock);
    // emplace keeps an existing entry, so a second class of the same name, ignoring case, is not
    // registered and the first stays.
    r.byName.emplace(UpperCase(cls.Name()), &cls);
}

const TClassInfo* GetClass(std::string_view name) {
    auto& r = Registry();
    std::lock_guard guard(r.lock);
    auto it = r.byName.find(UpperCase(std::string(name)));
    return it == r.byName.end() ? nullptr : it->second;
}

const TClassInfo& FindClass(std::string_view name) {
    // GetClass has released the lock by the time it returns, so the message is built without
    // holding it.
    if (const TClassInfo* c = GetClass(name)) return *c;
    throw EClassNotFound(ClassNotFoundMessage(name));
}

std::string ClassNotFoundMessage(std::string_view name) {
    std::string message = "Class " + std::string(name) + " not found";
    const auto own = LibraryClassNames();
    if (std::any_of(own.begin(), own.end(), [&](std::string_view n) { return SameText(n, name); }))
        message += ": it is one of Tamarin's own classes, but its registration was not linked into this program "
                   "(link Tamarin::tamarin, or the static archive whole)";
    return message;
}

// Returns a copy taken under the lock, ordered by upper-cased name, so callers can walk it while
// other classes register.
std::vector<const TClassInfo*> RegisteredClasses() {
    auto& r = Registry();
    std::lock_guard guard(r.lock);
    std::vector<const TClassInfo*> out;
    for (auto& [name, cls] : r.byName) out.push_back(cls);
    return out;
}

}  // namespace tamarin
