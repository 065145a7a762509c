/*
 * Serves the TDataDriver calls from a SQLite file by building SQL text, binding the values and
 * collecting the rows. Names are quoted into the text and row values are bound as parameters, so
 * the same texts recur and TSqliteConnection can reuse the statements it keeps by text. Describe
 * reads a table's columns, identity and indexes from SQLite's catalogue, and Cached keeps the
 * result until Execute clears it. Table columns are converted by their declared kind while raw
 * columns come back as stored, so a key taken from one row can start the next query unchanged.
 */
#include "host/data/SqliteDriver.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "host/core/Exceptions.h"
#include "host/core/StrUtils.h"
#include "host/data/SqliteValues.h"

namespace tamarin {
namespace {

// Names cannot be bound as parameters, so they go into the text as quoted identifiers. A quote
// inside is doubled: a"b becomes "a""b".
std::string QuoteName(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + QuoteName(n);
    return out;
}

// Leaves out the comma when one of the lists is empty. The raw columns come last, past the end of
// the kinds the callers pass to Run, which is why they are returned as stored.
std::string SelectList(const std::vector<std::string>& columns, const std::vector<std::string>& raw) {
    if (raw.empty()) return JoinNames(columns);
    if (columns.empty()) return JoinNames(raw);
    return JoinNames(columns) + ", " + JoinNames(raw);
}

// Statements prepared once per text and reset after each use.
class TSqliteConnection {
public:
    TSqliteConnection(const std::string& path, int flags) {
        int rc = sqlite3_open_v2(path.c_str(), &FDb, flags, nullptr);
        if (rc != SQLITE_OK) {
            // SQLite usually gives a handle even when opening fails, and the message must be read
            // from it before it is closed. Without a handle only the result code can be put into
            // words.
            std::string message = FDb ? sqlite3_errmsg(FDb) : sqlite3_errstr(rc);
            // The destructor does not run for an object whose constructor throws, so the handle is
            // closed here; closing a null one does nothing.
            sqlite3_close_v2(FDb);
            FDb = nullptr;
            throw EDatabaseError("Cannot open database '" + path + "': " + message);
        }
        sqlite3_extended_result_codes(FDb, 1);
    }
    ~TSqliteConnection() {
        // Statements belong to the connection and are finalized before it is closed.
        for (auto& [text, stmt] : FStatements) sqlite3_finalize(stmt);
        sqlite3_close_v2(FDb);
    }
    TSqliteConnection(const TSqliteConnection&) = delete;
    TSqliteConnection& operator=(const TSqliteConnection&) = delete;

    sqlite3* Db() const { return FDb; }

    // Reads the connection's latest error, so it has to be called before anything else uses the
    // connection. The message is built before the throw unwinds, thus before a reset guard runs.
    [[noreturn]] void Fail(const std::string& what) const { throw EDatabaseError(what + ": " + sqlite3_errmsg(FDb)); }

