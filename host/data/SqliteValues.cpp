/*
 * Translates values between the data layer and SQLite in both directions. A declared type is
 * reduced to a field kind, and that kind steers ToStorage on the way in, before BindValue hands
 * the value to a statement, and ColumnValue on the way out. Nothing is kept between calls, and
 * stepping the statement is left to the caller.
 */
#include "host/data/SqliteValues.h"

#include <sqlite3.h>

#include "host/core/Exceptions.h"
#include "host/core/StrUtils.h"
#include "host/data/FieldConvert.h"

namespace tamarin {

void SqliteColumnKind(const std::string& declaredType, TFieldType& kind, int& size) {
    const std::string t = UpperCase(declaredType);
    auto has = [&](const char* part) { return t.find(part) != std::string::npos; };
    size = 0;
    // The first match wins, so a name must be tested before the parts it contains: DATETIME holds
    // both DATE and TIME, and TIMESTAMP holds TIME. Tested later, DATETIME would come out as a
    // plain date.
    if (has("BOOL")) kind = ftBoolean;
    else if (has("DATETIME") || has("TIMESTAMP")) kind = ftDateTime;
    else if (has("DATE")) kind = ftDate;
    else if (has("TIME")) kind = ftTime;
    else if (has("INT")) kind = ftInteger;
    else if (has("REAL") || has("FLOA") || has("DOUB") || has("NUMERIC") || has("DECIMAL")) kind = ftFloat;
    else if (has("MEMO") || has("CLOB")) kind = ftMemo;
    else if (has("GRAPHIC") || has("PICTURE") || has("IMAGE")) kind = ftGraphic;
    else if (has("BLOB")) kind = ftBlob;
    else {
        kind = ftString;
        auto open = t.find('(');
        // Only CHAR types carry a length: VARCHAR(40) gives 40, while VARCHAR without brackets
        // keeps 0.
        if (open != std::string::npos && has("CHAR")) {
            std::int64_t n = 0;
            std::size_t i = open + 1;
            while (i < t.size() && t[i] == ' ') ++i;
            for (; i < t.size() && t[i] >= '0' && t[i] <= '9' && n < (1 << 30); ++i) n = n * 10 + (t[i] - '0');
            size = int(n);
        }
    }
}

TFieldValue ToStorage(const TFieldValue& value, TFieldType kind) {
    if ((kind == ftDate || kind == ftTime || kind == ftDateTime)) {
        if (auto* d = std::get_if<double>(&value)) return IsoDateTimeText(*d, kind);
        if (auto* n = std::get_if<std::int64_t>(&value)) return IsoDateTimeText(double(*n), kind);
    }
    return value;
}

void BindValue(sqlite3_stmt* stmt, int index, const TFieldValue& value) {
    int rc = SQLITE_OK;
    // SQLITE_TRANSIENT makes SQLite copy text and bytes, so the value may go away before the
    // statement runs. An empty byte vector may have a null data pointer, which SQLite would bind
    // as NULL, hence the zero-length blob.
    if (IsNullValue(value)) rc = sqlite3_bind_null(stmt, index);
    else if (auto* n = std::get_if<std::int64_t>(&value)) rc = sqlite3_bind_int64(stmt, index, *n);
    else if (auto* d = std::get_if<double>(&value)) rc = sqlite3_bind_double(stmt, index, *d);
    else if (auto* s = std::get_if<std::string>(&value))
        rc = sqlite3_bind_text64(stmt, index, s->data(), s->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    else if (auto* b = std::get_if<TBytes>(&value))
        rc = b->empty() ? sqlite3_bind_zeroblob(stmt, index, 0)
                        : sqlite3_bind_blob64(stmt, index, b->data(), b->size(), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) throw EDatabaseError(std::string("Database error: ") + sqlite3_errstr(rc));
}

TFieldValue ColumnValue(sqlite3_stmt* stmt, int column, TFieldType kind) {
    // SQLite types each stored value, not the column, so the value decides the branch and the
    // declared kind only adjusts the result.
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        if (kind == ftDate || kind == ftTime || kind == ftDateTime || kind == ftFloat)
            return double(sqlite3_column_int64(stmt, column));
        return std::int64_t(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, column);
    case SQLITE_BLOB: {
        auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt, column));
        int n = sqlite3_column_bytes(stmt, column);
        if (kind == ftString || kind == ftMemo) return std::string(reinterpret_cast<const char*>(p), std::size_t(n));
        return TBytes(p, p + n);
    }
    default: {
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        // The text is fetched before its length, so the count is that of the UTF-8 form; zero
        // bytes inside it are kept.
        std::string text(p ? p : "", std::size_t(sqlite3_column_bytes(stmt, column)));
        if (kind == ftDate || kind == ftTime || kind == ftDateTime) {
            double value;
            if (ParseIsoDateTime(text, value)) return value;
        }
        if (kind == ftBlob || kind == ftGraphic) return TBytes(text.begin(), text.end());
        return text;
    }
    }
}

}  // namespace tamarin
