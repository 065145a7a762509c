// The date page: date pickers (focused with a field selected, long format,
// up-down mode, an unchecked check box, disabled), a time picker and a month
// calendar on its own with a day selected.
#include "apps/gallery/Gallery.h"
#include "host/core/DateUtils.h"
#include "host/stdctrls/DateTimePicker.h"
#include "host/vcl/Forms.h"
#include "host/stdctrls/MonthCalendar.h"
#include "host/stdctrls/StdLabel.h"

namespace tamarin::gallery {
namespace {

// Puts a label at x 10 and a picker at x 130 on row y, both owned by form and parented to it. It
// hands back the picker so that a caller can alter just that row. Every picker starts at 24
// December 2026, 18:30:05, which keeps the page the same from run to run.
TDateTimePicker* AddPicker(TForm& form, const char* name, int y, const char* caption) {
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetCaption(caption);
    label->SetBounds(10, y + 4, 120, 15);
    auto* picker = new TDateTimePicker(&form);
    picker->SetName(name);
    picker->SetParent(&form);
    picker->SetBounds(130, y, 200, 0);
    picker->SetDateTime(EncodeDateTime(2026, 12, 24, 18, 30, 5, 0));
    return picker;
}

// The first function builds the page. The second finds a picker by the name given there, so it can
// only work once the first has run.
const TGalleryPageRegistration registration{{
    "std-dates",
    "Date and time pickers",
    [](TForm& form) {
        form.SetClientWidthValue(560);
        form.SetClientHeightValue(230);
        AddPicker(form, "FocusedPicker", 10, "Focused:");
        AddPicker(form, "LongPicker", 40, "Long format:")->SetDateFormat(dfLong);
        AddPicker(form, "UpDownPicker", 70, "Up-down mode:")->SetDateMode(dmUpDown);
        TDateTimePicker* unchecked = AddPicker(form, "UncheckedPicker", 100, "Check box off:");
        unchecked->SetShowCheckbox(true);
        unchecked->SetChecked(false);
        AddPicker(form, "DisabledPicker", 130, "Disabled:")->SetEnabled(false);
        TDateTimePicker* time = AddPicker(form, "TimePicker", 160, "Time:");
        time->SetKind(dtkTime);
        TDateTimePicker* checked = AddPicker(form, "CheckedPicker", 190, "Check box on:");
        checked->SetShowCheckbox(true);

        auto* calendar = new TMonthCalendar(&form);
        calendar->SetName("Calendar");
        calendar->SetParent(&form);
        calendar->SetFirstDayOfWeek(dowSunday);
        calendar->SetDate(EncodeDate(2026, 12, 24));
        // The pickers end at 130 + 200 = 330, so the calendar stands 15 pixels to their right.
        calendar->SetLeft(345);
        calendar->SetTop(10);
    },
    [](TForm& form, THeadlessBackend&) {
        // A missing name or a component of another type gives null, and the page then stays
        // unfocused.
        if (auto* picker = dynamic_cast<TDateTimePicker*>(form.FindComponent("FocusedPicker"))) {
            picker->SetFocus();
            // Counts from the field already selected, moving two further on from it.
            picker->SetSelectedField(picker->SelectedField() + 2);
        }
    },
}};

}  // namespace
}  // namespace tamarin::gallery
