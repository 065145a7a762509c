/*
 * Moves a current row through a table by holding a sorted run of rows in FRows, with FPos as the
 * current one. A step inside the run needs no query; at its edge the order key of the outermost
 * row starts the query for the next page. First, Last, Seek and Match replace the run only once
 * their query has returned. ShowIdentity leaves the run empty and an identity in FUnread, which
 * ReadUnread turns into a row before a step or a look at the row.
 */
#include "host/data/KeysetWindow.h"

#include <algorithm>
#include <limits>

#include "host/core/Exceptions.h"

namespace tamarin {
namespace {
constexpr int PageRows = 64;
constexpr std::size_t MaxRows = 4 * PageRows;
}  // namespace

TKeysetWindow::TKeysetWindow(TDataDriver& driver, const TTableInfo& info, std::vector<TOrderColumn> order)
    : FDriver(driver), FInfo(info), FOrder(std::move(order)) {
    // A row is laid out as the table's columns, the order columns, then the identity. With columns
    // ID, LAST, FIRST, order LAST, rowid and identity rowid, values 0 to 2 are the columns, 3 and
    // 4 the order key, 5 the identity. OrderKey and CurrentIdentity cut by these counts, so the
    // sequence must stay.
    for (const auto& column : FInfo.Columns) FSelect.push_back(column.Name);
    for (const auto& column : FOrder) FRaw.push_back(column.Name);
    for (const auto& id : FInfo.Identity) FRaw.push_back(id);
}

TFieldValues TKeysetWindow::OrderKey(const TFieldValues& row) const {
    auto begin = row.begin() + std::ptrdiff_t(FSelect.size());
    return TFieldValues(begin, begin + std::ptrdiff_t(FOrder.size()));
}

TFieldValues TKeysetWindow::CurrentIdentity() const {
    // A row not read yet already has its identity here, so taking its bookmark costs no query.
    if (!FUnread.empty()) return FUnread;
    const TFieldValues* row = Current();
    if (!row) return {};
    auto begin = row->begin() + std::ptrdiff_t(FSelect.size() + FOrder.size());
    return TFieldValues(begin, begin + std::ptrdiff_t(FInfo.Identity.size()));
}

std::vector<TFieldValues> TKeysetWindow::Fetch(const TFieldValues& from, bool fromStored, bool inclusive,
                                               bool backward, int limit) const {
    TKeysetQuery q;
    q.Table = FInfo.Name;
    q.Columns = FSelect;
    q.RawColumns = FRaw;
    q.Order = FOrder;
    q.From = from;
    q.FromStored = fromStored;
    q.Inclusive = inclusive;
    q.Backward = backward;
    q.Limit = limit > 0 ? limit : PageRows;
    return FDriver.FetchOrdered(q);
}

bool TKeysetWindow::First() {
    auto rows = Fetch({}, true, false, false);
    FUnread.clear();
    FRows.assign(rows.begin(), rows.end());
    FPos = 0;
    return !FRows.empty();
}

bool TKeysetWindow::Last() {
    auto rows = Fetch({}, true, false, true);
    FUnread.clear();
    // The backward query gives the last row first; reversing it puts the window in table order.
    FRows.assign(rows.rbegin(), rows.rend());
    FPos = FRows.empty() ? 0 : FRows.size() - 1;
    return !FRows.empty();
}

bool TKeysetWindow::Next() {
    ReadUnread();
    if (FRows.empty()) return false;
    if (FPos + 1 < FRows.size()) {
        ++FPos;
        return true;
    }
    auto rows = Fetch(OrderKey(FRows.back()), true, false, false);
    if (rows.empty()) return false;
    for (auto& row : rows) FRows.push_back(std::move(row));
    ++FPos;
    // Trims at the front, behind the direction of travel. With 256 rows and the last one current,
    // a page of 64 makes 320 rows and FPos 256; 64 rows go and FPos ends at 192, on the same row.
    while (FRows.size() > MaxRows && FPos > 0) {
        FRows.pop_front();
        --FPos;
    }
    return true;
}

bool TKeysetWindow::Prior() {
    ReadUnread();
    if (FRows.empty()) return false;
    if (FPos > 0) {
        --FPos;
        return true;
    }
    auto rows = Fetch(OrderKey(FRows.front()), true, false, true);
    if (rows.empty()) return false;
    // The rows come nearest first, so pushing each to the front restores table order. The row just
    // before the old first one is then at rows.size() - 1, which is 63 after a full page.
    for (auto& row : rows) FRows.push_front(std::move(row));
    FPos = rows.size() - 1;
    while (FRows.size() > MaxRows && FPos + 1 < FRows.size()) FRows.pop_back();
    return true;
}

std::vector<const TFieldValues*> TKeysetWindow::Around(std::size_t before, std::size_t after, std::size_t& first) {
    ReadUnread();
    std::vector<const TFieldValues*> rows;
    first = 0;
    if (FRows.empty()) return rows;
    // Whole pages, so that the next steps find their rows here; the window
    // may grow past its usual size to hold what was asked for.
    auto pageFor = [](std::size_t missing) {
        // 10 missing rows ask for one page, 64 for two; the cap keeps the product within int.
        const std::size_t pages = std::min<std::size_t>(missing / PageRows + 1, std::numeric_limits<int>::max() / PageRows);
        return int(pages) * PageRows;
    };
    if (FPos < before) {
        auto more = Fetch(OrderKey(FRows.front()), true, false, true, pageFor(before - FPos));
        for (auto& row : more) FRows.push_front(std::move(row));
        // The rows put in front shift the current one by as many places.
        FPos += more.size();
    }
    if (FRows.size() - 1 - FPos < after) {
        auto more = Fetch(OrderKey(FRows.back()), true, false, false, pageFor(after - (FRows.size() - 1 - FPos)));
        for (auto& row : more) FRows.push_back(std::move(row));
    }
    const std::size_t from = FPos - std::min(before, FPos);
    const std::size_t to = std::min(FRows.size() - 1, FPos + after);
    first = FPos - from;
    // Taken after both reads. The pointers lead into FRows and last only until the window's rows
    // are replaced or trimmed.
    for (std::size_t i = from; i <= to; ++i) rows.push_back(&FRows[i]);
    return rows;
}

void TKeysetWindow::ShowIdentity(TFieldValues identity) {
    FRows.clear();
    FPos = 0;
    FUnread = std::move(identity);
}

void TKeysetWindow::ReadUnread() const {
    if (FUnread.empty()) return;
    auto rows = MatchRows(FInfo.Identity, FUnread, true, 1);
    // Gone meanwhile: the first row, as after a post whose row is not found.
    if (rows.empty()) rows = Fetch({}, true, false, false);
    // Cleared only after the queries, so that one that throws leaves the identity waiting for the
    // next look.
    FUnread.clear();
    FRows.assign(rows.begin(), rows.end());
    FPos = 0;
}

std::vector<TFieldValues> TKeysetWindow::MatchRows(const std::vector<std::string>& columns,
                                                   const TFieldValues& values, bool stored, int limit) const {
    TMatchQuery q;
    q.Table = FInfo.Name;
    q.Columns = FSelect;
    q.RawColumns = FRaw;
    q.MatchColumns = columns;
    q.Values = values;
    q.ValuesStored = stored;
    q.Order = FOrder;
    q.Limit = limit;
    return FDriver.FetchMatching(q);
}

bool TKeysetWindow::Match(const std::vector<std::string>& columns, const TFieldValues& values, bool stored) {
    auto rows = MatchRows(columns, values, stored, 1);
    if (rows.empty()) return false;
    FUnread.clear();
    FRows.assign(rows.begin(), rows.end());
    FPos = 0;
    return true;
}

bool TKeysetWindow::FindMatch(const std::vector<std::string>& columns, const TFieldValues& values) {
    return Match(columns, values, false);
}

bool TKeysetWindow::GotoIdentity(const TFieldValues& identity) {
    if (identity.size() != FInfo.Identity.size()) return false;
    return Match(FInfo.Identity, identity, true);
}

bool TKeysetWindow::IdentityExists(const TFieldValues& identity) const {
    if (identity.size() != FInfo.Identity.size()) return false;
    TMatchQuery q;
    q.Table = FInfo.Name;
    // One column is enough to tell whether the row is there; the window is not touched.
    q.Columns = {FInfo.Identity.front()};
    q.MatchColumns = FInfo.Identity;
    q.Values = identity;
    q.ValuesStored = true;
    return !FDriver.FetchMatching(q).empty();
}

bool TKeysetWindow::Seek(const TFieldValues& keyPrefix) {
    auto rows = Fetch(keyPrefix, false, true, false);
    if (rows.empty()) return false;
    FUnread.clear();
    FRows.assign(rows.begin(), rows.end());
    FPos = 0;
    return true;
}

bool TKeysetWindow::StepOffDeleted(bool& movedBack) {
    ReadUnread();
    movedBack = false;
    if (FRows.empty()) return false;
    // The window's copy still has the key of the deleted row, which marks its place in the order
    // without the row being in the table.
    TFieldValues key = OrderKey(FRows[FPos]);
    auto after = Fetch(key, true, false, false);
    if (!after.empty()) {
        FRows.assign(after.begin(), after.end());
        FPos = 0;
        return true;
    }
    auto before = Fetch(key, true, false, true);
    FRows.assign(before.rbegin(), before.rend());
    FPos = FRows.empty() ? 0 : FRows.size() - 1;
    movedBack = !FRows.empty();
    return !FRows.empty();
}

}  // namespace tamarin
