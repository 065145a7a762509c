/*
 * Builds live components from form text. The text is parsed completely first, so a syntax error
 * creates nothing; then a reader walks the tree depth first, creating each child with the root as
 * owner and setting properties through their TPropInfo. References to other components wait in a
 * list until the whole tree exists, because a name may belong to a component further down. Only
 * then is the reading state ended and Loaded called. An exception on the way undoes the read: a
 * root made here is deleted, while a root passed in gets its old values back and loses the new
 * components.
 */
#include <algorithm>

#include "host/core/AtomicFile.h"
#include "host/core/Collections.h"
#include "host/core/FormFiles.h"
#include "host/core/FormParser.h"
#include "host/core/PropertyUndo.h"
#include "host/core/StrUtils.h"

namespace tamarin {

namespace {

// Does not return, so callers may use a pointer or optional right after a failed test has called
// it.
[[noreturn]] void Fail(int line, const std::string& what) { throw EReadError("Line " + IntToStr(line) + ": " + what); }

std::string KindName(TFormValue::TKind k) {
    switch (k) {
        case TFormValue::String: return "a string";
        case TFormValue::Integer: return "an integer";
        case TFormValue::Float: return "a number";
        case TFormValue::Ident: return "an identifier";
        case TFormValue::Set: return "a set";
        case TFormValue::List: return "a list";
        case TFormValue::Collection: return "a collection";
        case TFormValue::Binary: return "binary data";
    }
    return "a value";
}

// An exception from the constructor comes out as EReadError with the object's line. Nothing has
// been recorded for Abandon at that point, so a failure here leaves only the earlier components to
// clean up.
TComponent* CreateComponent(const TFormObject& node, TComponent* owner) {
    const TClassInfo* cls = GetClass(node.ClassName);
    if (!cls) Fail(node.Line, ClassNotFoundMessage(node.ClassName));
    if (!cls->CanCreateComponent()) Fail(node.Line, "Class " + node.ClassName + " is not a component that can be created");
    try {
        return cls->CreateComponent(owner);
    } catch (Exception& e) {
        Fail(node.Line, "Cannot create " + node.ClassName + ": " + e.Message());
    }
}

std::string Describe(const TComponent& c) { return c.Name().empty() ? c.ClassName() : c.Name() + " (" + c.ClassName() + ")"; }

std::string NestingError(const TComponent& parent, const TComponent& child) {
    return Describe(child) + " cannot be a child of " + Describe(parent);
}

// Good for one Read: the lists, the undo record and the line are not reset between calls, so the
// entry points below construct a new reader each time.
class TFormReader {
public:
    TFormReader(const TFormReadOptions& options) : FOptions(options) {}

    // rootCreated decides both naming and clean-up. A root made for this read takes the name in
    // the file and is deleted on failure; a root given by the caller keeps its own name and is
    // restored.
    void Read(const TFormObject& tree, TComponent* root, bool rootCreated) {
        FRoot = root;
        FKeepRoot = !rootCreated;
        try {
            Begin(root);
            if (rootCreated && !tree.Name.empty()) SetName(root, tree.Name, tree.Line);
            ReadBody(tree, root);
            ResolveReferences();
            // The reading state ends on all components before the first Loaded runs, so a Loaded
            // that looks at another component does not find it still reading. Both loops go in
            // creation order, the root first and a parent before its children.
            for (TComponent* c : FLoaded) c->SetReadingState(false);
            for (TComponent* c : FLoaded) c->Loaded();
        } catch (EReadError&) {
            Abandon(rootCreated);
            throw;
        } catch (Exception& e) {
            Abandon(rootCreated);
            throw EReadError("Line " + IntToStr(FLine) + ": " + e.Message());
        } catch (...) {
            Abandon(rootCreated);
            throw;
        }
    }

private:
    // A component reference that waits for the tree to be complete. The pointers are borrowed, so
    // the object and its property must live until ResolveReferences has run.
    struct TFixup {
        TObject* Object;
        const TPropInfo* Prop;
        std::string Name;
        int Line;
    };

    // State and list change together, so the end of Read and Abandon both reach every component
    // that was put in the loading state.
    void Begin(TComponent* c) {
        c->SetLoadingState(true);
        FLoaded.push_back(c);
    }

