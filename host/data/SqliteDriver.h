#pragma once
// The SQLite driver of the data layer. The file must exist: opening never
// creates a database (CreateSqliteDatabase does, for set-up code). Dates
// and times are kept as ISO 8601 text ("2024-05-01", "13:45:00",
// "2024-05-01 13:45:00.250"), Booleans as 0 and 1; a number in a date
// column reads as a TDateTime, text that is not ISO 8601 as text. A locked
// database fails at once with EDatabaseError (no busy waiting). Column kinds come from the
// declared type: BOOL* Boolean; DATETIME/TIMESTAMP, DATE, TIME; *INT*
// integer; REAL/FLOA/DOUB/NUMERIC/DECIMAL float; MEMO/CLOB memo;
// GRAPHIC/PICTURE/IMAGE graphic; BLOB blob; all else (no type too) string,
// with the length of CHAR(n)/VARCHAR(n) as its Size.
#include <memory>
#include <string>

#include "host/data/DataDriver.h"

namespace tamarin {

std::unique_ptr<TDataDriver> OpenSqliteDatabase(const std::string& path, TDriverOpenMode mode);
// Opens the file read-write, making an empty database when it is missing.
std::unique_ptr<TDataDriver> CreateSqliteDatabase(const std::string& path);

}  // namespace tamarin
