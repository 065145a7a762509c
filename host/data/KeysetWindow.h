#pragma once
// The rows of a table around its current one, read in pages by ordered
// queries from a row's key (never by counting rows from the start), so a
// step costs the same at the millionth row as at the first. The window
// keeps at most a few pages; rows past its ends are read again when needed.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "host/data/DataDriver.h"

namespace tamarin {

class TKeysetWindow {
public:
    // info and driver outlive the window; order ends in the identity.
    TKeysetWindow(TDataDriver& driver, const TTableInfo& info, std::vector<TOrderColumn> order);

    bool First();
    bool Last();
    bool Next();   // false at the end: the current row stays
    bool Prior();  // false at the start: the current row stays
    // Each of these leaves the window as it was when it returns false.
    bool GotoIdentity(const TFieldValues& identity);
    bool Seek(const TFieldValues& keyPrefix);  // first row not before the prefix
    // values as a caller gives them (converted to their stored form).
    bool FindMatch(const std::vector<std::string>& columns, const TFieldValues& values);
    // After the current row was deleted: the row after it, else the one
    // before (movedBack), else none.
    bool StepOffDeleted(bool& movedBack);
    void Clear() {
        FRows.clear();
        FUnread.clear();
    }
    // Makes the row of that identity (as stored) the current and only one,
    // as GotoIdentity does, but reads it only when it is first looked at: a
    // bulk load that never looks reads nothing.
    void ShowIdentity(TFieldValues identity);
    // Reads into the window up to `before` rows before the current one and
    // `after` rows after it (fewer at the ends of the table) without moving;
    // returns the rows from the first of them, and in first how many of
    // those come before the current row.
    std::vector<const TFieldValues*> Around(std::size_t before, std::size_t after, std::size_t& first);

    // The current row: the table's columns in order (then, for the window's
    // own use, the order key and the identity as stored). nullptr when none.
    const TFieldValues* Current() const {
        ReadUnread();
        return FRows.empty() ? nullptr : &FRows[FPos];
    }
    // The identity as stored (the row's bookmark).
    TFieldValues CurrentIdentity() const;
    bool IdentityExists(const TFieldValues& identity) const;
    const std::vector<TOrderColumn>& Order() const { return FOrder; }

private:
    std::vector<TFieldValues> Fetch(const TFieldValues& from, bool fromStored, bool inclusive, bool backward,
                                    int limit = 0) const;
    std::vector<TFieldValues> MatchRows(const std::vector<std::string>& columns, const TFieldValues& values,
                                        bool stored, int limit) const;
    bool Match(const std::vector<std::string>& columns, const TFieldValues& values, bool stored);
    void ReadUnread() const;
    TFieldValues OrderKey(const TFieldValues& row) const;

    TDataDriver& FDriver;
    const TTableInfo& FInfo;
    std::vector<TOrderColumn> FOrder;
    std::vector<std::string> FSelect;  // the table's columns
    std::vector<std::string> FRaw;     // the order's columns, then the identity's
    // Mutable for ReadUnread: reading the row that ShowIdentity named changes
    // what is cached, not which row is current.
    mutable std::deque<TFieldValues> FRows;
    mutable std::size_t FPos = 0;
    mutable TFieldValues FUnread;  // the identity of the current row while it is not read yet
};

}  // namespace tamarin
