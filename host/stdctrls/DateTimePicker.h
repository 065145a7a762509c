#pragma once
// TDateTimePicker: a date or a time in an edit-like box, one field at a time.
//
// The box shows the value in the locale's short or long date format (Kind
// dtkDate) or its long time format (dtkTime), as the format settings of
// host/core/DateUtils.h stand when it paints. Each number of the format
// (day, month, year; hour, minute, second) and the AM/PM marker is a field;
// the selected field is drawn in clHighlight while the control is focused.
//
// Keys: Left/Right (and the date or time separator) go to the neighbour
// field, wrapping at the ends; Up/Down step the selected field, wrapping
// within it (the day within its month, a day past the month's end is cut to
// its last day; the year does not wrap); digits are typed into the field,
// which moves on by itself once no further digit could follow; Alt+Down or
// F4 open the drop-down calendar (date kind with dmComboBox), Space toggles
// the check box, F2 (with ParseInput) starts free text that Return hands to
// OnUserInput.
//
// The drop-down calendar is a TMonthCalendar in a pop-up window below the
// box (CalAlignment: its left or right edge on the box's), holding the mouse
// capture: a click on a day or Return picks, Escape, Alt+Down/F4, a click
// outside and the loss of focus close it without a change. Picking fires
// OnDropDown when it opens, then OnChange (when the date differs), then
// OnCloseUp.
//
// OnChange fires only for the user's changes: keys, the calendar, the
// up-down buttons and the check box (a user's edit of the value also checks
// the box). Setting Date, Time, DateTime, Checked
// and the limits from code fires nothing.
#include <functional>
#include <string>
#include <vector>

#include "host/core/DateUtils.h"
#include "host/vcl/CustomControl.h"
#include "host/stdctrls/MonthCalendar.h"

namespace tamarin {

TAMARIN_ENUM(TDateTimeKind, dtkDate, dtkTime)
TAMARIN_ENUM(TDTDateMode, dmComboBox, dmUpDown)
TAMARIN_ENUM(TDTDateFormat, dfShort, dfLong)
TAMARIN_ENUM(TDTCalAlignment, dtaLeft, dtaRight)

// Free text typed by the user (ParseInput): DateAndTime comes in as the
// parse of UserString in the picker's kind (or the current value when it
// does not parse); AllowChange (true when it parsed) decides whether the
// picker takes DateAndTime.
using TDTParseInputEvent =
    std::function<void(TObject* Sender, const std::string& UserString, TDateTime& DateAndTime, bool& AllowChange)>;

class TDateTimePicker : public TCustomControl {
    TAMARIN_CLASS(TDateTimePicker, TCustomControl)
public:
    // The parts of the shown text.
    enum class TFieldKind { Literal, Weekday, Day, Month, Year, Hour, Minute, Second, Millisecond, AmPm };
    struct TSegment {
        TFieldKind Kind = TFieldKind::Literal;
        int Length = 0;    // the letters of the format: "dd" is 2, "mmmm" 4
        std::string Text;  // a literal's text; an AM/PM field's format ("ampm", "am/pm", "a/p")
        bool Editable() const {
            return Kind != TFieldKind::Literal && Kind != TFieldKind::Weekday && Kind != TFieldKind::Millisecond;
        }
    };

    explicit TDateTimePicker(TComponent* AOwner);
    ~TDateTimePicker() override;

    TDateTimeKind Kind() const { return FKind; }
    void SetKind(TDateTimeKind value);
    // The whole value; Date is its day (the time kept when set), Time its
    // time of day (the day kept when set).
    TDateTime DateTime() const { return FDateTime; }
    void SetDateTime(TDateTime value);
    TDateTime Date() const;
    void SetDate(TDateTime value);
    TDateTime Time() const;
    void SetTime(TDateTime value);
    TDTDateFormat DateFormat() const { return FDateFormat; }
    void SetDateFormat(TDTDateFormat value);
    TDTDateMode DateMode() const { return FDateMode; }
    void SetDateMode(TDTDateMode value);
    bool ShowCheckbox() const { return FShowCheckbox; }
    void SetShowCheckbox(bool value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool value);
    // 0 means no limit. The value is kept within the limits' days; a limit
    // that crosses the other raises EInvalidOperation.
    TDateTime MinDate() const { return FMinDate; }
    void SetMinDate(TDateTime value);
    TDateTime MaxDate() const { return FMaxDate; }
    void SetMaxDate(TDateTime value);
    TDTCalAlignment CalAlignment() const { return FCalAlignment; }
    void SetCalAlignment(TDTCalAlignment value) { FCalAlignment = value; }
    bool ParseInput() const { return FParseInput; }
    void SetParseInput(bool value) { FParseInput = value; }

    bool DroppedDown() const { return FDropped; }
    void SetDroppedDown(bool value);
    TMonthCalendar* Calendar() const { return FCalendar; }

    // The shown text and its fields, in the current format settings.
    std::string FormatString() const;
    const std::vector<TSegment>& Segments() const;
    std::string DisplayText() const;
    // The index in Segments() of the selected field.
    int SelectedField() const { return FField; }
    void SetSelectedField(int segment);
    // Where the parts lie, in client coordinates.
    TRect CheckboxRect() const;
    TRect ButtonRect() const;  // the drop button or both up-down halves; empty when there is none
    bool HasDropButton() const { return FKind == dtkDate && FDateMode == dmComboBox; }
    TRect SegmentRect(int segment) const;

    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;
    TDTParseInputEvent OnUserInput;

    void Dispatch(TMessage& Message) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    // The calendar is the picker's own part, never streamed.
    void GetChildren(const std::function<void(TComponent*)>&, TComponent*) const override {}

protected:
    void Paint() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    virtual void Change();
    virtual void DropDown();
    virtual void CloseUp();

private:
    TDateTime Clamp(TDateTime value) const;
    // A change by the user: stores the clamped value, checks the box, fires OnChange.
    void ChangeByUser(TDateTime value);
    void StepField(int delta);
    void TypeDigit(int digit);
    // Puts the digits typed into the field into the value.
    void CommitTyped();
    void MoveField(int delta, bool wrap);
    int FirstEditable() const;
    bool TwelveHour() const;
    std::string SegmentText(const TSegment& s) const;
    void CloseCalendar(bool picked);
    void ToggleChecked();
    void FinishFreeText(bool accept);
    int FontHeight() const;
    int TextLeft() const;
    void PaintButtons(TCanvas* canvas);
    TRect UpDownHalf(int direction) const;  // 1: the upper half, -1: the lower
    void RepeatTimer();
    void StopRepeat();

    TDateTimeKind FKind = dtkDate;
    TDateTime FDateTime = 0;
    TDTDateFormat FDateFormat = dfShort;
    TDTDateMode FDateMode = dmComboBox;
    bool FShowCheckbox = false;
    bool FChecked = true;
    TDateTime FMinDate = 0, FMaxDate = 0;
    TDTCalAlignment FCalAlignment = dtaLeft;
    bool FParseInput = false;

    TMonthCalendar* FCalendar = nullptr;
    bool FDropped = false;
    int FField = 0;
    std::string FTyped;         // digits typed into the selected field, not yet taken
    bool FFreeText = false;     // F2 with ParseInput: the box holds typed text
    std::string FFreeTextBuffer;
    int FButtonDown = 0;        // 1: drop button or up half held, -1: down half
    bool FRepeating = false;    // the up-down timer runs at the repeat interval
    mutable std::string FSegmentsFormat;
    mutable std::vector<TSegment> FSegments;
    mutable int FFontHeight = 0;
};

}  // namespace tamarin
