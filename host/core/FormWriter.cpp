/*
 * Writes a component tree as form text, either for storing or for inspection. One recursive writer
 * serves both and collects its output in a single string. For storing it leaves out defaults and
 * values that could not be set again, and throws EWriteError where the result would not load or
 * would lose a handler. For inspection it shows every property and does not raise those errors.
 * The text is complete before a file is touched.
 */
#include <charconv>
#include <cmath>

#include "host/core/AtomicFile.h"
#include "host/core/Collections.h"
#include "host/core/FormFiles.h"
#include "host/core/StrUtils.h"

namespace tamarin {

// Printable ASCII goes inside quotes with each quote doubled; control characters and 127 go
// outside as #n. The text it's, a line feed and x become 'it''s'#10'x'. Empty text needs its own
// case, as the loop would write nothing at all.
std::string FormQuoteString(std::string_view s) {
    if (s.empty()) return "''";
    std::string out;
    bool quoted = false;
    // Both do nothing when the state is already right, so each branch can call the one it needs
    // without looking at what came before.
    auto open = [&] { if (!quoted) { out += '\''; quoted = true; } };
    auto close = [&] { if (quoted) { out += '\''; quoted = false; } };
    std::size_t pos = 0;
    while (pos < s.size()) {
        auto c = static_cast<unsigned char>(s[pos]);
        if (c >= 32 && c < 127) {
            open();
            out += char(c);
            if (c == '\'') out += '\'';
            ++pos;
        } else if (c < 128) {
            close();
            out += '#' + IntToStr(c);
            ++pos;
        } else {
            // Valid UTF-8 as it is. A byte that starts no character goes
            // inside the quotes as it is too: #n from 128 on names the
            // character n, which would read back as other bytes.
            std::size_t start = pos;
            char32_t cp = Utf8Next(s, pos);
            // The decoder's answer for a bad sequence is also a real character, so the source
            // bytes decide which of the two it was.
            bool genuine = cp != 0xFFFD || s.substr(start, pos - start) == "\xEF\xBF\xBD";
            // Only one byte is consumed after a bad sequence, so the next one gets its own chance.
            // For the bytes C3 41, C3 is copied alone and 41 is then written as the letter A.
            if (!genuine) pos = start + 1;
            open();
            out.append(s.substr(start, pos - start));
        }
    }
    close();
    return out;
}

namespace {

// Form files hold only finite numbers; the writer refuses the others before
// it gets here, so these words only reach descriptions for inspection.
std::string FloatText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    char buf[64];
    // Without a precision, to_chars gives the shortest text that reads back as the same double; 64
    // characters are ample for that.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    // Keeps a whole number recognisable as a float: 3 becomes 3.0, while 1e+20 already has an
    // exponent and stays.
    if (s.find_first_of(".eE") == std::string::npos) s += ".0";
    return s;
}

// A named constant is preferred, then hexadecimal if the type asks for it, then decimal.
std::string OrdinalText(const TTypeInfo& t, std::int64_t v) {
    if (t.IntToIdent)
        if (auto ident = t.IntToIdent(v)) return *ident;
    if (t.HexDigits > 0) {
        // Negative values that fit 32 bits are cut to 32, so -1 gives $FFFFFFFF instead of sixteen
        // digits. The reader's Ordinal turns that pattern back into -1.
        std::uint64_t bits = v < 0 && v >= INT32_MIN ? std::uint32_t(std::int32_t(v)) : std::uint64_t(v);
        return "$" + IntToHex(std::int64_t(bits), t.HexDigits);
    }
    return IntToStr(v);
}

}  // namespace

// Handles the kinds that fit on one line and returns empty text for the rest. The value must hold
// the alternative that belongs to the type's kind, or std::get throws.
std::string FormValueText(const TTypeInfo& t, const TValue& v) {
    switch (t.Kind) {
        case TTypeKind::Integer:
            return OrdinalText(t, std::get<std::int64_t>(v));
        case TTypeKind::Boolean:
            return std::get<bool>(v) ? "True" : "False";
        case TTypeKind::Enumeration: {
            std::int64_t i = std::get<std::int64_t>(v);
            return i >= 0 && i < std::int64_t(t.Names.size()) ? t.Names[std::size_t(i)] : IntToStr(i);
        }
        case TTypeKind::Set: {
            auto bits = std::uint64_t(std::get<std::int64_t>(v));
            std::string text;
            // The reverse of the reader's bit mask: 5 with the names A, B, C gives [A, C]. Bits
            // without a name are not written.
            for (std::size_t i = 0; i < t.Element->Names.size() && i < 64; ++i)
                if (bits & (std::uint64_t(1) << i)) text += (text.empty() ? "" : ", ") + t.Element->Names[i];
            return "[" + text + "]";
        }
        case TTypeKind::String:
            return FormQuoteString(std::get<std::string>(v));
        case TTypeKind::Float:
            return FloatText(std::get<double>(v));
        default:
            return {};
    }
}

