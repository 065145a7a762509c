#pragma once
// TTable: one table of a database file, in the order of an index.
//
// DatabaseName names an SQLite file (it must exist; a relative name is taken
// from the current directory when the table opens). TableName, IndexName and
// every name in IndexFieldNames are matched against the database's own
// catalogue, ignoring ASCII case, when the table opens or the order changes:
// an unknown name raises EDatabaseError naming it, and no name is ever put
// into SQL text unquoted or unchecked.
//
// Order. IndexFieldNames ("LAST;FIRST") orders by those columns, IndexName
// by that index's columns and directions (an index on an expression cannot
// order the table); setting one clears the other, and both empty is the
// natural (row id) order. The row identity ends every order, so it is total.
// Changing the order keeps the current record.
//
// Navigation reads a window of rows with ordered queries from the current
// key (keyset paging); a step never costs time that grows with the table.
//
// FindKey and FindNearest search on the current order's leading columns
// (the primary key when no order is set); key values are converted as the
// fields convert them (so a bad text raises EConvertError). FindKey moves
// to the first exact match and returns True, or returns False and stays;
// FindNearest moves to the first record whose key is not less than the
// values, or to the last record (EOF True) when none is; it needs an order
// whose key columns lead it upwards (EDatabaseError otherwise).
//
// ReadOnly opens the file read-only. Exclusive locks the whole database file
// for this table's connection while it is open (SQLite locks files, not
// tables); opening fails when another connection uses the file.
//
// Bulk writes: StartTransaction/Commit/Rollback, or a TDataBatch. Rollback
// cancels a pending edit and reads the records anew; closing the table rolls
// back a transaction left open. Inside a transaction a posted new record is
// stored by an insert statement kept for the next one, and the new current
// record is read only when something looks at it, so a bulk load costs one
// insert per record.
#include <memory>
#include <string>
#include <vector>

#include "host/data/DataDriver.h"
#include "host/data/DataSet.h"
#include "host/data/IndexDefs.h"

namespace tamarin {

class TKeysetWindow;

class TTable : public TDataSet {
    TAMARIN_CLASS(TTable, TDataSet)
public:
    explicit TTable(TComponent* AOwner);
    ~TTable() override;

    // The next four raise EDatabaseError "Cannot perform this operation on
    // an open dataset" while open, except IndexName/IndexFieldNames.
    const std::string& DatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const std::string& value);
    const std::string& TableName() const { return FTableName; }
    void SetTableName(const std::string& value);
    bool Exclusive() const { return FExclusive; }
    void SetExclusive(bool value);
    void SetReadOnly(bool value) override;

    const std::string& IndexName() const { return FIndexName; }
    void SetIndexName(const std::string& value);
    const std::string& IndexFieldNames() const { return FIndexFieldNames; }
    void SetIndexFieldNames(const std::string& value);
    // The index definitions; see TIndexDefs::Update.
    TIndexDefs& IndexDefs() { return FIndexDefs; }
    // The ";"-separated columns of the current order (the primary key's
    // when none is set).
    std::string IndexFields() const;

    bool FindKey(const std::vector<TFieldValue>& keyValues);
    void FindNearest(const std::vector<TFieldValue>& keyValues);

    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const;

    // The names of the database's tables (opens the file for the question
    // when the table is closed).
    void GetTableNames(TStrings* list);

    // The connection of the open table; nullptr while closed.
    TDataDriver* Driver() const { return FDriver.get(); }

    // Reads the catalogue for IndexDefs and FieldDefs; used by
    // TIndexDefs::Update.
    void UpdateDefinitions();

protected:
    void InternalOpen() override;
    void InternalClose() override;
    bool InternalFirst() override;
    bool InternalLast() override;
    bool InternalNext() override;
    bool InternalPrior() override;
    const TFieldValues* InternalCurrentRecord() const override;
    void InternalPost(bool inserting, const TFieldValues& values, const std::vector<bool>& changed) override;
    bool InternalDelete(bool& movedBack) override;
    bool InternalRefresh() override;
    TBookmark InternalGetBookmark() const override;
    bool InternalGotoBookmark(const TBookmark& bookmark) override;
    bool InternalBookmarkValid(const TBookmark& bookmark) const override;
    std::int64_t InternalRecordCount() const override;
    std::vector<TFieldValues> InternalReadAround(std::size_t before, std::size_t after, std::size_t& first) override;
    TFieldValues InternalNewRecord() const override;
    bool InternalCanModify() const override;
    void InternalInitFieldDefs() override;

private:
    void CheckInactive() const;
    std::unique_ptr<TDataDriver> OpenDriver(bool forWriting) const;
    TTableInfo ResolveTable(TDataDriver& driver) const;
    void FillDefinitions(const TTableInfo& info);
    std::vector<TOrderColumn> ResolveOrder(const TTableInfo& info, const std::string& indexName,
                                           const std::string& indexFieldNames) const;
    void ApplyOrder(const std::string& indexName, const std::string& indexFieldNames);
    void InsertInTransaction(const TFieldValues& values, const std::vector<bool>& changed);
    std::vector<std::string> KeyColumns() const;
    TFieldValues KeyFromValues(const std::vector<TFieldValue>& keyValues, const std::vector<std::string>& columns) const;

    std::string FDatabaseName;
    std::string FTableName;
    std::string FIndexName;
    std::string FIndexFieldNames;
    bool FExclusive = false;
    TIndexDefs FIndexDefs{this};
    std::unique_ptr<TDataDriver> FDriver;
    TTableInfo FInfo;
    std::vector<TOrderColumn> FOrder;
    std::unique_ptr<TKeysetWindow> FWindow;
    // Inserts inside a transaction: the statement for the columns written.
    std::unique_ptr<TPreparedInsert> FBulkInsert;
    std::vector<bool> FBulkInsertColumns;
};

// A scoped transaction for bulk writes: commits on Commit, rolls back when
// it goes without one (an exception left the block).
class TDataBatch {
public:
    explicit TDataBatch(TTable& table) : FTable(table) { FTable.StartTransaction(); }
    ~TDataBatch() {
        if (!FDone && FTable.InTransaction()) {
            try {
                FTable.Rollback();
            } catch (...) {
            }
        }
    }
    void Commit() {
        FTable.Commit();
        FDone = true;
    }
    TDataBatch(const TDataBatch&) = delete;
    TDataBatch& operator=(const TDataBatch&) = delete;

private:
    TTable& FTable;
    bool FDone = false;
};

}  // namespace tamarin
