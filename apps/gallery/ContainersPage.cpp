// The containers: scroll boxes (scrolled, and without a border) and page
// controls (a focused one, one whose tabs scroll, one with rows of tabs).
#include "apps/gallery/Gallery.h"
#include "host/vcl/Forms.h"
#include "host/stdctrls/PageControl.h"
#include "host/stdctrls/ScrollBox.h"
#include "host/stdctrls/StdButtons.h"
#include "host/stdctrls/StdEdit.h"
#include "host/stdctrls/StdLabel.h"

namespace tamarin::gallery {
namespace {

template <class T>
T* Put(TForm& form, TWinControl* parent, int x, int y, int w, int h, const std::string& caption = {}) {
    // The form owns every control made here and frees it, whichever parent it is shown on.
    auto* c = new T(&form);
    c->SetParent(parent);
    c->SetBounds(x, y, w, h);
    // An empty caption is not passed on, so the control keeps what its constructor gave it.
    if (!caption.empty()) c->SetCaption(caption);
    return c;
}

// The captions are added in order, so their positions are the page indexes used in Build. A sheet
// joins through SetPageControl, not SetParent, which makes it a tab of the control.
TPageControl* Pages(TForm& form, int x, int y, int w, int h, std::initializer_list<const char*> captions) {
    auto* pages = Put<TPageControl>(form, &form, x, y, w, h);
    for (const char* caption : captions) {
        auto* sheet = new TTabSheet(&form);
        sheet->SetCaption(caption);
        sheet->SetPageControl(pages);
        Put<TLabel>(form, sheet, 8, 8, 150, 16, std::string("Page ") + caption);
    }
    return pages;
}

void Build(TForm& form) {
    form.SetClientWidth(620);
    form.SetClientHeight(330);

    auto* scrolled = Put<TScrollBox>(form, &form, 8, 8, 180, 150);
    // The fields are meant to overflow the box of 180 by 150: the edits reach x 250 and the last
    // label starts at y 288, so there is something to scroll both ways.
    for (int i = 0; i < 8; ++i) {
        Put<TLabel>(form, scrolled, 8, 8 + i * 40, 80, 16, "Field " + std::to_string(i + 1) + ":");
        Put<TEdit>(form, scrolled, 90, 6 + i * 40, 160, 21, "value " + std::to_string(i + 1));
    }
    // Scrolled only after the fields are in, since their extent is what gives the bars a range.
    scrolled->VertScrollBar()->SetPosition(60);
    scrolled->HorzScrollBar()->SetPosition(30);

    auto* plain = Put<TScrollBox>(form, &form, 8, 170, 180, 150);
    plain->SetBorderStyle(bsNone);
    plain->SetColor(clWindow);
    Put<TButton>(form, plain, 10, 10, 75, 25, "&Inside");
    // At y 200 the check box lies below the 150 pixels of the box, so this box has to scroll as
    // well, but only downwards.
    Put<TCheckBox>(form, plain, 10, 200, 120, 17, "Far below");

    auto* focused = Pages(form, 200, 8, 200, 150, {"&General", "&Advanced", "&Colours"});
    focused->SetActivePageIndex(1);
    // Making it the form's active control gives it the focus when the form is shown, so no pose
    // step is needed.
    form.SetActiveControl(focused);

    auto* disabled = Pages(form, 412, 8, 200, 150, {"One", "Two"});
    disabled->SetEnabled(false);

    // Five captions too wide for 200 pixels on one line; the control below has a similar load but
    // wraps its tabs into rows.
    auto* scrolling = Pages(form, 200, 170, 200, 150, {"January", "February", "March", "April", "May"});
    scrolling->SetActivePageIndex(2);

    auto* rows = Pages(form, 412, 170, 200, 150, {"Fonts", "Colours", "Sizes", "Margins", "Borders", "Tabs"});
    rows->SetMultiLine(true);
    rows->SetActivePageIndex(1);
}

const TGalleryPageRegistration registration{{"std-containers", "Scroll boxes and page controls", Build, nullptr}};

}  // namespace
}  // namespace tamarin::gallery