namespace {

class TFormWriter {
public:
    // withDefaults: every property, as DescribeComponentTree shows them.
    explicit TFormWriter(bool withDefaults) : FAll(withDefaults) {}

    // Moves the text out, so a writer is used for one tree.
    std::string Write(const TComponent& root) {
        FRoot = &root;
        WriteObject(root, 0);
        return std::move(FOut);
    }

private:
    // Every line ends with a line feed. The closing brackets below rely on this when they remove
    // the last character.
    void Line(int indent, const std::string& text) {
        FOut.append(std::size_t(indent) * 2, ' ');
        FOut += text;
        FOut += '\n';
    }

    void WriteObject(const TComponent& c, int indent) {
        std::string head = c.Name().empty() ? c.ClassName() : c.Name() + ": " + c.ClassName();
        Line(indent, "object " + head);
        // Set before the properties because error messages name this component. Children overwrite
        // it later, when this component's properties are already done.
        FComponent = &c;
        WriteProperties(c, "", indent + 1);
        // These lines go back in through the reader's ReadDesignPosition. A class with its own
        // Left property has already written it, and the root's position is not part of the form.
        if (&c != FRoot && c.HasDesignPosition() && !c.ClassType().FindProperty("Left")) {
            Line(indent + 1, "Left = " + IntToStr(c.DesignLeft()));
            Line(indent + 1, "Top = " + IntToStr(c.DesignTop()));
        }
        c.GetChildren(
            [&](TComponent* child) {
                // What the reader would refuse is not written: the file could not be loaded again.
                if (!FAll)
                    if (auto refusal = FormNestingRefusal(c, *child, *FRoot)) throw EWriteError(*refusal);
                WriteObject(*child, indent + 1);
            },
            const_cast<TComponent*>(FRoot));
        Line(indent, "end");
    }

    // Sub-objects are flattened into dotted names at the same indent: the prefix Font. and the
    // property Size give a line for Font.Size, which the reader splits again at the dots.
    void WriteProperties(const TObject& obj, const std::string& prefix, int indent) {
        for (const TPropInfo* p : obj.ClassType().Properties()) {
            // For an object property this drops everything below it, sub-properties and items
            // included.
            if (!FAll && !p->IsStored(obj)) continue;
            if (p->Kind() == TTypeKind::Class) {
                TObject* sub = std::get<TObject*>(p->Get(obj));
                if (!sub) continue;
                if (auto* collection = dynamic_cast<TCollection*>(sub)) WriteCollection(*collection, prefix + p->Name, indent);
                else WriteProperties(*sub, prefix + p->Name + ".", indent);
                continue;
            }
            // Sub-objects never get this far; their properties are compared with their defaults
            // one by one. Events pass the read-only test that follows, because the reader binds
            // them through BindEvent and not through Set.
            if (!FAll && p->HasDefaultValue(obj)) continue;
            // A value without a setter could not be read back: it is shown, not stored.
            if (!FAll && p->IsReadOnly() && p->Kind() != TTypeKind::Method) continue;
            WriteValue(obj, *p, prefix + p->Name, indent);
        }
    }

    void WriteCollection(const TCollection& collection, const std::string& name, int indent) {
        if (collection.Count() == 0 && !FAll) return;
        Line(indent, name + " = <");
        for (int i = 0; i < collection.Count(); ++i) {
            Line(indent + 1, "item");
            // The prefix starts empty again, since the reader looks up these names on the item and
            // not on the component.
            WriteProperties(*collection.Items(i), "", indent + 2);
            Line(indent + 1, "end");
        }
        // Removes the line feed so that the bracket follows the last end directly. An empty
        // collection, written only for inspection, becomes <> in the same way.
        FOut.pop_back();
        FOut += ">\n";
    }

