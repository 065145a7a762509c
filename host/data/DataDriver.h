#pragma once
// The one narrow way from the data layer to a database engine. TDataSet,
// TTable and every data-aware component see only this interface; SQLite is
// one driver (SqliteDriver.h), a database server would be a second one.
//
// Names: every table, column and index name handed to a driver has been
// matched against the driver's own catalogue first (TTable does that), and
// the driver still quotes every name it puts into statement text. Values
// always travel as bound parameters; no text from outside is ever spliced
// into a statement. Failures raise EDatabaseError with the engine's message.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/data/DataTypes.h"

namespace tamarin {

struct TColumnInfo {
    std::string Name;
    std::string DeclaredType;  // as the table was declared ("VARCHAR(30)")
    TFieldType DataType = ftString;
    int Size = 0;              // declared length of a string column, else 0
    bool NotNull = false;
    bool HasDefault = false;
    int PrimaryKeyOrdinal = 0;  // 1-based position in the primary key, 0 outside it
};

struct TIndexColumn {
    std::string Name;  // empty for an expression
    bool Descending = false;
};

struct TIndexInfo {
    std::string Name;
    std::vector<TIndexColumn> Columns;  // in key order
    bool Unique = false;
    bool Primary = false;     // the primary key's index
    bool Expression = false;  // some key part is an expression, not a column
    std::string Definition;   // the statement that made it, where the engine keeps one
};

struct TTableInfo {
    std::string Name;
    std::vector<TColumnInfo> Columns;  // in column order
    std::vector<TIndexInfo> Indexes;   // primary first, then in definition order
    // The columns that identify a row: the row id (one pseudo column,
    // named by RowIdName) or, for a table without one, the primary key.
    std::vector<std::string> Identity;
    std::string RowIdName;  // empty when the table has no row id
};

struct TOrderColumn {
    std::string Name;
    bool Descending = false;
};

// An ordered read of a window of rows next to a key (keyset paging): the
// rows whose order key comes after (or, Backward, before) From, in Order
// (or reverse Order), at most Limit of them. From may be shorter than Order
// (a key prefix) or empty (from the very start or end). NULL sorts before
// every value. Inclusive also takes the rows whose key prefix equals From.
//
// Each row holds Columns, read as values of their fields' kinds, and then
// RawColumns, read as stored. Keys and identities taken from RawColumns go
// back as they came (FromStored), so a row's own key always finds it again,
// whatever form a value was stored in; values given by a caller are turned
// into their stored form first.
struct TKeysetQuery {
    std::string Table;
    std::vector<std::string> Columns;  // selected, in this order
    std::vector<std::string> RawColumns;
    std::vector<TOrderColumn> Order;  // ends in the identity columns, so that it is total
    TFieldValues From;
    bool FromStored = false;
    bool Inclusive = false;
    bool Backward = false;
    int Limit = 32;
};

// Rows whose MatchColumns equal Values (NULL equals NULL), in Order, at
// most Limit; the rows as in TKeysetQuery.
struct TMatchQuery {
    std::string Table;
    std::vector<std::string> Columns;
    std::vector<std::string> RawColumns;
    std::vector<std::string> MatchColumns;
    TFieldValues Values;
    bool ValuesStored = false;
    std::vector<TOrderColumn> Order;
    int Limit = 1;
};

enum class TDriverOpenMode { ReadWrite, ReadOnly };

// An insert of one table's columns prepared once and run for many rows (a
// bulk load). It belongs to the driver that made it and goes before it.
class TPreparedInsert {
public:
    virtual ~TPreparedInsert() = default;
    // Stores a row (the values of the columns it was made for, as fields
    // hold them) and returns its identity as stored, as InsertRow does.
    virtual TFieldValues Insert(const TFieldValues& values) = 0;
};

class TDataDriver {
public:
    virtual ~TDataDriver() = default;

    // ---- catalogue
    virtual std::vector<std::string> TableNames() = 0;
    // The table whose name equals name ignoring ASCII case; nullopt when none.
    virtual std::optional<TTableInfo> FindTable(const std::string& name) = 0;

    // ---- reading
    virtual std::vector<TFieldValues> FetchOrdered(const TKeysetQuery& query) = 0;
    virtual std::vector<TFieldValues> FetchMatching(const TMatchQuery& query) = 0;
    virtual std::int64_t CountRows(const std::string& table) = 0;

    // ---- writing: one row at a time, named by its identity as stored
    // Returns the new row's identity values, as stored.
    virtual TFieldValues InsertRow(const TTableInfo& table, const std::vector<std::string>& columns,
                                   const TFieldValues& values) = 0;
    // Returns the row's identity afterwards (a changed key column may
    // change it); nullopt when the row is gone.
    virtual std::optional<TFieldValues> UpdateRow(const TTableInfo& table, const TFieldValues& identity,
                                                  const std::vector<std::string>& columns,
                                                  const TFieldValues& values) = 0;
    virtual int DeleteRow(const TTableInfo& table, const TFieldValues& identity) = 0;
    // InsertRow of these columns (empty: all defaults), made ready for many rows.
    virtual std::unique_ptr<TPreparedInsert> PrepareInsert(const TTableInfo& table,
                                                           const std::vector<std::string>& columns) = 0;

    // ---- statements of the program's own text, with bound parameters
    // (schema set-up, example data); never text from a user or a file.
    virtual std::vector<TFieldValues> Execute(const std::string& sql, const TFieldValues& params = {}) = 0;

    // ---- transactions (not nested)
    virtual void StartTransaction() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    virtual bool InTransaction() const = 0;

    // Takes and keeps the lock that shuts every other connection out of the
    // database; raises EDatabaseError when another one holds it.
    virtual void LockExclusive() = 0;
};

}  // namespace tamarin