    // Frees what this read created; a root given by the caller stays as it was.
    void Abandon(bool rootCreated) {
        // Comes before the deletes, because a property of the root may by now point at a component
        // that is about to go.
        FUndo.Restore();
        for (TComponent* c : FLoaded) c->SetLoadingState(false);
        if (rootCreated) {
            // The created components have FRoot as their owner and are left to it; walking
            // FCreated as well would delete them twice.
            delete FRoot;
            return;
        }
        // Newest first, so a child goes before its parent. With A created, then B inside A, then
        // C, the order is C, B, A.
        for (auto it = FCreated.rbegin(); it != FCreated.rend(); ++it) delete *it;
    }

    static void SetName(TComponent* c, const std::string& name, int line) {
        try {
            c->SetName(name);
        } catch (Exception& e) {
            Fail(line, e.Message());
        }
    }

    // A component's own properties are all read before its first child is created. References are
    // the exception, as they are set at the very end.
    void ReadBody(const TFormObject& node, TComponent* component) {
        for (const TFormProperty& p : node.Properties) ReadProperty(component, p);
        for (const TFormObject& child : node.Children) ReadChild(child, component);
    }

    // The order matters: the component is recorded before anything can fail, named before the
    // nesting check so that the error can show the name, and placed in its parent before its
    // properties are read.
    void ReadChild(const TFormObject& node, TComponent* parent) {
        FLine = node.Line;
        // The owner is the root at every depth, not the parent. ResolveReferences depends on this,
        // since it searches only FRoot for names.
        TComponent* c = CreateComponent(node, FRoot);
        FCreated.push_back(c);
        Begin(c);
        if (!node.Name.empty()) SetName(c, node.Name, node.Line);
        // The writer makes the same test before it writes a child, so both sides agree on which
        // nestings a form may hold.
        if (auto refusal = FormNestingRefusal(*parent, *c, *FRoot)) Fail(node.Line, *refusal);
        c->SetParentComponent(parent);
        // A child that did not take its parent would not be anywhere in the form.
        if (c->HasParent() && c->GetParentComponent() != parent) Fail(node.Line, NestingError(*parent, *c));
        ReadBody(node, c);
    }

    // Follows a dotted path to the object that holds the last name. For Font.Size the loop runs
    // once, moves obj from the target to its Font object, and Size is then looked up there. The
    // target itself stays unchanged for messages and for the undo test. Collection items come
    // through here too, with the item as target.
    void ReadProperty(TObject* target, const TFormProperty& p) {
        FLine = p.Line;
        TObject* obj = target;
        std::vector<std::string> steps = SplitString(p.Path, '.');
        for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
            const TPropInfo* sub = obj->ClassType().FindProperty(steps[i]);
            if (!sub) Fail(p.Line, "Property " + PathUpTo(steps, i) + " does not exist in " + target->ClassName());
            if (sub->Kind() != TTypeKind::Class)
                Fail(p.Line, "Property " + p.Path + " does not exist in " + target->ClassName() + " (" + PathUpTo(steps, i) +
                                 " has no sub-properties)");
            TObject* next = std::get<TObject*>(sub->Get(*obj));
            // Sub-objects are never created by the reader; the component must already have one for
            // its sub-properties to be set.
            if (!next) Fail(p.Line, "Property " + PathUpTo(steps, i) + " of " + target->ClassName() + " has no object");
            obj = next;
        }
        const std::string& name = steps.back();
        const TPropInfo* prop = obj->ClassType().FindProperty(name);
        // Compares the target, not obj, so sub-properties of the root are covered as well. Items
        // in a root collection are not saved one by one: the collection property itself was saved
        // before its items were read.
        const bool keep = FKeepRoot && target == FRoot;
        if (!prop) {
            if (keep) FUndo.SaveDesignPosition(*FRoot);
            // Reached only when no property has this name, so a real Left or Top property takes
            // precedence over the design position.
            if (ReadDesignPosition(obj, name, p)) return;
            std::string where = obj == target ? "" : " (" + obj->ClassName() + " has no " + name + ")";
            Fail(p.Line, "Property " + p.Path + " does not exist in " + target->ClassName() + where);
        }
        // Must come before Assign, since a setter may change the object and then throw. It also
        // covers references, whose new value is set much later.
        if (keep) FUndo.Save(*obj, *prop);
        try {
            Assign(*obj, *prop, p.Value, p.Path);
        } catch (EReadError&) {
            // Already has its own line, which may lie deeper than p.Line when the value is a
            // collection.
            throw;
        } catch (Exception& e) {
            Fail(p.Line, "Error reading " + p.Path + ": " + e.Message());
        }
    }

