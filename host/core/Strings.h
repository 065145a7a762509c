#pragma once
// TStrings, the abstract list of strings with objects, and TStringList.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Classes.h"

namespace tamarin {

TAMARIN_ENUM(TDuplicates, dupIgnore, dupAccept, dupError)

class TStrings : public TPersistent {
    TAMARIN_CLASS(TStrings, TPersistent)
public:
    TStrings() = default;

    // The primitives a descendant implements (list boxes, memos keep their
    // lines in their own storage).
    virtual int Count() const = 0;
    virtual std::string Get(int index) const = 0;
    virtual TObject* GetObject(int /*index*/) const { return nullptr; }
    virtual void Put(int index, const std::string& s);
    virtual void PutObject(int /*index*/, TObject* /*obj*/) {}
    virtual void Insert(int index, const std::string& s) = 0;
    virtual void InsertObject(int index, const std::string& s, TObject* obj);
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    virtual void Exchange(int index1, int index2);
    virtual void Move(int curIndex, int newIndex);
    virtual int Add(const std::string& s);
    virtual int AddObject(const std::string& s, TObject* obj);
    void AddStrings(const TStrings& other);
    void Append(const std::string& s) { Add(s); }

    std::string operator[](int index) const { return Get(index); }
    std::string Strings(int index) const { return Get(index); }
    void SetStrings(int index, const std::string& s) { Put(index, s); }
    TObject* Objects(int index) const { return GetObject(index); }
    void SetObjects(int index, TObject* obj) { PutObject(index, obj); }

    // Case-insensitive by default (see CaseSensitive of TStringList).
    virtual int IndexOf(std::string_view s) const;
    int IndexOfObject(const TObject* obj) const;
    int IndexOfName(std::string_view name) const;

    // Lines joined with CR LF, each line ended by one; setting splits at
    // CR LF, LF or CR.
    std::string Text() const;
    void SetText(std::string_view text);
    // Comma-separated, items with blanks, commas or quotes in double quotes
    // (a quote inside doubled). Reading also splits at blanks outside
    // quotes, and a comma at the very end adds an empty item.
    std::string CommaText() const;
    void SetCommaText(std::string_view text);
    std::string DelimitedText(char delimiter, char quote) const;
    void SetDelimitedText(std::string_view text, char delimiter, char quote);

    // Name=Value lines.
    std::string Names(int index) const;
    std::string ValueFromIndex(int index) const;
    std::string Values(std::string_view name) const;
    void SetValues(std::string_view name, const std::string& value);  // empty value removes the line

    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    void Assign(TPersistent* Source) override;
    bool Equals(const TStrings& other) const;
    std::vector<std::string> ToVector() const;
    void SetVector(const std::vector<std::string>& lines);

    // Accepts CR LF, LF or CR line ends; raises EFOpenError when the file
    // cannot be opened.
    void LoadFromFile(const std::string& fileName);
    // Writes CR LF line ends, crash-safe; raises EFCreateError on failure.
    void SaveToFile(const std::string& fileName) const;

protected:
    // Called with updates not suspended, around every change.
    virtual void SetUpdateState(bool /*updating*/) {}
    virtual bool CaseSensitiveCompare() const { return false; }
    int CompareStrings(std::string_view a, std::string_view b) const;

private:
    int FUpdateCount = 0;
};

// Holds an update of a list open for the lifetime of the scope, also when an
// exception leaves it: one OnChanging at the start, one OnChange at the end.
class TStringsUpdate {
public:
    explicit TStringsUpdate(TStrings& list) : FList(list) { FList.BeginUpdate(); }
    ~TStringsUpdate() { FList.EndUpdate(); }
    TStringsUpdate(const TStringsUpdate&) = delete;
    TStringsUpdate& operator=(const TStringsUpdate&) = delete;

private:
    TStrings& FList;
};

class TStringList : public TStrings {
    TAMARIN_CLASS(TStringList, TStrings)
public:
    TStringList() = default;
    ~TStringList() override = default;

    int Count() const override { return int(FItems.size()); }
    std::string Get(int index) const override;
    TObject* GetObject(int index) const override;
    void Put(int index, const std::string& s) override;
    void PutObject(int index, TObject* obj) override;
    void Insert(int index, const std::string& s) override;
    void InsertObject(int index, const std::string& s, TObject* obj) override;
    void Delete(int index) override;
    void Clear() override;
    void Exchange(int index1, int index2) override;
    void Move(int curIndex, int newIndex) override;
    int Add(const std::string& s) override;
    int AddObject(const std::string& s, TObject* obj) override;
    int IndexOf(std::string_view s) const override;

    // Binary search of a sorted list; true with the index when found, else
    // false with the index where s would go.
    bool Find(std::string_view s, int& index) const;
    void Sort();
    void CustomSort(const std::function<int(TStringList&, int, int)>& compare);

    // A sorted list keeps its order on Add; Put, Insert, Move and Exchange
    // raise EStringListError "Operation not allowed on sorted list".
    bool Sorted() const { return FSorted; }
    void SetSorted(bool value);
    // Applies to sorted lists only: an unsorted list accepts every line.
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates value) { FDuplicates = value; }
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool value);

    // Fired around every change, but not while an update is open;
    // BeginUpdate fires OnChanging once and EndUpdate fires OnChange once.
    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    void SetUpdateState(bool updating) override;
    bool CaseSensitiveCompare() const override { return FCaseSensitive; }
    virtual void Changed();
    virtual void Changing();

private:
    struct TItem {
        std::string text;
        TObject* object = nullptr;
    };
    void CheckIndex(int index) const;
    void InsertItem(int index, const std::string& s, TObject* obj);

    std::vector<TItem> FItems;
    bool FSorted = false;
    bool FCaseSensitive = false;
    TDuplicates FDuplicates = dupIgnore;
};

}  // namespace tamarin