    // Runs sql with params; each row goes to onRow as values converted by
    // the kinds given per column (ftUnknown: as stored).
    template <class OnRow>
    void Run(const std::string& sql, const TFieldValues& params, const std::vector<TFieldType>& kinds, OnRow&& onRow) {
        // The statement is shared through the cache. onRow must therefore not run SQL on this
        // connection: the same text would disturb the statement being stepped, and another could
        // empty the cache and finalize it.
        sqlite3_stmt* stmt = Prepare(sql);
        // Runs on each way out, also when onRow stops early or something throws. A cached
        // statement left unreset would keep its read open, and old bindings would stay for the
        // next use.
        struct TReset {
            sqlite3_stmt* s;
            ~TReset() {
                sqlite3_reset(s);
                sqlite3_clear_bindings(s);
            }
        } reset{stmt};
        // SQLite numbers parameters from 1, columns from 0.
        for (std::size_t i = 0; i < params.size(); ++i) BindValue(stmt, int(i + 1), params[i]);
        for (;;) {
            int rc = sqlite3_step(stmt);
            if (rc == SQLITE_DONE) break;
            if (rc != SQLITE_ROW) Fail("Database error");
            int n = sqlite3_column_count(stmt);
            TFieldValues row(static_cast<std::size_t>(n));
            for (int c = 0; c < n; ++c)
                row[std::size_t(c)] = ColumnValue(stmt, c, std::size_t(c) < kinds.size() ? kinds[std::size_t(c)] : ftUnknown);
            if (!onRow(std::move(row))) break;
        }
    }
    // Collects the whole result before returning, so the statement is already reset when the
    // caller walks the rows and may run further queries.
    std::vector<TFieldValues> Rows(const std::string& sql, const TFieldValues& params,
                                   const std::vector<TFieldType>& kinds = {}) {
        std::vector<TFieldValues> rows;
        Run(sql, params, kinds, [&](TFieldValues row) {
            rows.push_back(std::move(row));
            return true;
        });
        return rows;
    }
    void Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(FDb, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            // The message is allocated by SQLite: it is copied first, then freed, then thrown.
            std::string message = error ? error : "unknown error";
            sqlite3_free(error);
            throw EDatabaseError("Database error: " + message);
        }
    }
    void DropStatements() {
        for (auto& [text, stmt] : FStatements) sqlite3_finalize(stmt);
        FStatements.clear();
    }

private:
    sqlite3_stmt* Prepare(const std::string& sql) {
        auto found = FStatements.find(sql);
        if (found != FStatements.end()) return found->second;
        sqlite3_stmt* stmt = nullptr;
        // Prepared before the cache is looked over. The new statement is not in the map yet, so
        // DropStatements below cannot finalize it.
        if (sqlite3_prepare_v2(FDb, sql.c_str(), int(sql.size()), &stmt, nullptr) != SQLITE_OK) Fail("Database error");
        // Keyset statements vary little; a runaway cache is cut back whole.
        if (FStatements.size() > 256) DropStatements();
        FStatements.emplace(sql, stmt);
        return stmt;
    }

    sqlite3* FDb = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> FStatements;
};

// One statement of its own, finalized with the object (before the driver
// closes the connection: see TPreparedInsert). A table with a row id gets
// the new row's from the connection, which costs less than a RETURNING
// clause; one without says its primary key through RETURNING.
class TSqlitePreparedInsert final : public TPreparedInsert {
public:
    TSqlitePreparedInsert(TSqliteConnection& connection, const std::string& sql, std::vector<TFieldType> kinds,
                          bool returnsIdentity)
        : FConnection(connection), FKinds(std::move(kinds)), FReturnsIdentity(returnsIdentity) {
        // Kept outside the connection's cache, so cutting the cache back does not touch it; the
        // flag tells SQLite that the statement will be used for long. When preparing fails, FStmt
        // stays null and there is nothing to finalize.
        if (sqlite3_prepare_v3(FConnection.Db(), sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &FStmt,
                               nullptr) != SQLITE_OK)
            FConnection.Fail("Database error");
    }
    ~TSqlitePreparedInsert() override { sqlite3_finalize(FStmt); }
    TSqlitePreparedInsert(const TSqlitePreparedInsert&) = delete;
    TSqlitePreparedInsert& operator=(const TSqlitePreparedInsert&) = delete;

    TFieldValues Insert(const TFieldValues& values) override {
        struct TReset {
            sqlite3_stmt* s;
            ~TReset() {
                sqlite3_reset(s);
                sqlite3_clear_bindings(s);
            }
        } reset{FStmt};
        // A parameter without a value would be stored as NULL with no error, so the count has to
        // match the columns the statement was prepared for.
        if (values.size() != FKinds.size()) throw EDatabaseError("Database error: wrong number of values");
        for (std::size_t i = 0; i < values.size(); ++i) BindValue(FStmt, int(i + 1), ToStorage(values[i], FKinds[i]));
        if (!FReturnsIdentity) {
            if (sqlite3_step(FStmt) != SQLITE_DONE) FConnection.Fail("Database error");
            // Read right after the step, before another insert on the connection can change it.
            return {std::int64_t(sqlite3_last_insert_rowid(FConnection.Db()))};
        }
        if (sqlite3_step(FStmt) != SQLITE_ROW) FConnection.Fail("Database error");
        TFieldValues identity(std::size_t(sqlite3_column_count(FStmt)));
        for (std::size_t c = 0; c < identity.size(); ++c) identity[c] = ColumnValue(FStmt, int(c), ftUnknown);
        // RETURNING gives one row, then the statement is stepped to its end, so that a failure
        // there is raised and not lost in the reset.
        if (sqlite3_step(FStmt) != SQLITE_DONE) FConnection.Fail("Database error");
        return identity;
    }

private:
    TSqliteConnection& FConnection;
    std::vector<TFieldType> FKinds;
    bool FReturnsIdentity;
    sqlite3_stmt* FStmt = nullptr;
};

class TSqliteDriver final : public TDataDriver {
public:
    TSqliteDriver(const std::string& path, int flags) : FConnection(path, flags) {}

