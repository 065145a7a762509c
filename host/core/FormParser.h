#pragma once
// The text form format, parsed into a tree before anything is created, so
// that a malformed file fails before a single component exists.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/TypInfo.h"

namespace tamarin {

struct TFormValue {
    enum TKind { String, Integer, Float, Ident, Set, List, Collection, Binary } Kind = Ident;
    int Line = 0;
    std::string Text;                 // String, Ident (and the source text of Integer/Float)
    std::int64_t Int = 0;             // Integer
    bool HexInt = false;              // Integer written with $
    double Float_ = 0;                // Float
    std::vector<std::string> Names;   // Set
    std::vector<TFormValue> Items;    // List
    struct TItem;
    std::vector<TItem> CollectionItems;
    TBytes Bytes;                     // Binary
};

struct TFormProperty {
    int Line = 0;
    std::string Path;  // Name or Sub.Name
    TFormValue Value;
};

struct TFormValue::TItem {
    int Line = 0;
    std::vector<TFormProperty> Properties;
};

struct TFormObject {
    int Line = 0;
    std::string Name;
    std::string ClassName;
    std::vector<TFormProperty> Properties;
    std::vector<TFormObject> Children;
};

// Raises EReadError "Line N: ..." for any malformed input.
TFormObject ParseForm(std::string_view text);

}  // namespace tamarin
