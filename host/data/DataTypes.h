#pragma once
// The shared vocabulary of the data layer: field kinds, dataset states, the
// events a dataset sends to its data sources, the value a field holds and
// the bookmark that finds a record again.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "host/core/TypInfo.h"

namespace tamarin {

// The kind of a field. Dates and times are TDateTime values (days since
// 30 December 1899); Booleans are stored as 0 and 1.
TAMARIN_ENUM(TFieldType, ftUnknown, ftString, ftInteger, ftBoolean, ftFloat, ftDate, ftTime, ftDateTime, ftMemo,
             ftBlob, ftGraphic)

TAMARIN_ENUM(TDataSetState, dsInactive, dsBrowse, dsEdit, dsInsert)

// What a dataset tells its data sources (and they their links).
//   deFieldChange     a field's value changed (info: the field)
//   deRecordChange    the current record's values changed (info: nullptr)
//   deDataSetChange   the records or the position changed as a whole
//   deDataSetScroll   the current record moved (info: the distance)
//   deLayoutChange    a field's DisplayLabel or Visible changed
//   deUpdateRecord    write pending edits back into the fields (Post)
//   deUpdateState     the state changed
//   deCheckBrowseMode the dataset is about to leave an edit state
//   deFocusControl    a field asks its control for the focus (info: field)
enum class TDataEvent {
    deFieldChange,
    deRecordChange,
    deDataSetChange,
    deDataSetScroll,
    deLayoutChange,
    deUpdateRecord,
    deUpdateState,
    deCheckBrowseMode,
    deFocusControl,
};

// A stored value: NULL, an integer (also Booleans), a float (also dates and
// times), text, or bytes (blobs).
using TFieldValue = std::variant<std::monostate, std::int64_t, double, std::string, TBytes>;
using TFieldValues = std::vector<TFieldValue>;

inline bool IsNullValue(const TFieldValue& v) { return std::holds_alternative<std::monostate>(v); }

// Finds a record again: the values of the row's identity (its row id, or
// its primary key where the table has no row id). Empty when taken with no
// current record. A value: copy it, compare it, drop it; nothing to free.
struct TBookmark {
    TFieldValues Key;
    bool Empty() const { return Key.empty(); }
    bool operator==(const TBookmark&) const = default;
};

class TDataSet;
class TField;
using TDataSetNotifyEvent = std::function<void(TDataSet* DataSet)>;
using TDataChangeEvent = std::function<void(TObject* Sender, TField* Field)>;

}  // namespace tamarin