    // Views are left out, and so are SQLite's own tables. The underscore is escaped because LIKE
    // takes a bare one for any single character, which would also hide a table named "sqlitex".
    std::vector<std::string> TableNames() override {
        std::vector<std::string> names;
        for (auto& row : FConnection.Rows(
                 "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                 "ORDER BY rowid",
                 {}))
            names.push_back(std::get<std::string>(row[0]));
        return names;
    }

    // Ignores ASCII case, but describes the table under the spelling the database has. It asks the
    // database each time; Cached is the way to a kept description.
    std::optional<TTableInfo> FindTable(const std::string& name) override {
        for (const auto& tableName : TableNames())
            if (SameText(tableName, name)) return Describe(tableName);
        return std::nullopt;
    }

    // Returns up to Limit rows in the given order, from the start or from a key. Backward turns
    // each column's direction round, so the rows come nearest to the key first and the caller has
    // to reverse them.
    std::vector<TFieldValues> FetchOrdered(const TKeysetQuery& q) override {
        const TTableInfo& info = Cached(q.Table);
        std::vector<TFieldType> kinds = KindsOf(info, q.Columns);
        std::string head = "SELECT " + SelectList(q.Columns, q.RawColumns) + " FROM " + QuoteName(info.Name);
        std::string order = " ORDER BY ";
        for (std::size_t i = 0; i < q.Order.size(); ++i)
            order += (i ? ", " : "") + QuoteName(q.Order[i].Name) +
                     ((q.Order[i].Descending != q.Backward) ? " DESC" : " ASC");
        std::vector<TFieldValues> rows;
        auto runSegment = [&](const std::string& where, const TFieldValues& params) {
            // The segments share one limit. If the limit is 64 and the first segment gave 10 rows,
            // the next asks for 54; once it is reached, the remaining segments run no query.
            if (int(rows.size()) >= q.Limit) return;
            TFieldValues bound = params;
            // LIMIT is the last placeholder in the text, so its value goes after those of the
            // condition.
            bound.emplace_back(std::int64_t(q.Limit - int(rows.size())));
            FConnection.Run(head + (where.empty() ? "" : " WHERE " + where) + order + " LIMIT ?", bound, kinds,
                            [&](TFieldValues row) {
                                rows.push_back(std::move(row));
                                return true;
                            });
        };
        if (q.From.empty()) {
            runSegment("", {});
            return rows;
        }
        // The rows past the key, as segments that each seek on an index:
        // the rows equal on the first i key columns and past the key on
        // column i+1, deepest first, so that the segments follow each other
        // in the order.
        std::size_t k = std::min(q.From.size(), q.Order.size());
        TFieldValues from(q.From.begin(), q.From.begin() + std::ptrdiff_t(k));
        // A key read from a row's raw columns is in stored form already; only values given by a
        // caller are converted.
        if (!q.FromStored)
            for (std::size_t i = 0; i < k; ++i) from[i] = ToStorage(from[i], KindOf(info, q.Order[i].Name));
        // Compares with IS, not =, because a key column may be NULL and NULL = NULL does not hold
        // in SQL. The parameters are added in the order of their placeholders.
        auto equalPrefix = [&](std::size_t count, std::string& where, TFieldValues& params) {
            for (std::size_t j = 0; j < count; ++j) {
                where += (where.empty() ? "" : " AND ") + QuoteName(q.Order[j].Name) + " IS ?";
                params.push_back(from[j]);
            }
        };
        // The rows equal to the whole key precede those past it, so their segment comes first.
        if (q.Inclusive) {
            std::string where;
            TFieldValues params;
            equalPrefix(k, where, params);
            runSegment(where, params);
        }
        // For the order LAST, rowid and the key Smith, 7, going forward, i = 1 gives LAST IS
        // 'Smith' AND rowid > 7, then i = 0 gives LAST > 'Smith'. Running i upwards would return
        // the later names before the remaining Smiths.
        for (std::size_t i = k; i-- > 0;) {
            // True when values grow along the walk: an ascending column read forward or a
            // descending one read backward.
            bool up = q.Order[i].Descending == q.Backward;
            const std::string column = QuoteName(q.Order[i].Name);
            std::vector<std::pair<std::string, bool>> ranges;  // condition, binds the key value
            // SQLite sorts NULL below each other value. Going up from NULL, all rows with a value
            // follow; going up from a value, no NULL can come.
            if (up) ranges.push_back(IsNullValue(from[i]) ? std::pair{column + " IS NOT NULL", false}
                                                          : std::pair{column + " > ?", true});
            else if (!IsNullValue(from[i])) {
                // Going down, the smaller values come first and the NULLs last, as two segments in
                // that order. Going down from NULL leaves ranges empty, since nothing sorts lower.
                ranges.push_back({column + " < ?", true});
                ranges.push_back({column + " IS NULL", false});
            }
            for (const auto& [condition, binds] : ranges) {
                std::string where;
                TFieldValues params;
                equalPrefix(i, where, params);
                where += (where.empty() ? "" : " AND ") + condition;
                if (binds) params.push_back(from[i]);
                runSegment(where, params);
            }
        }
        return rows;
    }

