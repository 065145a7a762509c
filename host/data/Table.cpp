/*
 * Presents one table of a SQLite database file as a data set with a current record. Opening
 * connects a driver, reads the table's structure, resolves the sort order and builds a keyset
 * window from these three; moves, bookmarks and key searches then go through the window, while
 * writes go through the driver and afterwards place the window by row identity. FDriver, FInfo,
 * FOrder and FWindow therefore belong together: a new order needs a new window, and closing lets
 * go of the window before the driver. Names and open modes can change only while the table is
 * closed, but the order can change at any time.
 */
#include "host/data/Table.h"

#include <algorithm>

#include "host/core/StrUtils.h"
#include "host/core/Strings.h"
#include "host/data/FieldConvert.h"
#include "host/data/KeysetWindow.h"
#include "host/data/SqliteDriver.h"

namespace tamarin {
namespace {

std::vector<std::string> SplitFieldList(const std::string& list) {
    std::vector<std::string> names;
    std::string part;
    // The added semicolon flushes the last part without a second copy of the code. Blank parts are
    // dropped, so "City; ;Name" gives two names and an empty list gives none.
    for (char c : list + ";") {
        if (c == ';') {
            std::string name = Trim(part);
            if (!name.empty()) names.push_back(name);
            part.clear();
        } else
            part += c;
    }
    return names;
}

// The result points into info.Columns, so it holds only as long as that structure lives unchanged.
// Null means there is no such column.
const TColumnInfo* FindColumn(const TTableInfo& info, const std::string& name) {
    for (const auto& column : info.Columns)
        if (SameText(column.Name, name)) return &column;
    return nullptr;
}

// A key value given by a caller, as the column's field would store it.
TFieldValue KeyValueFor(const TFieldValue& value, TFieldType kind) {
    if (IsNullValue(value)) return value;
    const std::string* text = std::get_if<std::string>(&value);
    switch (kind) {
    case ftInteger:
        return text ? TextToInteger(*text) : ValueToInteger(value);
    case ftBoolean:
        // Numbers are reduced to the stored form of a Boolean, so a key of 5 searches for 1.
        return std::int64_t(text ? TextToBoolean(*text) : ValueToInteger(value) != 0);
    case ftFloat:
        return text ? TextToFloat(*text) : ValueToFloat(value);
    case ftDate:
    case ftTime:
    case ftDateTime:
        return text ? TextToDateTime(*text, kind) : ValueToFloat(value);
    case ftString:
    case ftMemo:
        return ValueToText(value);
    default:
        return value;
    }
}

}  // namespace

TTable::TTable(TComponent* AOwner) : TDataSet(AOwner) {}

TTable::~TTable() {
    // The table must close here, not in the base destructor: once this body ends, virtual calls no
    // longer reach TTable's Internal methods. Errors from closing are swallowed because an
    // exception leaving a destructor ends the program.
    BeginDestroy();
    if (Active()) {
        try {
            Close();
        } catch (...) {
        }
    }
}

void TTable::CheckInactive() const {
    if (Active()) throw EDatabaseError("Cannot perform this operation on an open dataset");
}

void TTable::SetDatabaseName(const std::string& value) {
    // Setting the same name again returns before the check, so it is allowed on an open table. A
    // real change drops the definitions, which described the former table.
    if (value == FDatabaseName) return;
    CheckInactive();
    FDatabaseName = value;
    FieldDefs().Clear();
    FIndexDefs.Clear();
}

void TTable::SetTableName(const std::string& value) {
    if (value == FTableName) return;
    CheckInactive();
    FTableName = value;
    FieldDefs().Clear();
    FIndexDefs.Clear();
}

void TTable::SetExclusive(bool value) {
    if (value == FExclusive) return;
    // The flag is read only while opening, so a change on an open table would have no effect on
    // its lock.
    CheckInactive();
    FExclusive = value;
}

void TTable::SetReadOnly(bool value) {
    if (value == ReadOnly()) return;
    // The open mode of the connection is chosen from this property in OpenDriver and cannot be
    // switched afterwards.
    CheckInactive();
    TDataSet::SetReadOnly(value);
}

void TTable::SetIndexName(const std::string& value) {
    // The new order is applied before the property is stored, so an unknown index throws and
    // leaves the old name in place. While closed or loading the name is just kept, and
    // InternalOpen resolves it. A non-empty name clears IndexFieldNames, as the two exclude each
    // other.
    if (Active() && !Loading()) ApplyOrder(value, "");
    FIndexName = value;
    if (!value.empty()) FIndexFieldNames.clear();
}

void TTable::SetIndexFieldNames(const std::string& value) {
    if (Active() && !Loading()) ApplyOrder("", value);
    FIndexFieldNames = value;
    if (!value.empty()) FIndexName.clear();
}

std::unique_ptr<TDataDriver> TTable::OpenDriver(bool forWriting) const {
    if (FDatabaseName.empty()) throw EDatabaseError("No database name is set for '" + Name() + "'");
    // Write access is asked for only when the caller needs it and ReadOnly is off; reading
    // definitions or table names uses a read-only connection.
    return OpenSqliteDatabase(FDatabaseName,
                              forWriting && !ReadOnly() ? TDriverOpenMode::ReadWrite : TDriverOpenMode::ReadOnly);
}

TTableInfo TTable::ResolveTable(TDataDriver& driver) const {
    if (FTableName.empty()) throw EDatabaseError("No table name is set for '" + Name() + "'");
    auto info = driver.FindTable(FTableName);
    if (!info) throw EDatabaseError("Table '" + FTableName + "' not found in '" + FDatabaseName + "'");
    return std::move(*info);
}

void TTable::FillDefinitions(const TTableInfo& info) {
    TFieldDefs& defs = FieldDefs();
    defs.Clear();
    for (const auto& column : info.Columns) {
        TFieldDef def;
        def.Name = column.Name;
        def.DataType = column.DataType;
        def.Size = column.Size;
        // NOT NULL makes a field required only if the database has no default to fill in. Primary
        // key columns are never marked required here, whatever their declaration says.
        def.Required = column.NotNull && !column.HasDefault && column.PrimaryKeyOrdinal == 0;
        defs.Add(std::move(def));
    }
    FIndexDefs.Clear();
    for (const auto& index : info.Indexes) {
        TIndexDef& def = FIndexDefs.Add();
        def.Name = index.Name;
        if (index.Primary) def.Options.Include(ixPrimary);
        if (index.Unique) def.Options.Include(ixUnique);
        // An index on an expression has no column list to report, so only its definition text is
        // passed on. ResolveOrder refuses to sort by such an index.
        if (index.Expression) {
            def.Options.Include(ixExpression);
            def.Expression = index.Definition;
            continue;
        }
        // Starts false for an index without columns, which would otherwise count as descending. An
        // index on City and Name DESC gives Fields "City;Name" and DescFields "Name", without
        // ixDescending, since City is ascending.
        bool allDescending = !index.Columns.empty();
        for (const auto& column : index.Columns) {
            def.Fields += (def.Fields.empty() ? "" : ";") + column.Name;
            if (column.Descending) def.DescFields += (def.DescFields.empty() ? "" : ";") + column.Name;
            allDescending = allDescending && column.Descending;
        }
        if (allDescending) def.Options.Include(ixDescending);
    }
}

void TTable::UpdateDefinitions() {
    // An open table is described through its own connection; a closed one through a temporary
    // connection that ends with this call.
    if (FDriver) {
        FillDefinitions(ResolveTable(*FDriver));
        return;
    }
    auto driver = OpenDriver(false);
    FillDefinitions(ResolveTable(*driver));
}

void TTable::InternalInitFieldDefs() {
    // Without both names there is nothing to describe yet, so this returns quietly where
    // UpdateDefinitions would throw.
    if (!FDatabaseName.empty() && !FTableName.empty()) UpdateDefinitions();
}

std::vector<TOrderColumn> TTable::ResolveOrder(const TTableInfo& info, const std::string& indexName,
                                               const std::string& indexFieldNames) const {
    std::vector<TOrderColumn> order;
    // An index name takes precedence over a field list. With both empty, the order consists of the
    // identity columns alone, which is the natural order.
    if (!indexName.empty()) {
        auto index = std::find_if(info.Indexes.begin(), info.Indexes.end(),
                                  [&](const TIndexInfo& i) { return SameText(i.Name, indexName); });
        if (index == info.Indexes.end()) throw EDatabaseError("Index '" + indexName + "' not found");
        if (index->Expression)
            throw EDatabaseError("Index '" + indexName + "' is on an expression and cannot order the table");
        for (const auto& column : index->Columns) order.push_back({column.Name, column.Descending});
    } else {
        for (const auto& name : SplitFieldList(indexFieldNames)) {
            const TColumnInfo* column = FindColumn(info, name);
            if (!column) throw EDatabaseError("Field '" + name + "' not found");
            // The table's own spelling is stored, not the caller's, because ResolveOrder,
            // KeyColumns and FindNearest later compare order columns with a plain ==.
            order.push_back({column->Name, false});
        }
    }
    // The identity columns are added as tie-breakers so that rows with equal sort values still
    // have a fixed place. With identity Id, the field list "City" becomes City, Id; a column
    // already in the order is not added twice.
    for (const auto& id : info.Identity)
        if (std::none_of(order.begin(), order.end(), [&](const TOrderColumn& c) { return c.Name == id; }))
            order.push_back({id, false});
    return order;
}

void TTable::ApplyOrder(const std::string& indexName, const std::string& indexFieldNames) {
    // Resolved into a local first, so a wrong name throws before the current order or window is
    // touched.
    std::vector<TOrderColumn> order = ResolveOrder(FInfo, indexName, indexFieldNames);
    CheckBrowseMode();
    // Read while the old window still stands, since it is replaced below. The new window then
    // looks up the same row in the new order and falls back to the first row if there was none or
    // it is gone.
    TFieldValues identity = FWindow->CurrentIdentity();
    FOrder = std::move(order);
    FWindow = std::make_unique<TKeysetWindow>(*FDriver, FInfo, FOrder);
    Reposition([&](bool&) { return (!identity.empty() && FWindow->GotoIdentity(identity)) || FWindow->First(); });
}

std::string TTable::IndexFields() const {
    std::string fields;
    for (const auto& column : KeyColumns()) fields += (fields.empty() ? "" : ";") + column;
    return fields;
}

// The columns a key search matches: the order's own columns, or in the
// natural order the primary key where the rows are in its order.
std::vector<std::string> TTable::KeyColumns() const {
    // Identity columns are left out because ResolveOrder may have added them as mere tie-breakers:
    // an order of City, Id with identity Id is searched by City alone.
    std::vector<std::string> columns;
    for (const auto& column : FOrder)
        if (std::find(FInfo.Identity.begin(), FInfo.Identity.end(), column.Name) == FInfo.Identity.end())
            columns.push_back(column.Name);
    if (!columns.empty()) return columns;
    std::vector<const TColumnInfo*> primary;
    for (const auto& column : FInfo.Columns)
        if (column.PrimaryKeyOrdinal > 0) primary.push_back(&column);
    // FInfo.Columns need not list the key in key order, so the columns are sorted by their place
    // in the primary key.
    std::sort(primary.begin(), primary.end(),
              [](auto* a, auto* b) { return a->PrimaryKeyOrdinal < b->PrimaryKeyOrdinal; });
    // In SQLite a single INTEGER primary key is the rowid itself, so rows in rowid order are also
    // in key order. With a TEXT primary key on a rowid table they are not; the list then stays
    // empty and KeyFromValues reports that no index is set.
    bool rowIdAlias = primary.size() == 1 && !FInfo.RowIdName.empty() && SameText(primary[0]->DeclaredType, "INTEGER");
    if (FInfo.RowIdName.empty() || rowIdAlias)
        for (auto* column : primary) columns.push_back(column->Name);
    return columns;
}

TFieldValues TTable::KeyFromValues(const std::vector<TFieldValue>& keyValues,
                                   const std::vector<std::string>& columns) const {
    if (columns.empty()) throw EDatabaseError("No index is set for a key search on '" + FTableName + "'");
    // Fewer values than columns are fine and match the leading columns only; more have nothing to
    // be compared with. Values pair with columns by position and are converted to each column's
    // kind.
    if (keyValues.size() > columns.size())
        throw EDatabaseError("Too many key values for the index of '" + FTableName + "'");
    TFieldValues key;
    for (std::size_t i = 0; i < keyValues.size(); ++i)
        key.push_back(KeyValueFor(keyValues[i], FindColumn(FInfo, columns[i])->DataType));
    return key;
}

bool TTable::FindKey(const std::vector<TFieldValue>& keyValues) {
    CheckActive();
    CheckBrowseMode();
    std::vector<std::string> columns = KeyColumns();
    TFieldValues key = KeyFromValues(keyValues, columns);
    columns.resize(key.size());
    // The search runs in a window of its own, so when nothing matches the current record stays
    // where it was. Only the identity of the match is carried over to FWindow.
    TKeysetWindow probe(*FDriver, FInfo, FOrder);
    if (!probe.FindMatch(columns, key)) return false;
    TFieldValues identity = probe.CurrentIdentity();
    Reposition([&](bool&) { return FWindow->GotoIdentity(identity) || FWindow->First(); });
    return true;
}

void TTable::FindNearest(const std::vector<TFieldValue>& keyValues) {
    CheckActive();
    CheckBrowseMode();
    std::vector<std::string> columns = KeyColumns();
    TFieldValues key = KeyFromValues(keyValues, columns);
    // The key columns lead the order, so the prefix seeks in it.
    if (FOrder.size() < key.size() || !std::equal(columns.begin(), columns.begin() + std::ptrdiff_t(key.size()),
                                                  FOrder.begin(), [](const std::string& a, const TOrderColumn& b) {
                                                      return a == b.Name && !b.Descending;
                                                  }))
        throw EDatabaseError("The current order of '" + FTableName + "' cannot be searched by key");
    // If Seek finds no row for the key, the last row becomes current and atEnd tells Reposition
    // so.
    Reposition([&](bool& atEnd) {
        if (FWindow->Seek(key)) return true;
        atEnd = true;
        return FWindow->Last();
    });
}

void TTable::StartTransaction() {
    CheckActive();
    FDriver->StartTransaction();
}
void TTable::Commit() {
    CheckActive();
    FDriver->Commit();
}
void TTable::Rollback() {
    CheckActive();
    // A pending edit belongs to the work being undone.
    Cancel();
    FDriver->Rollback();
    // The rows in the window may show work that has just been undone, so they are read again after
    // the rollback.
    Refresh();
}
bool TTable::InTransaction() const { return FDriver && FDriver->InTransaction(); }

void TTable::GetTableNames(TStrings* list) {
    list->Clear();
    // A closed table borrows a temporary connection; own keeps it alive until the names have been
    // read.
    std::unique_ptr<TDataDriver> own;
    TDataDriver* driver = FDriver.get();
    if (!driver) {
        own = OpenDriver(false);
        driver = own.get();
    }
    for (const auto& name : driver->TableNames()) list->Add(name);
}

// ---- the record source

void TTable::InternalOpen() {
    // The work is done on locals, and FDriver is set only once the file, lock, table and order
    // have all succeeded. A failure before that leaves FDriver unset and the local connection is
    // released.
    auto driver = OpenDriver(true);
    if (FExclusive) driver->LockExclusive();
    TTableInfo info = ResolveTable(*driver);
    std::vector<TOrderColumn> order = ResolveOrder(info, FIndexName, FIndexFieldNames);
    FillDefinitions(info);
    FDriver = std::move(driver);
    FInfo = std::move(info);
    FOrder = std::move(order);
    // Built last, because it takes the driver, structure and order from the members just set.
    FWindow = std::make_unique<TKeysetWindow>(*FDriver, FInfo, FOrder);
}

void TTable::InternalClose() {
    // The prepared insert and the window were made from the driver, so they go first. A
    // transaction still open is rolled back, so work not committed before closing is lost; a
    // failing rollback does not stop the close.
    FBulkInsert.reset();
    FWindow.reset();
    if (FDriver && FDriver->InTransaction()) {
        try {
            FDriver->Rollback();
        } catch (...) {
        }
    }
    FDriver.reset();
}

bool TTable::InternalFirst() { return FWindow->First(); }
bool TTable::InternalLast() { return FWindow->Last(); }
bool TTable::InternalNext() { return FWindow->Next(); }
bool TTable::InternalPrior() { return FWindow->Prior(); }
const TFieldValues* TTable::InternalCurrentRecord() const { return FWindow ? FWindow->Current() : nullptr; }

void TTable::InternalPost(bool inserting, const TFieldValues& values, const std::vector<bool>& changed) {
    // Only inserts take the prepared path; edits inside a transaction are written by UpdateRow
    // like any others.
    if (inserting && FDriver->InTransaction()) {
        InsertInTransaction(values, changed);
        return;
    }
    // Only changed columns are named in the statement, so an insert leaves the others to the
    // database and an update does not write back old values.
    std::vector<std::string> columns;
    TFieldValues written;
    for (std::size_t i = 0; i < FInfo.Columns.size() && i < values.size(); ++i)
        if (changed[i]) {
            columns.push_back(FInfo.Columns[i].Name);
            written.push_back(values[i]);
        }
    TFieldValues identity;
    if (inserting) identity = FDriver->InsertRow(FInfo, columns, written);
    else {
        // The driver hands back the row's identity after the update, and the window is placed by
        // that one, as an edit may change key columns. No result means no row was updated.
        auto updated = FDriver->UpdateRow(FInfo, FWindow->CurrentIdentity(), columns, written);
        if (!updated) throw EDatabaseError("Record not found or changed by another user");
        identity = std::move(*updated);
    }
    if (!FWindow->GotoIdentity(identity)) FWindow->First();
}

void TTable::InsertInTransaction(const TFieldValues& values, const std::vector<bool>& changed) {
    const std::size_t count = std::min({FInfo.Columns.size(), values.size(), changed.size()});
    std::vector<bool> columnsWritten(changed.begin(), changed.begin() + std::ptrdiff_t(count));
    // The prepared insert is reused while rows fill the same columns. For Id, Name, City, the
    // pattern true, false, true prepares Id and City; a following row that also sets Name needs a
    // new statement.
    if (!FBulkInsert || columnsWritten != FBulkInsertColumns) {
        std::vector<std::string> columns;
        for (std::size_t i = 0; i < count; ++i)
            if (columnsWritten[i]) columns.push_back(FInfo.Columns[i].Name);
        // Released before preparing the next one, so if PrepareInsert throws, FBulkInsert is empty
        // and the next insert prepares again instead of trusting the old pattern.
        FBulkInsert.reset();
        FBulkInsert = FDriver->PrepareInsert(FInfo, columns);
        FBulkInsertColumns = std::move(columnsWritten);
    }
    TFieldValues written;
    written.reserve(count);
    // Walks the columns in the same order as when preparing, which keeps each value with its
    // column.
    for (std::size_t i = 0; i < count; ++i)
        if (changed[i]) written.push_back(values[i]);
    FWindow->ShowIdentity(FBulkInsert->Insert(written));
}

bool TTable::InternalDelete(bool& movedBack) {
    // A count of 0 means the row was already gone; the window is moved only after a successful
    // delete.
    if (FDriver->DeleteRow(FInfo, FWindow->CurrentIdentity()) == 0)
        throw EDatabaseError("Record not found or changed by another user");
    return FWindow->StepOffDeleted(movedBack);
}

bool TTable::InternalRefresh() {
    TFieldValues identity = FWindow->CurrentIdentity();
    // Tries the same row first, then a neighbour of the vanished row, then the first row. With no
    // current row it goes straight to the first.
    if (!identity.empty() && FWindow->GotoIdentity(identity)) return true;
    bool movedBack = false;
    if (!identity.empty() && FWindow->StepOffDeleted(movedBack)) return true;
    return FWindow->First();
}

// A bookmark holds the row's identity, not a position, so it can still be found after the order
// has changed.
TBookmark TTable::InternalGetBookmark() const { return {FWindow->CurrentIdentity()}; }
bool TTable::InternalGotoBookmark(const TBookmark& bookmark) { return FWindow->GotoIdentity(bookmark.Key); }
bool TTable::InternalBookmarkValid(const TBookmark& bookmark) const { return FWindow->IdentityExists(bookmark.Key); }
std::vector<TFieldValues> TTable::InternalReadAround(std::size_t before, std::size_t after, std::size_t& first) {
    std::vector<TFieldValues> rows;
    // The window returns pointers to its rows; they are copied so the result does not depend on
    // what the window does next.
    for (const TFieldValues* row : FWindow->Around(before, after, first)) rows.push_back(*row);
    return rows;
}
// Asks the database on each call and counts the whole table, not just the rows held by the window.
std::int64_t TTable::InternalRecordCount() const { return FDriver->CountRows(FInfo.Name); }
TFieldValues TTable::InternalNewRecord() const { return TFieldValues(FInfo.Columns.size()); }
bool TTable::InternalCanModify() const { return FDriver != nullptr && !ReadOnly(); }

TAMARIN_REGISTER_CLASS(TTable) {
    published.add("Active", &TTable::Active, &TTable::SetActive).Default(false);
    published.add("DatabaseName", &TTable::DatabaseName, &TTable::SetDatabaseName).Type("TFileName");
    published.add("TableName", &TTable::TableName, &TTable::SetTableName);
    published.add("IndexName", &TTable::IndexName, &TTable::SetIndexName);
    published.add("IndexFieldNames", &TTable::IndexFieldNames, &TTable::SetIndexFieldNames);
    published.add("Exclusive", &TTable::Exclusive, &TTable::SetExclusive).Default(false);
    published.add("ReadOnly", &TTable::ReadOnly, &TTable::SetReadOnly).Default(false);
    // The first entry spells out std::pair because the element type of the list is deduced from
    // it; the bare braces after it must fit that type, so each event needs the same member type as
    // BeforeOpen.
    for (auto [name, member] : {std::pair{"BeforeOpen", &TTable::BeforeOpen}, {"AfterOpen", &TTable::AfterOpen},
                                {"BeforeClose", &TTable::BeforeClose}, {"AfterClose", &TTable::AfterClose},
                                {"BeforeInsert", &TTable::BeforeInsert}, {"AfterInsert", &TTable::AfterInsert},
                                {"BeforeEdit", &TTable::BeforeEdit}, {"AfterEdit", &TTable::AfterEdit},
                                {"BeforePost", &TTable::BeforePost}, {"AfterPost", &TTable::AfterPost},
                                {"BeforeCancel", &TTable::BeforeCancel}, {"AfterCancel", &TTable::AfterCancel},
                                {"BeforeDelete", &TTable::BeforeDelete}, {"AfterDelete", &TTable::AfterDelete},
                                {"BeforeScroll", &TTable::BeforeScroll}, {"AfterScroll", &TTable::AfterScroll},
                                {"BeforeRefresh", &TTable::BeforeRefresh}, {"AfterRefresh", &TTable::AfterRefresh},
                                {"OnNewRecord", &TTable::OnNewRecord}})
        published.event(name, member).Type("TDataSetNotifyEvent");
}

}  // namespace tamarin