    // The step at last is included: for A.B.C and last = 1 the result is A.B, the part of the path
    // that failed.
    static std::string PathUpTo(const std::vector<std::string>& steps, std::size_t last) {
        std::string s;
        for (std::size_t i = 0; i <= last; ++i) s += (i ? "." : "") + steps[i];
        return s;
    }

    // Takes Left and Top for components that have a design position but no such properties.
    // Returning false means the name is not handled here and lets the caller report it. Each of
    // the two lines sets one coordinate and passes the other back as it stands, so they may come
    // in either order.
    static bool ReadDesignPosition(TObject* obj, const std::string& name, const TFormProperty& p) {
        auto* c = dynamic_cast<TComponent*>(obj);
        if (!c || !c->HasDesignPosition() || (!SameText(name, "Left") && !SameText(name, "Top"))) return false;
        if (p.Value.Kind != TFormValue::Integer || p.Value.Int < INT32_MIN || p.Value.Int > INT32_MAX)
            Fail(p.Line, "Invalid value for " + name + ": integer expected");
        int v = int(p.Value.Int);
        if (SameText(name, "Left")) c->SetDesignPosition(v, c->DesignTop());
        else c->SetDesignPosition(c->DesignLeft(), v);
        return true;
    }

    // Never returns. Cases in Assign end with it instead of a break, and would run into the next
    // case if it did.
    [[noreturn]] static void WrongKind(const TFormValue& v, const TPropInfo& prop, const std::string& expected) {
        Fail(v.Line, "Invalid property value for " + prop.Name + ": " + expected + " expected but " + KindName(v.Kind) + " found");
    }

    static std::int64_t Ordinal(const TFormValue& v, const TPropInfo& prop) {
        const TTypeInfo& t = *prop.Type;
        std::int64_t value = 0;
        if (v.Kind == TFormValue::Integer) {
            // The conversion below applies only to hexadecimal literals and to signed types of at
            // most 32 bits. $FFFFFFFF arrives as 4294967295 and becomes -1; the same number
            // written in decimal is left alone and fails the range check.
            value = v.Int;
            // $FFFFFFFF-style literals give the 32-bit pattern.
            if (v.HexInt && t.MinValue < 0 && t.MaxValue <= INT32_MAX && value > INT32_MAX && value <= 0xFFFFFFFFLL)
                value = std::int32_t(std::uint32_t(value));
        } else if (v.Kind == TFormValue::Ident && t.IdentToInt) {
            auto known = t.IdentToInt(v.Text);
            if (!known) Fail(v.Line, "Invalid property value for " + prop.Name + ": unknown identifier '" + v.Text + "'");
            value = *known;
        } else {
            WrongKind(v, prop, "an integer");
        }
        // Applies to identifiers too, so a named constant outside the type's range is refused like
        // a number.
        if (value < t.MinValue || value > t.MaxValue)
            Fail(v.Line, "Value " + IntToStr(value) + " out of range for " + prop.Name + " (" + IntToStr(t.MinValue) + ".." +
                             IntToStr(t.MaxValue) + ")");
        return value;
    }