    // Pairs columns with values up to the shorter list; with no pair there is no WHERE and the
    // rows come from the whole table. IS lets a NULL value find rows where the column is NULL.
    std::vector<TFieldValues> FetchMatching(const TMatchQuery& q) override {
        const TTableInfo& info = Cached(q.Table);
        std::string sql = "SELECT " + SelectList(q.Columns, q.RawColumns) + " FROM " + QuoteName(info.Name);
        TFieldValues params;
        for (std::size_t i = 0; i < q.MatchColumns.size() && i < q.Values.size(); ++i) {
            sql += (i ? " AND " : " WHERE ") + QuoteName(q.MatchColumns[i]) + " IS ?";
            params.push_back(q.ValuesStored ? q.Values[i] : ToStorage(q.Values[i], KindOf(info, q.MatchColumns[i])));
        }
        if (!q.Order.empty()) {
            sql += " ORDER BY ";
            for (std::size_t i = 0; i < q.Order.size(); ++i)
                sql += (i ? ", " : "") + QuoteName(q.Order[i].Name) + (q.Order[i].Descending ? " DESC" : " ASC");
        }
        sql += " LIMIT ?";
        params.emplace_back(std::int64_t(q.Limit));
        return FConnection.Rows(sql, params, KindsOf(info, q.Columns));
    }

    std::int64_t CountRows(const std::string& table) override {
        // count(*) gives one row even for an empty table, so the access below finds its value.
        // SQLite has to walk the table or an index for it, so the cost grows with the number of
        // rows.
        auto rows = FConnection.Rows("SELECT count(*) FROM " + QuoteName(Cached(table).Name), {});
        return std::get<std::int64_t>(rows.at(0).at(0));
    }

    TFieldValues InsertRow(const TTableInfo& table, const std::vector<std::string>& columns,
                           const TFieldValues& values) override {
        auto rows = FConnection.Rows(InsertText(table, columns, table.Identity), StorageValues(table, columns, values));
        // A trigger can make SQLite skip the insert without an error, and then RETURNING gives no
        // row.
        if (rows.empty()) throw EDatabaseError("Database error: the new record was not stored");
        return rows[0];
    }

