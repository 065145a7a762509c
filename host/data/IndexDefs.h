#pragma once
// TIndexDef and TIndexDefs: the indexes of a table, the primary index
// (named "PRIMARY", for the primary key, also one the engine keeps without
// an index of its own) first, then the others in the order they were made.
// Fields lists the key columns separated by ";"; an index on an expression
// has ixExpression, its statement in Expression and no Fields.
#include <memory>
#include <string>
#include <vector>

#include "host/core/TypInfo.h"

namespace tamarin {

class TStrings;

TAMARIN_ENUM(TIndexOption, ixPrimary, ixUnique, ixDescending, ixCaseInsensitive, ixExpression)
TAMARIN_SET(TIndexOptions, TIndexOption)

// A TObject, so that a list entry can carry the index it stands for.
class TIndexDef : public TObject {
public:
    std::string Name;
    std::string Fields;      // "LAST;FIRST"
    std::string DescFields;  // the key columns ordered downwards, ";"-separated
    std::string Expression;
    TIndexOptions Options;
};

class TTable;

class TIndexDefs {
public:
    int Count() const { return int(FItems.size()); }
    // Raises EListError outside the range.
    TIndexDef& Items(int index) const;
    TIndexDef& operator[](int index) const { return Items(index); }
    // Position of the index named name (ignoring ASCII case), or -1.
    int IndexOf(const std::string& name) const;
    // The first index whose Fields equal fields (ignoring case), or nullptr.
    TIndexDef* FindIndexForFields(const std::string& fields) const;
    void GetItemNames(TStrings* list) const;
    // Reads the table's indexes again from its database (also while the
    // table is closed, once DatabaseName and TableName are set). The
    // definitions read before are freed.
    void Update();

    void Clear() { FItems.clear(); }
    TIndexDef& Add();

    explicit TIndexDefs(TTable* table = nullptr) : FTable(table) {}
    TIndexDefs(const TIndexDefs&) = delete;
    TIndexDefs& operator=(const TIndexDefs&) = delete;

private:
    TTable* FTable;
    std::vector<std::unique_ptr<TIndexDef>> FItems;
};

}  // namespace tamarin
