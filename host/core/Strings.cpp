/*
 * Implements a list of lines on two levels: TStrings builds its operations from primitives such as
 * Get, Insert and Delete, and TStringList keeps text and object pairs in FItems and replaces many
 * of those operations with direct ones. Text, CommaText and the name=value access are worked out
 * from the lines on each call. A change to FItems runs between Changing and Changed, which fire
 * the events only while no update is open; BeginUpdate and EndUpdate nest, so a batch reports
 * once. Find relies on a sorted list being in CompareStrings order.
 */
#include "host/core/Strings.h"

#include <algorithm>
#include <numeric>

#include "host/core/AtomicFile.h"
#include "host/core/StrUtils.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TStrings) {
    // Form files write the lines as Lines.Strings = ( 'a' 'b' ).
    published.add("Strings", &TStrings::ToVector, &TStrings::SetVector);
}

TAMARIN_REGISTER_CLASS(TStringList) {}

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

[[noreturn]] void IndexError(int index) {
    throw EStringListError("List index out of bounds (" + IntToStr(index) + ")");
}
[[noreturn]] void SortedListError() { throw EStringListError("Operation not allowed on sorted list"); }

}  // namespace

// ---- TStrings ------------------------------------------------------------------

void TStrings::Put(int index, const std::string& s) {
    // Fetched before Delete, which takes the object pointer away with the line.
    TObject* obj = GetObject(index);
    TStringsUpdate update(*this);
    Delete(index);
    InsertObject(index, s, obj);
}

void TStrings::InsertObject(int index, const std::string& s, TObject* obj) {
    TStringsUpdate update(*this);
    Insert(index, s);
    PutObject(index, obj);
}

void TStrings::Exchange(int index1, int index2) {
    // All four values are read first, since Put(index1, s2) overwrites what index2 is to receive.
    std::string s1 = Get(index1), s2 = Get(index2);
    TObject* o1 = GetObject(index1);
    TObject* o2 = GetObject(index2);
    TStringsUpdate update(*this);
    Put(index1, s2);
    PutObject(index1, o2);
    Put(index2, s1);
    PutObject(index2, o1);
}

// newIndex is the place after the line has been taken out: in a b c d, Move(0, 2) gives b c a d.
void TStrings::Move(int curIndex, int newIndex) {
    if (curIndex == newIndex) return;
    std::string s = Get(curIndex);
    TObject* obj = GetObject(curIndex);
    // Checked before Delete, or a bad newIndex would lose the line.
    if (newIndex < 0 || newIndex >= Count()) IndexError(newIndex);
    TStringsUpdate update(*this);
    Delete(curIndex);
    InsertObject(newIndex, s, obj);
}

int TStrings::Add(const std::string& s) {
    int index = Count();
    Insert(index, s);
    return index;
}

int TStrings::AddObject(const std::string& s, TObject* obj) {
    TStringsUpdate update(*this);
    int index = Add(s);
    PutObject(index, obj);
    return index;
}

void TStrings::AddStrings(const TStrings& other) {
    // Copied first, so that adding a list to itself doubles it.
    std::vector<std::pair<std::string, TObject*>> items;
    items.reserve(std::size_t(other.Count()));
    for (int i = 0; i < other.Count(); ++i) items.emplace_back(other.Get(i), other.GetObject(i));
    TStringsUpdate update(*this);
    for (auto& [s, obj] : items) AddObject(s, obj);
}

// The one comparison behind IndexOf, IndexOfName, Find and Sort, so that lookup and order agree on
// case.
int TStrings::CompareStrings(std::string_view a, std::string_view b) const {
    return CaseSensitiveCompare() ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

int TStrings::IndexOf(std::string_view s) const {
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(Get(i), s) == 0) return i;
    return -1;
}

int TStrings::IndexOfObject(const TObject* obj) const {
    for (int i = 0; i < Count(); ++i)
        if (GetObject(i) == obj) return i;
    return -1;
}