    std::unique_ptr<TPreparedInsert> PrepareInsert(const TTableInfo& table,
                                                   const std::vector<std::string>& columns) override {
        // With a row id the text has no RETURNING and the new identity is asked from the
        // connection; otherwise the primary key columns are returned. The last argument must agree
        // with the text, as it decides how Insert steps the statement.
        const bool byRowId = !table.RowIdName.empty();
        std::string sql = InsertText(table, columns, byRowId ? std::vector<std::string>{} : table.Identity);
        return std::make_unique<TSqlitePreparedInsert>(FConnection, sql, KindsOf(table, columns), !byRowId);
    }

    std::optional<TFieldValues> UpdateRow(const TTableInfo& table, const TFieldValues& identity,
                                          const std::vector<std::string>& columns, const TFieldValues& values) override {
        TFieldValues params;
        std::string sql = "UPDATE " + QuoteName(table.Name) + " SET ";
        if (columns.empty()) {
            // Nothing to change: still say whether the row is there.
            sql += QuoteName(table.Identity[0]) + " = " + QuoteName(table.Identity[0]);
        } else {
            for (std::size_t i = 0; i < columns.size(); ++i) sql += (i ? ", " : "") + QuoteName(columns[i]) + " = ?";
            params = StorageValues(table, columns, values);
        }
        // IdentityWhere appends to params, so it has to follow the SET values, whose placeholders
        // come first. RETURNING gives the identity after the update, which differs from the one
        // passed in when a key column was changed.
        sql += IdentityWhere(table, identity, params) + " RETURNING " + JoinNames(table.Identity);
        auto rows = FConnection.Rows(sql, params);
        if (rows.empty()) return std::nullopt;
        return rows[0];
    }

    int DeleteRow(const TTableInfo& table, const TFieldValues& identity) override {
        TFieldValues params;
        std::string sql = "DELETE FROM " + QuoteName(table.Name) + IdentityWhere(table, identity, params);
        FConnection.Rows(sql, params);
        // Counts the rows of the statement just run, so no other statement may come between. It is
        // 0 when the row was already gone.
        return sqlite3_changes(FConnection.Db());
    }

    std::vector<TFieldValues> Execute(const std::string& sql, const TFieldValues& params) override {
        // The rows are complete before the descriptions are dropped. A reference obtained from
        // Cached must not be kept across this call.
        auto rows = FConnection.Rows(sql, params);
        // A statement may have changed the schema; read it anew.
        FTables.clear();
        return rows;
    }

    void StartTransaction() override {
        if (InTransaction()) throw EDatabaseError("A transaction is already active");
        // A plain BEGIN takes no lock yet; SQLite takes one at the first read or write.
        FConnection.Exec("BEGIN");
    }
    void Commit() override {
        if (!InTransaction()) throw EDatabaseError("No transaction is active");
        FConnection.Exec("COMMIT");
    }
    void Rollback() override {
        if (!InTransaction()) throw EDatabaseError("No transaction is active");
        FConnection.Exec("ROLLBACK");
    }
    // Asks SQLite and keeps no flag of its own, because some errors make SQLite roll a transaction
    // back by itself. Autocommit is off just while a transaction is open.
    bool InTransaction() const override { return sqlite3_get_autocommit(FConnection.Db()) == 0; }

    void LockExclusive() override {
        // Must be called outside a transaction, since the BEGIN that follows cannot be nested. It
        // raises when another connection holds the database. In this locking mode the COMMIT ends
        // the transaction but does not give up the file lock.
        FConnection.Exec("PRAGMA locking_mode = EXCLUSIVE");
        // The lock is taken by the first write and kept from then on.
        FConnection.Exec("BEGIN EXCLUSIVE");
        FConnection.Exec("COMMIT");
    }

private:
    // Keyed by the name as the caller writes it, so two spellings of one table make two entries.
    // Adding to a std::map leaves references to other entries valid, and a table that is not found
    // is not remembered.
    const TTableInfo& Cached(const std::string& table) {
        auto found = FTables.find(table);
        if (found != FTables.end()) return found->second;
        auto info = FindTable(table);
        if (!info) throw EDatabaseError("Table '" + table + "' not found");
        return FTables.emplace(table, std::move(*info)).first->second;
    }