    // Checks the kind of the value against the property type, then converts and sets it. Two kinds
    // do not set a value here: component references are queued, and collections are filled in
    // place.
    void Assign(TObject& obj, const TPropInfo& prop, const TFormValue& v, const std::string& path) {
        const TTypeInfo& t = *prop.Type;
        switch (t.Kind) {
            case TTypeKind::Integer:
                return prop.Set(obj, Ordinal(v, prop));
            case TTypeKind::Boolean:
                if (v.Kind == TFormValue::Ident && (SameText(v.Text, "True") || SameText(v.Text, "False")))
                    return prop.Set(obj, SameText(v.Text, "True"));
                WrongKind(v, prop, "True or False");
            case TTypeKind::Enumeration: {
                if (v.Kind != TFormValue::Ident) WrongKind(v, prop, "a value of " + t.Name);
                int index = t.EnumIndex(v.Text);
                if (index < 0) Fail(v.Line, "Invalid property value for " + prop.Name + ": '" + v.Text + "' is not a value of " + t.Name);
                return prop.Set(obj, std::int64_t(index));
            }
            case TTypeKind::Set: {
                if (v.Kind != TFormValue::Set) WrongKind(v, prop, "a set");
                // One bit per element index: elements 0 and 2 give 1 + 4 = 5. An empty set gives 0
                // and a repeated name changes nothing. Indexes from 64 on are refused because they
                // do not fit the word.
                std::uint64_t bits = 0;
                for (const std::string& n : v.Names) {
                    int index = t.Element->EnumIndex(n);
                    if (index < 0 || index >= 64) Fail(v.Line, "Invalid property value for " + prop.Name + ": '" + n + "' is not a value of " + t.Element->Name);
                    bits |= std::uint64_t(1) << index;
                }
                return prop.Set(obj, std::int64_t(bits));
            }
            case TTypeKind::String:
                if (v.Kind != TFormValue::String) WrongKind(v, prop, "a string");
                return prop.Set(obj, v.Text);
            case TTypeKind::Float:
                if (v.Kind == TFormValue::Float) return prop.Set(obj, v.Float_);
                // A whole number may stand for a float, so 3 is read as 3.0.
                if (v.Kind == TFormValue::Integer) return prop.Set(obj, double(v.Int));
                WrongKind(v, prop, "a number");
            case TTypeKind::Component:
                if (v.Kind != TFormValue::Ident) WrongKind(v, prop, "a component name");
                // Tested here because the setter runs only in ResolveReferences; the error then
                // comes before the rest of the tree is built.
                if (prop.IsReadOnly()) Fail(v.Line, "Property " + path + " is read-only");
                if (SameText(v.Text, "nil")) return prop.Set(obj, static_cast<TObject*>(nullptr));
                FFixups.push_back({&obj, &prop, v.Text, v.Line});
                return;
            case TTypeKind::StringList: {
                if (v.Kind != TFormValue::List) WrongKind(v, prop, "a list of strings");
                // Collected completely before the setter is called, so a wrong item leaves the
                // property as it was.
                TStringVector lines;
                for (const TFormValue& item : v.Items) {
                    if (item.Kind != TFormValue::String) WrongKind(item, prop, "a string");
                    lines.push_back(item.Text);
                }
                return prop.Set(obj, lines);
            }
            case TTypeKind::IntegerList: {
                if (v.Kind != TFormValue::List) WrongKind(v, prop, "a list of integers");
                TIntegerVector numbers;
                for (const TFormValue& item : v.Items) {
                    if (item.Kind != TFormValue::Integer) WrongKind(item, prop, "an integer");
                    numbers.push_back(item.Int);
                }
                return prop.Set(obj, numbers);
            }
            case TTypeKind::Binary:
                if (v.Kind != TFormValue::Binary) WrongKind(v, prop, "binary data");
                return prop.Set(obj, v.Bytes);
            case TTypeKind::Method:
                if (v.Kind != TFormValue::Ident) WrongKind(v, prop, "a handler name");
                return BindEvent(obj, prop, v);
            case TTypeKind::Class:
                if (v.Kind != TFormValue::Collection) WrongKind(v, prop, "a collection or sub-properties");
                return ReadCollection(obj, prop, v);
        }
    }

    // Turns the handler name into a callable through the resolver. No resolver, an empty result
    // and a handler the property does not accept all end in the same error. The name is stored
    // after binding, because the writer can save an event only by its name.
    void BindEvent(TObject& obj, const TPropInfo& prop, const TFormValue& v) {
        auto* component = dynamic_cast<TComponent*>(&obj);
        if (!component) Fail(v.Line, "Event " + prop.Name + " has no component to belong to");
        std::any handler;
        if (FOptions.Resolver) handler = FOptions.Resolver(v.Text, *prop.EventType);
        if (!handler.has_value() || !prop.BindEvent(obj, handler))
            Fail(v.Line, "Event handler '" + v.Text + "' for " + prop.Name + " not found");
        component->SetEventHandlerName(prop.Name, v.Text);
    }

    void ReadCollection(TObject& obj, const TPropInfo& prop, const TFormValue& v) {
        // The cast gives null both for a missing object and for one that is not a collection, so
        // sub-properties written as a collection stop here.
        auto* collection = dynamic_cast<TCollection*>(std::get<TObject*>(prop.Get(obj)));
        if (!collection) Fail(v.Line, "Property " + prop.Name + " is not a collection");
        if (!collection->ItemClass().CanCreateItem()) Fail(v.Line, "Items of " + collection->ItemClass().Name() + " cannot be created");
        collection->BeginUpdate();
        try {
            // Items in the file replace those already present; they are not added to them.
            // EndUpdate must follow BeginUpdate on both ways out, hence the catch that rethrows.
            collection->Clear();
            for (const TFormValue::TItem& item : v.CollectionItems) {
                FLine = item.Line;
                TCollectionItem* created = collection->Add();
                // Goes back through ReadProperty, so items may have dotted paths, references and
                // collections of their own.
                for (const TFormProperty& p : item.Properties) ReadProperty(created, p);
            }
        } catch (...) {
            collection->EndUpdate();
            throw;
        }
        collection->EndUpdate();
    }

