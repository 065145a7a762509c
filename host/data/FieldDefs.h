#pragma once
// TFieldDef and TFieldDefs: the columns of a dataset as the database
// describes them, in column order.
#include <string>
#include <vector>

#include "host/data/DataTypes.h"

namespace tamarin {

class TStrings;

struct TFieldDef {
    std::string Name;
    TFieldType DataType = ftUnknown;
    int Size = 0;
    bool Required = false;  // NOT NULL without a default
    int FieldNo = 0;        // 1-based column position
};

class TFieldDefs {
public:
    int Count() const { return int(FItems.size()); }
    // Raises EListError outside the range.
    const TFieldDef& Items(int index) const;
    const TFieldDef& operator[](int index) const { return Items(index); }
    // Position of the definition named name (ignoring ASCII case), or -1.
    int IndexOf(const std::string& name) const;
    // Raises EDatabaseError "Field 'X' not found" for an unknown name.
    const TFieldDef& Find(const std::string& name) const;
    void GetItemNames(TStrings* list) const;

    void Clear() { FItems.clear(); }
    void Add(TFieldDef def);
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<TFieldDef> FItems;
};

}  // namespace tamarin