    // Compares names exactly, unlike FindTable, so columns must be spelled as in the description.
    // The row id is not among the columns and is taken as an integer; an unknown name gives
    // ftUnknown, not an error.
    static TFieldType KindOf(const TTableInfo& info, const std::string& column) {
        for (const auto& c : info.Columns)
            if (c.Name == column) return c.DataType;
        return column == info.RowIdName ? ftInteger : ftUnknown;
    }
    static std::vector<TFieldType> KindsOf(const TTableInfo& info, const std::vector<std::string>& columns) {
        std::vector<TFieldType> kinds;
        for (const auto& c : columns) kinds.push_back(KindOf(info, c));
        return kinds;
    }
    static TFieldValues StorageValues(const TTableInfo& info, const std::vector<std::string>& columns,
                                      const TFieldValues& values) {
        TFieldValues out;
        // Too few values raise an exception through at(); values beyond the columns are ignored.
        for (std::size_t i = 0; i < columns.size(); ++i) out.push_back(ToStorage(values.at(i), KindOf(info, columns[i])));
        return out;
    }
    static std::string InsertText(const TTableInfo& table, const std::vector<std::string>& columns,
                                  const std::vector<std::string>& returning) {
        std::string sql = "INSERT INTO " + QuoteName(table.Name);
        // An empty column list is not valid SQL, so a row made of defaults alone has its own form.
        // Otherwise A and B give INSERT INTO "T" ("A", "B") VALUES (?, ?).
        if (columns.empty()) sql += " DEFAULT VALUES";
        else {
            sql += " (" + JoinNames(columns) + ") VALUES (";
            for (std::size_t i = 0; i < columns.size(); ++i) sql += i ? ", ?" : "?";
            sql += ")";
        }
        return returning.empty() ? sql : sql + " RETURNING " + JoinNames(returning);
    }
    static std::string IdentityWhere(const TTableInfo& table, const TFieldValues& identity, TFieldValues& params) {
        // A short identity would match more than one row, and an empty one would leave out the
        // WHERE and reach the whole table.
        if (identity.size() != table.Identity.size()) throw EDatabaseError("Record not found");
        std::string where;
        for (std::size_t i = 0; i < identity.size(); ++i) {
            where += (i ? " AND " : " WHERE ") + QuoteName(table.Identity[i]) + " IS ?";
            params.push_back(identity[i]);
        }
        return where;
    }

