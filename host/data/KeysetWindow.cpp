#include "host/data/KeysetWindow.h"

#include <algorithm>

#include "host/core/Exceptions.h"

namespace tamarin {
namespace {
constexpr int PageRows = 64;
constexpr std::size_t MaxRows = 4 * PageRows;
}  // namespace

TKeysetWindow::TKeysetWindow(TDataDriver& driver, const TTableInfo& info, std::vector<TOrderColumn> order)
    : FDriver(driver), FInfo(info), FOrder(std::move(order)) {
    for (const auto& column : FInfo.Columns) FSelect.push_back(column.Name);
    for (const auto& id : FInfo.Identity)
        if (std::find(FSelect.begin(), FSelect.end(), id) == FSelect.end()) FSelect.push_back(id);
    for (const auto& column : FOrder) FOrderPositions.push_back(PositionOf(column.Name));
    for (const auto& id : FInfo.Identity) FIdentityPositions.push_back(PositionOf(id));
}

std::size_t TKeysetWindow::PositionOf(const std::string& column) const {
    auto found = std::find(FSelect.begin(), FSelect.end(), column);
    if (found == FSelect.end()) throw EDatabaseError("Field '" + column + "' not found");
    return std::size_t(found - FSelect.begin());
}

TFieldValues TKeysetWindow::OrderKey(const TFieldValues& row) const {
    TFieldValues key;
    for (std::size_t p : FOrderPositions) key.push_back(row[p]);
    return key;
}

TFieldValues TKeysetWindow::CurrentIdentity() const {
    TFieldValues identity;
    if (const TFieldValues* row = Current())
        for (std::size_t p : FIdentityPositions) identity.push_back((*row)[p]);
    return identity;
}

std::vector<TFieldValues> TKeysetWindow::Fetch(const TFieldValues& from, bool inclusive, bool backward) const {
    TKeysetQuery q;
    q.Table = FInfo.Name;
    q.Columns = FSelect;
    q.Order = FOrder;
    q.From = from;
    q.Inclusive = inclusive;
    q.Backward = backward;
    q.Limit = PageRows;
    return FDriver.FetchOrdered(q);
}

bool TKeysetWindow::First() {
    auto rows = Fetch({}, false, false);
    FRows.assign(rows.begin(), rows.end());
    FPos = 0;
    return !FRows.empty();
}

bool TKeysetWindow::Last() {
    auto rows = Fetch({}, false, true);
    FRows.assign(rows.rbegin(), rows.rend());
    FPos = FRows.empty() ? 0 : FRows.size() - 1;
    return !FRows.empty();
}

bool TKeysetWindow::Next() {
    if (FRows.empty()) return false;
    if (FPos + 1 < FRows.size()) {
        ++FPos;
        return true;
    }
    auto rows = Fetch(OrderKey(FRows.back()), false, false);
    if (rows.empty()) return false;
    for (auto& row : rows) FRows.push_back(std::move(row));
    ++FPos;
    while (FRows.size() > MaxRows && FPos > 0) {
        FRows.pop_front();
        --FPos;
    }
    return true;
}

bool TKeysetWindow::Prior() {
    if (FRows.empty()) return false;
    if (FPos > 0) {
        --FPos;
        return true;
    }
    auto rows = Fetch(OrderKey(FRows.front()), false, true);
    if (rows.empty()) return false;
    for (auto& row : rows) FRows.push_front(std::move(row));
    FPos = rows.size() - 1;
    while (FRows.size() > MaxRows && FPos + 1 < FRows.size()) FRows.pop_back();
    return true;
}

bool TKeysetWindow::FindMatch(const std::vector<std::string>& columns, const TFieldValues& values) {
    TMatchQuery q;
    q.Table = FInfo.Name;
    q.Columns = FSelect;
    q.MatchColumns = columns;
    q.Values = values;
    q.Order = FOrder;
    q.Limit = 1;
    auto rows = FDriver.FetchMatching(q);
    if (rows.empty()) return false;
    FRows.assign(rows.begin(), rows.end());
    FPos = 0;
    return true;
}

bool TKeysetWindow::GotoIdentity(const TFieldValues& identity) {
    if (identity.size() != FInfo.Identity.size()) return false;
    return FindMatch(FInfo.Identity, identity);
}

bool TKeysetWindow::IdentityExists(const TFieldValues& identity) const {
    if (identity.size() != FInfo.Identity.size()) return false;
    TMatchQuery q;
    q.Table = FInfo.Name;
    q.Columns = {FInfo.Identity.front()};
    q.MatchColumns = FInfo.Identity;
    q.Values = identity;
    return !FDriver.FetchMatching(q).empty();
}

bool TKeysetWindow::Seek(const TFieldValues& keyPrefix) {
    auto rows = Fetch(keyPrefix, true, false);
    if (rows.empty()) return false;
    FRows.assign(rows.begin(), rows.end());
    FPos = 0;
    return true;
}

bool TKeysetWindow::StepOffDeleted(bool& movedBack) {
    movedBack = false;
    if (FRows.empty()) return false;
    TFieldValues key = OrderKey(FRows[FPos]);
    auto after = Fetch(key, false, false);
    if (!after.empty()) {
        FRows.assign(after.begin(), after.end());
        FPos = 0;
        return true;
    }
    auto before = Fetch(key, false, true);
    FRows.assign(before.rbegin(), before.rend());
    FPos = FRows.empty() ? 0 : FRows.size() - 1;
    movedBack = !FRows.empty();
    return !FRows.empty();
}

}  // namespace tamarin