    void ResolveReferences() {
        for (const TFixup& f : FFixups) {
            FLine = f.Line;
            // The root's own name is tried first, so that a component can refer to the form it is
            // on. Names are compared without regard to case.
            TComponent* target = SameText(f.Name, FRoot->Name()) ? FRoot : FRoot->FindComponent(f.Name);
            if (!target) Fail(f.Line, "Component '" + f.Name + "' for " + f.Prop->Name + " not found");
            // The setter receives a plain TObject pointer, so the class is checked here, while the
            // file's line is still known.
            if (!target->ClassType().InheritsFrom(*f.Prop->Type->Class))
                Fail(f.Line, "Component '" + f.Name + "' is a " + target->ClassName() + ", not a " + f.Prop->Type->Class->Name());
            try {
                f.Prop->Set(*f.Object, static_cast<TObject*>(target));
            } catch (Exception& e) {
                Fail(f.Line, "Error reading " + f.Prop->Name + ": " + e.Message());
            }
        }
    }

    // Held by reference: the options must outlive the reader, which the entry points ensure by
    // using it within a single call.
    const TFormReadOptions& FOptions;
    TComponent* FRoot = nullptr;
    bool FKeepRoot = false;  // the caller's root: what the read changes on it goes back on failure
    TPropertyUndo FUndo;
    // Created by this read, in creation order and without the root, which Abandon treats
    // separately.
    std::vector<TComponent*> FCreated;
    std::vector<TComponent*> FLoaded;
    std::vector<TFixup> FFixups;
    int FLine = 0;
};

}  // namespace

// An empty result means the nesting is allowed. Directly under the root, a child whose HasParent
// is false passes without the parent being asked; all others need the parent's consent.
std::optional<std::string> FormNestingRefusal(const TComponent& parent, const TComponent& child, const TComponent& root) {
    if (&parent == &root && !child.HasParent()) return std::nullopt;
    if (parent.AcceptsChildComponent(child)) return std::nullopt;
    return NestingError(parent, child);
}

// The caller receives the root only on success; on failure it has been deleted before the
// exception leaves.
TComponent* ReadComponentText(std::string_view text, TComponent* owner, const TFormReadOptions& options) {
    TFormObject tree = ParseForm(text);
    TComponent* root = CreateComponent(tree, owner);
    TFormReader(options).Read(tree, root, true);
    return root;
}

// The root may be of a class derived from the one in the file. The class is checked before the
// reader starts, so the wrong file changes nothing. The root keeps its name, whatever the file
// says.
void ReadComponentTextInto(std::string_view text, TComponent* root, const TFormReadOptions& options) {
    TFormObject tree = ParseForm(text);
    if (!root->ClassType().InheritsFrom(tree.ClassName))
        Fail(tree.Line, "The file holds a " + tree.ClassName + ", not a " + root->ClassName());
    TFormReader(options).Read(tree, root, false);
}

TComponent* LoadFormFile(const std::string& fileName, TComponent* owner, const TFormReadOptions& options) {
    std::string text = ReadFileBytes(fileName);
    try {
        return ReadComponentText(text, owner, options);
    } catch (EReadError& e) {
        throw EReadError(fileName + ": " + e.Message());
    }
}

// Gives the same placeholder for every name, so a form can be loaded where its handlers do not
// exist.
TEventResolver AcceptAnyHandler() {
    return [](const std::string&, const std::type_info&) { return std::any(TAnyHandler{}); };
}

// The table is copied into the resolver, which therefore does not depend on the table's lifetime
// and does not see handlers added later. The first name that matches without regard to case wins;
// an empty result makes BindEvent report the handler as not found.
TEventResolver TEventTable::Resolver() const {
    auto handlers = FHandlers;
    return [handlers](const std::string& name, const std::type_info&) -> std::any {
        for (auto& [key, handler] : handlers)
            if (SameText(key, name)) return handler;
        return {};
    };
}

}  // namespace tamarin
