#pragma once
// How values of the data layer are kept in SQLite: dates and times as ISO
// 8601 text, Booleans as 0 and 1, and the field kind a declared column type
// gives. Only the SQLite driver uses this.
#include <string>

#include "host/data/DataTypes.h"

struct sqlite3_stmt;

namespace tamarin {

// The kind and size of a column declared with this type (see SqliteDriver.h).
void SqliteColumnKind(const std::string& declaredType, TFieldType& kind, int& size);
// A value as it goes into a column of that kind (dates become text).
TFieldValue ToStorage(const TFieldValue& value, TFieldType kind);

void BindValue(sqlite3_stmt* stmt, int index, const TFieldValue& value);
// A column of the current row, read as a value of that kind (a date
// column's ISO text becomes a TDateTime; text that is not ISO stays text).
TFieldValue ColumnValue(sqlite3_stmt* stmt, int column, TFieldType kind);

}  // namespace tamarin