    // Builds the description in steps that depend on each other: the columns, the row id name
    // (which must not clash with a column), the identity, then the indexes with the primary one in
    // front.
    TTableInfo Describe(const std::string& name) {
        TTableInfo info;
        info.Name = name;
        for (auto& row : FConnection.Rows("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?)",
                                          {name})) {
            TColumnInfo c;
            c.Name = std::get<std::string>(row[0]);
            c.DeclaredType = IsNullValue(row[1]) ? "" : std::get<std::string>(row[1]);
            SqliteColumnKind(c.DeclaredType, c.DataType, c.Size);
            c.NotNull = std::get<std::int64_t>(row[2]) != 0;
            c.HasDefault = !IsNullValue(row[3]);
            // 0 for a column outside the primary key, otherwise its position in the key counted
            // from 1.
            c.PrimaryKeyOrdinal = int(std::get<std::int64_t>(row[4]));
            info.Columns.push_back(std::move(c));
        }
        auto hasColumn = [&](const std::string& n) {
            for (const auto& c : info.Columns)
                if (SameText(c.Name, n)) return true;
            return false;
        };
        auto withoutRowId =
            FConnection.Rows("SELECT 1 FROM pragma_table_list WHERE schema = 'main' AND name = ? AND wr = 1", {name});
        if (withoutRowId.empty()) {
            // These three names all reach the row id, but a real column of the same name hides it.
            // The first free one is used; if all are taken, RowIdName stays empty and the primary
            // key has to serve as identity.
            for (const char* candidate : {"rowid", "_rowid_", "oid"})
                if (!hasColumn(candidate)) {
                    info.RowIdName = candidate;
                    break;
                }
        }
        std::vector<std::pair<int, std::string>> primary;
        for (const auto& c : info.Columns)
            if (c.PrimaryKeyOrdinal > 0) primary.emplace_back(c.PrimaryKeyOrdinal, c.Name);
        // The columns were read in table order, the key has its own. For columns A, B and PRIMARY
        // KEY (B, A) the ordinals are 2 and 1, and sorting gives B, A.
        std::sort(primary.begin(), primary.end());
        // The row id is preferred even where a primary key exists, so the identity is then a
        // single integer.
        if (!info.RowIdName.empty()) info.Identity = {info.RowIdName};
        else
            for (const auto& [ordinal, column] : primary) info.Identity.push_back(column);
        if (info.Identity.empty()) throw EDatabaseError("Table '" + name + "' has no row id and no primary key");

        // Primary first (an INTEGER PRIMARY KEY has no index of its own),
        // then the others in the order they were made.
        bool primaryListed = false;
        std::vector<TIndexInfo> others;
        for (auto& row : FConnection.Rows(
                 "SELECT l.name, l.\"unique\", l.origin, s.sql FROM pragma_index_list(?) AS l "
                 "LEFT JOIN sqlite_schema AS s ON s.type = 'index' AND s.name = l.name "
                 "ORDER BY coalesce(s.rowid, 0), l.seq DESC",
                 {name})) {
            TIndexInfo index;
            index.Name = std::get<std::string>(row[0]);
            index.Unique = std::get<std::int64_t>(row[1]) != 0;
            index.Primary = std::get<std::string>(row[2]) == "pk";
            // An index that SQLite made for a constraint has no statement, so its definition is
            // left empty.
            index.Definition = IsNullValue(row[3]) ? "" : std::get<std::string>(row[3]);
            for (auto& part : FConnection.Rows("SELECT cid, name, \"desc\" FROM pragma_index_xinfo(?) WHERE key = 1 "
                                               "ORDER BY seqno",
                                               {index.Name})) {
                TIndexColumn column;
                // -2 marks an expression. It has no column name, but its entry is still added with
                // an empty name, so that the positions in the key stay right. The key = 1 filter
                // leaves out the columns SQLite appends to find the row.
                if (std::get<std::int64_t>(part[0]) == -2) index.Expression = true;
                else if (!IsNullValue(part[1])) column.Name = std::get<std::string>(part[1]);
                column.Descending = std::get<std::int64_t>(part[2]) != 0;
                index.Columns.push_back(std::move(column));
            }
            if (index.Primary) {
                // Renamed only now, because the query for the columns above needs the name the
                // index has in the database.
                index.Name = "PRIMARY";
                primaryListed = true;
                info.Indexes.insert(info.Indexes.begin(), std::move(index));
            } else
                others.push_back(std::move(index));
        }
        // Reached when the primary key is the row id itself: SQLite keeps no index for it, so an
        // entry is made from the sorted key columns, ascending.
        if (!primaryListed && !primary.empty()) {
            TIndexInfo index;
            index.Name = "PRIMARY";
            index.Unique = index.Primary = true;
            for (const auto& [ordinal, column] : primary) index.Columns.push_back({column, false});
            info.Indexes.insert(info.Indexes.begin(), std::move(index));
        }
        for (auto& index : others) info.Indexes.push_back(std::move(index));
        return info;
    }

    TSqliteConnection FConnection;
    std::map<std::string, TTableInfo> FTables;
};

}  // namespace

std::unique_ptr<TDataDriver> OpenSqliteDatabase(const std::string& path, TDriverOpenMode mode) {
    // Without the create flag a missing file is an error and no empty database appears. NOMUTEX
    // turns off SQLite's locking of the connection, so two threads must not use one driver at the
    // same time.
    int flags = (mode == TDriverOpenMode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                SQLITE_OPEN_NOMUTEX;
    return std::make_unique<TSqliteDriver>(path, flags);
}

std::unique_ptr<TDataDriver> CreateSqliteDatabase(const std::string& path) {
    // The create flag makes the file if it is missing; an existing database is opened with its
    // contents kept.
    return std::make_unique<TSqliteDriver>(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
}

}  // namespace tamarin