// The name ends at the first "=", so "a=b=c" has the name "a" and the value "b=c"; lines without
// "=" are passed over.
int TStrings::IndexOfName(std::string_view name) const {
    for (int i = 0; i < Count(); ++i) {
        std::string line = Get(i);
        auto eq = line.find('=');
        if (eq != std::string::npos && CompareStrings(std::string_view(line).substr(0, eq), name) == 0) return i;
    }
    return -1;
}

// The last line gets its break too. SetText takes a break as the end of a line, not the start of
// another, so one empty line gives a single CR LF and comes back as one empty line.
std::string TStrings::Text() const {
    std::string out;
    for (int i = 0; i < Count(); ++i) {
        out += Get(i);
        out += "\r\n";
    }
    return out;
}

void TStrings::SetText(std::string_view text) {
    TStringsUpdate update(*this);
    Clear();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            Add(std::string(text.substr(start)));
            break;
        }
        Add(std::string(text.substr(start, end - start)));
        // CR LF counts as one break, as does a lone CR or LF. In "a\r\nb" the break is found at 1
        // and the next line starts at 3.
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
}

std::string TStrings::CommaText() const { return DelimitedText(',', '"'); }
void TStrings::SetCommaText(std::string_view text) { SetDelimitedText(text, ',', '"'); }

std::string TStrings::DelimitedText(char delimiter, char quote) const {
    // A lone empty line is written as two quotes, because empty text reads back as no lines at
    // all.
    if (Count() == 1 && Get(0).empty()) return std::string(2, quote);
    std::string out;
    for (int i = 0; i < Count(); ++i) {
        std::string s = Get(i);
        // Empty items among others need no quotes: "a", "" and "b" give a,,b, which
        // SetDelimitedText reads as three items.
        bool needsQuotes = std::any_of(s.begin(), s.end(), [&](char c) { return IsBlank(c) || c == quote || c == delimiter; });
        if (i > 0) out += delimiter;
        out += needsQuotes ? QuotedStr(s, quote) : s;
    }
    return out;
}