    void WriteValue(const TObject& obj, const TPropInfo& p, const std::string& name, int indent) {
        const TTypeInfo& t = *p.Type;
        if (t.Kind == TTypeKind::Method) {
            auto* c = dynamic_cast<const TComponent*>(&obj);
            std::string handler = c ? c->EventHandlerName(p.Name) : std::string();
            // An unnamed handler that the component reports as lent counts as not assigned, so it
            // neither blocks saving nor appears as set.
            const bool assigned = p.EventAssigned(obj) && !(handler.empty() && c && c->EventLent(p.Name));
            if (assigned && !handler.empty()) return Line(indent, name + " = " + handler);
            if (FAll) return Line(indent, name + " = " + (assigned ? "(assigned in code)" : "nil"));
            // A file can hold only the handler's name, so saving stops here instead of silently
            // losing the event.
            if (assigned) throw EWriteError(UnnamedHandlerError(name));
            return;
        }
        TValue v = p.Get(obj);
        // Checked before formatting, because FloatText would return a word that does not read back
        // as a number.
        if (t.Kind == TTypeKind::Float && !FAll && !std::isfinite(std::get<double>(v)))
            throw EWriteError(NotFiniteError(name, std::get<double>(v)));
        switch (t.Kind) {
            case TTypeKind::Integer:
            case TTypeKind::Boolean:
            case TTypeKind::Enumeration:
            case TTypeKind::Set:
            case TTypeKind::String:
            case TTypeKind::Float:
                return Line(indent, name + " = " + FormValueText(t, v));
            case TTypeKind::Component: {
                // Null also covers an object that is not a component; neither has a name to write.
                auto* target = dynamic_cast<TComponent*>(std::get<TObject*>(v));
                if (!target) {
                    if (FAll) Line(indent, name + " = nil");
                    return;
                }
                // A file can only refer by name: a reference to an unnamed
                // component is left out rather than written as "Name = ".
                if (target->Name().empty()) return;
                return Line(indent, name + " = " + target->Name());
            }
            case TTypeKind::StringList: {
                const auto& lines = std::get<TStringVector>(v);
                // An empty list is written, not skipped: when storing, it got here because it
                // differs from the default, and the reader has to be told to empty it.
                if (lines.empty()) return Line(indent, name + " = ()");
                Line(indent, name + " = (");
                for (const std::string& s : lines) Line(indent + 1, FormQuoteString(s));
                // Puts the bracket on the line of the last string, in place of its line feed.
                FOut.pop_back();
                FOut += ")\n";
                return;
            }
            case TTypeKind::IntegerList: {
                const auto& numbers = std::get<TIntegerVector>(v);
                if (numbers.empty()) return Line(indent, name + " = ()");
                Line(indent, name + " = (");
                for (std::int64_t n : numbers) Line(indent + 1, std::to_string(n));
                FOut.pop_back();
                FOut += ")\n";
                return;
            }
            case TTypeKind::Binary: {
                const auto& bytes = std::get<TBytes>(v);
                Line(indent, name + " = {");
                static const char* hex = "0123456789ABCDEF";
                // Each row holds up to 32 bytes as 64 digits, high half first, so A7 is written as
                // A7. Forty bytes give one full row and one of 8 bytes; no bytes at all give {}.
                for (std::size_t i = 0; i < bytes.size(); i += 32) {
                    std::string row;
                    for (std::size_t j = i; j < bytes.size() && j < i + 32; ++j) {
                        row += hex[bytes[j] >> 4];
                        row += hex[bytes[j] & 15];
                    }
                    Line(indent + 1, row);
                }
                FOut.pop_back();
                FOut += "}\n";
                return;
            }
            // Methods returned above and objects are handled in WriteProperties, so neither gets
            // here.
            default:
                return;
        }
    }

    // The component being written, as errors name it.
    std::string Owner() const { return FComponent->Name().empty() ? FComponent->ClassName() : FComponent->Name(); }
    std::string NotFiniteError(const std::string& property, double v) const {
        return Owner() + "." + property + " is " + FloatText(v) + ", which a form file cannot hold";
    }
    std::string UnnamedHandlerError(const std::string& event) const {
        return Owner() + "." + event + " has a handler without a name; give it one (SetEventHandlerName(\"" + event +
               "\", \"HandlerName\")) or clear the event before writing";
    }

    bool FAll;
    const TComponent* FRoot = nullptr;
    const TComponent* FComponent = nullptr;  // whose properties are being written
    std::string FOut;
};

}  // namespace

// Throws EWriteError when the tree holds something a form file cannot express.
std::string WriteComponentText(const TComponent& root) { return TFormWriter(false).Write(root); }

// The text is built before WriteFileAtomic is called, so a tree that cannot be written leaves an
// existing file as it was.
void SaveFormFile(const std::string& fileName, const TComponent& root) { WriteFileAtomic(fileName, WriteComponentText(root)); }

// Meant for people: it can contain text such as (assigned in code) that the reader would not
// accept.
std::string DescribeComponentTree(const TComponent& root) { return TFormWriter(true).Write(root); }

}  // namespace tamarin
