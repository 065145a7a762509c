#include "host/core/TypInfo.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "host/core/StrUtils.h"

namespace tamarin {

// ---- TObject ---------------------------------------------------------------

const TClassInfo& TObject::StaticClass() {
    static TClassInfo info("TObject", nullptr);
    if (info.BeginBuild()) info.Seal();
    return info;
}

std::string TObject::ClassName() const { return ClassType().Name(); }

bool TObject::InheritsFrom(const TClassInfo& cls) const { return ClassType().InheritsFrom(cls); }

// ---- TTypeInfo -------------------------------------------------------------

int TTypeInfo::EnumIndex(std::string_view name) const {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (SameText(Names[i], name)) return int(i);
    return -1;
}

TTypeInfo TTypeInfo::Integer(std::string name, std::int64_t min, std::int64_t max) {
    TTypeInfo t;
    t.Kind = TTypeKind::Integer;
    t.Name = std::move(name);
    t.MinValue = min;
    t.MaxValue = max;
    return t;
}

TTypeInfo TTypeInfo::Enumeration(std::string name, std::string_view names) {
    TTypeInfo t;
    t.Kind = TTypeKind::Enumeration;
    t.Name = std::move(name);
    std::size_t start = 0;
    while (start <= names.size()) {
        std::size_t comma = names.find(',', start);
        if (comma == std::string_view::npos) comma = names.size();
        std::string item = Trim(std::string(names.substr(start, comma - start)));
        if (!item.empty()) t.Names.push_back(item);
        start = comma + 1;
    }
    t.MinValue = 0;
    t.MaxValue = std::int64_t(t.Names.size()) - 1;
    return t;
}

TTypeInfo TTypeInfo::SetOf(std::string name, const TTypeInfo& element) {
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

const TTypeInfo& Named(TTypeKind kind, std::string_view name) {
    static std::mutex lock;
    static std::map<std::pair<TTypeKind, std::string>, std::unique_ptr<TTypeInfo>> types;
    std::lock_guard guard(lock);
    auto& slot = types[{kind, std::string(name)}];
    if (!slot) slot = std::make_unique<TTypeInfo>(Simple(kind, std::string(name)));
    return *slot;
}
}  // namespace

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
    if (!Setter) throw EInvalidOperation("Property " + Name + " is read-only");
    Setter(obj, v);
}

bool TPropInfo::HasDefaultValue(const TObject& obj) const {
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
    FTypeInfo.Class = this;
}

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

const std::vector<const TPropInfo*>& TClassInfo::Properties() const { return FAll; }

const TPropInfo* TClassInfo::FindProperty(std::string_view name) const {
    for (const TPropInfo* p : FAll)
        if (SameText(p->Name, name)) return p;
    return nullptr;
}

TComponent* TClassInfo::CreateComponent(TComponent* owner) const {
    if (!FComponentFactory) throw EClassNotFound("Class " + FName + " cannot be created");
    return FComponentFactory(owner);
}

TCollectionItem* TClassInfo::CreateItem(TCollection* collection) const {
    if (!FItemFactory) throw EClassNotFound("Class " + FName + " cannot be created");
    return FItemFactory(collection);
}

TPropInfo& TClassInfo::AddProperty(TPropInfo prop) {
    FOwn.push_back(std::make_unique<TPropInfo>(std::move(prop)));
    FOwnRedeclared.push_back(false);
    return *FOwn.back();
}

TPropInfo& TClassInfo::Redeclare(std::string_view name) {
    const TPropInfo* inheritedProp = FParent ? FParent->FindProperty(name) : nullptr;
    if (!inheritedProp) throw EInvalidOperation("Cannot redeclare unknown property " + std::string(name) + " in " + FName);
    TPropInfo copy = *inheritedProp;
    FOwn.push_back(std::make_unique<TPropInfo>(std::move(copy)));
    FOwnRedeclared.push_back(true);
    return *FOwn.back();
}

bool TClassInfo::BeginBuild() { return !FBuilding.exchange(true); }

void TClassInfo::Seal() {
    FAll = FParent ? FParent->Properties() : std::vector<const TPropInfo*>{};
    for (std::size_t i = 0; i < FOwn.size(); ++i) {
        const TPropInfo* p = FOwn[i].get();
        auto same = std::find_if(FAll.begin(), FAll.end(), [&](const TPropInfo* q) { return SameText(q->Name, p->Name); });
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
    static TRegistryTable table;
    return table;
}
}  // namespace

void RegisterClass(const TClassInfo& cls) {
    auto& r = Registry();
    std::lock_guard guard(r.lock);
    r.byName.emplace(UpperCase(cls.Name()), &cls);
}

const TClassInfo* GetClass(std::string_view name) {
    auto& r = Registry();
    std::lock_guard guard(r.lock);
    auto it = r.byName.find(UpperCase(std::string(name)));
    return it == r.byName.end() ? nullptr : it->second;
}

const TClassInfo& FindClass(std::string_view name) {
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

std::vector<const TClassInfo*> RegisteredClasses() {
    auto& r = Registry();
    std::lock_guard guard(r.lock);
    std::vector<const TClassInfo*> out;
    for (auto& [name, cls] : r.byName) out.push_back(cls);
    return out;
}

}  // namespace tamarin