// The classic rules: items are separated by the delimiter or by blanks; a
// quoted item runs to its closing quote, a doubled quote standing for one; a
// delimiter at the very end adds an empty item.
void TStrings::SetDelimitedText(std::string_view text, char delimiter, char quote) {
    // With a comma and double quotes, the text a "b ""c""", gives three items: a, then b "c", then
    // an empty one for the closing comma.
    TStringsUpdate update(*this);
    Clear();
    std::size_t p = 0, n = text.size();
    auto skipBlanks = [&] {
        while (p < n && IsBlank(text[p])) ++p;
    };
    skipBlanks();
    while (p < n) {
        std::string item;
        if (text[p] == quote) {
            ++p;
            // A missing closing quote is no error; the item then runs to the end of the text.
            while (p < n) {
                if (text[p] == quote) {
                    if (p + 1 < n && text[p + 1] == quote) {
                        item += quote;
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += text[p++];
            }
        } else {
            std::size_t start = p;
            while (p < n && !IsBlank(text[p]) && text[p] != delimiter) ++p;
            item.assign(text.substr(start, p - start));
        }
        Add(item);
        skipBlanks();
        if (p < n && text[p] == delimiter) {
            if (p + 1 == n) Add(std::string());
            ++p;
            skipBlanks();
        }
    }
}

std::string TStrings::Names(int index) const {
    std::string line = Get(index);
    auto eq = line.find('=');
    return eq == std::string::npos ? std::string() : line.substr(0, eq);
}

std::string TStrings::ValueFromIndex(int index) const {
    std::string line = Get(index);
    auto eq = line.find('=');
    return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

std::string TStrings::Values(std::string_view name) const {
    int i = IndexOfName(name);
    return i < 0 ? std::string() : ValueFromIndex(i);
}

// An empty value removes the line, or does nothing when the name is absent.
void TStrings::SetValues(std::string_view name, const std::string& value) {
    int i = IndexOfName(name);
    if (value.empty()) {
        if (i >= 0) Delete(i);
        return;
    }
    std::string line = std::string(name) + "=" + value;
    if (i < 0) Add(line);
    else Put(i, line);
}

void TStrings::BeginUpdate() {
    // Runs while the count is still 0, since TStringList::Changing is silent above that; raising
    // the count first would suppress OnChanging for the whole batch.
    if (FUpdateCount == 0) SetUpdateState(true);
    ++FUpdateCount;
}

void TStrings::EndUpdate() {
    if (FUpdateCount == 0) return;  // unbalanced: nothing to end
    // Here the count drops first, so that Changed sees 0 and fires OnChange once for the batch.
    if (--FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::Assign(TPersistent* Source) {
    if (auto* other = dynamic_cast<TStrings*>(Source)) {
        if (other == this) return;
        TStringsUpdate update(*this);
        Clear();
        AddStrings(*other);
        return;
    }
    inherited::Assign(Source);
}

// Compares exact bytes whatever the case setting, and ignores objects.
bool TStrings::Equals(const TStrings& other) const {
    if (Count() != other.Count()) return false;
    for (int i = 0; i < Count(); ++i)
        if (Get(i) != other.Get(i)) return false;
    return true;
}

std::vector<std::string> TStrings::ToVector() const {
    std::vector<std::string> lines;
    lines.reserve(std::size_t(Count()));
    for (int i = 0; i < Count(); ++i) lines.push_back(Get(i));
    return lines;
}

void TStrings::SetVector(const std::vector<std::string>& lines) {
    TStringsUpdate update(*this);
    Clear();
    for (const auto& line : lines) Add(line);
}

void TStrings::LoadFromFile(const std::string& fileName) {
    std::string data = ReadFileBytes(fileName);
    std::string_view text(data);
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // UTF-8 byte order mark
    SetText(text);
}

void TStrings::SaveToFile(const std::string& fileName) const { WriteFileAtomic(fileName, Text()); }

// ---- TStringList ---------------------------------------------------------------

void TStringList::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) IndexError(index);
}

std::string TStringList::Get(int index) const {
    CheckIndex(index);
    return FItems[std::size_t(index)].text;
}

TObject* TStringList::GetObject(int index) const {
    CheckIndex(index);
    return FItems[std::size_t(index)].object;
}

void TStringList::Put(int index, const std::string& s) {
    // New text could belong elsewhere in the order. PutObject has no such check, as objects play
    // no part in sorting.
    if (FSorted) SortedListError();
    CheckIndex(index);
    Changing();
    FItems[std::size_t(index)].text = s;
    Changed();
}

void TStringList::PutObject(int index, TObject* obj) {
    CheckIndex(index);
    Changing();
    FItems[std::size_t(index)].object = obj;
    Changed();
}

// TStrings builds InsertObject on Insert; here it is the other way round, so this class needs its
// own InsertObject, or the two would call each other without end.
void TStringList::Insert(int index, const std::string& s) { InsertObject(index, s, nullptr); }

void TStringList::InsertObject(int index, const std::string& s, TObject* obj) {
    if (FSorted) SortedListError();
    if (index < 0 || index > Count()) IndexError(index);
    InsertItem(index, s, obj);
}

// Checks neither index nor order, so the callers must: InsertObject refuses a sorted list, and
// AddObject takes the index from Find.
void TStringList::InsertItem(int index, const std::string& s, TObject* obj) {
    Changing();
    FItems.insert(FItems.begin() + index, TItem{s, obj});
    Changed();
}

int TStringList::Add(const std::string& s) { return AddObject(s, nullptr); }

int TStringList::AddObject(const std::string& s, TObject* obj) {
    int index = Count();
    // Find sets index even when it returns false: adding "b" to a sorted a, c yields 1, and the
    // line goes in between. An unsorted list skips the duplicate rule and appends.
    if (FSorted && Find(s, index)) {
        switch (FDuplicates) {
            // The existing line keeps its object; obj is not stored.
            case dupIgnore: return index;
            case dupError: throw EStringListError("Duplicates not allowed");
            // The new line lands in front of the equal ones, as Find gives the first.
            case dupAccept: break;
        }
    }
    InsertItem(index, s, obj);
    return index;
}

void TStringList::Delete(int index) {
    CheckIndex(index);
    Changing();
    FItems.erase(FItems.begin() + index);
    Changed();
}

void TStringList::Clear() {
    if (FItems.empty()) return;
    Changing();
    FItems.clear();
    Changed();
}

// Exchanging or moving lines would break the order a sorted list keeps (and
// with it Find and IndexOf), so both are refused there, before any change.
void TStringList::Exchange(int index1, int index2) {
    CheckIndex(index1);
    CheckIndex(index2);
    if (FSorted) SortedListError();
    if (index1 == index2) return;
    Changing();
    std::swap(FItems[std::size_t(index1)], FItems[std::size_t(index2)]);
    Changed();
}

void TStringList::Move(int curIndex, int newIndex) {
    CheckIndex(curIndex);
    CheckIndex(newIndex);
    if (FSorted) SortedListError();
    if (curIndex == newIndex) return;
    Changing();
    auto first = FItems.begin();
    // Rotating the stretch between the two places shifts the other lines by one: in a b c d,
    // Move(0, 2) gives b c a d and Move(2, 0) gives c a b d.
    if (curIndex < newIndex) std::rotate(first + curIndex, first + curIndex + 1, first + newIndex + 1);
    else std::rotate(first + newIndex, first + curIndex, first + curIndex + 1);
    Changed();
}

int TStringList::IndexOf(std::string_view s) const {
    if (!FSorted) return inherited::IndexOf(s);
    int index = 0;
    return Find(s, index) ? index : -1;
}

bool TStringList::Find(std::string_view s, int& index) const {
    // Lower bound: with duplicates, the first of the equal lines.
    int lo = 0, hi = Count();
    // Lines before lo are less than s, those from hi on are not. In a b b c, a search for b
    // narrows hi to 2, then 1, then lifts lo to 1. When s is absent, index is where it would have
    // to go.
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        if (CompareStrings(FItems[std::size_t(mid)].text, s) < 0) lo = mid + 1;
        else hi = mid;
    }
    index = lo;
    return lo < Count() && CompareStrings(FItems[std::size_t(lo)].text, s) == 0;
}

void TStringList::Sort() {
    CustomSort([](TStringList& list, int a, int b) {
        return list.CompareStrings(list.FItems[std::size_t(a)].text, list.FItems[std::size_t(b)].text);
    });
}

void TStringList::CustomSort(const std::function<int(TStringList&, int, int)>& compare) {
    if (Count() < 2) return;
    // The comparison sees the list unchanged: indexes are sorted first and
    // the lines rearranged afterwards. A stable sort keeps equal lines in
    // their order and stays safe with an inconsistent comparison.
    std::vector<int> order(FItems.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(*this, a, b) < 0; });
    // Only order has been rearranged up to here, so an exception from compare leaves the lines in
    // place.
    Changing();
    std::vector<TItem> sorted;
    sorted.reserve(FItems.size());
    // order holds old indexes in their new sequence: b c a sorts to 2, 0, 1.
    for (int i : order) sorted.push_back(std::move(FItems[std::size_t(i)]));
    FItems = std::move(sorted);
    Changed();
}

void TStringList::SetSorted(bool value) {
    if (FSorted == value) return;
    // Sorted before the flag is set, so that Find does not meet lines out of order. Switching off
    // keeps the present order.
    if (value) Sort();
    FSorted = value;
}

void TStringList::SetCaseSensitive(bool value) {
    if (FCaseSensitive == value) return;
    // Set before sorting, because the comparison depends on it: B, a is in order with case and
    // becomes a, B without.
    FCaseSensitive = value;
    if (FSorted) Sort();
}

void TStringList::SetUpdateState(bool updating) {
    if (updating) Changing();
    else Changed();
}

void TStringList::Changing() {
    if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}

void TStringList::Changed() {
    if (UpdateCount() == 0 && OnChange) OnChange(this);
}

}  // namespace tamarin
