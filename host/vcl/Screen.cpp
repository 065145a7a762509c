/*
 * Keeps one shared screen object and answers questions about the display, the fonts, the cursor
 * and the application's forms through it. GetScreen makes the object on first use. The form list
 * holds plain pointers that AddForm and RemoveForm maintain, so a form must be taken out before it
 * is freed; ActiveForm searches that list and ActiveControl builds on its answer.
 */
#include "host/vcl/Screen.h"

#include <algorithm>

#include "host/gdi/FontEngine.h"
#include "host/user/Frame.h"
#include "host/user/Input.h"
#include "host/vcl/Forms.h"

namespace tamarin {

namespace {
TScreen* gScreen = nullptr;
}

TScreen* GetScreen() {
    if (!gScreen) gScreen = new TScreen(nullptr);  // kept to the end of the process
    return gScreen;
}

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner) {
    // The first screen constructed becomes the shared one; later ones leave it in place.
    if (!gScreen) gScreen = this;
}

TScreen::~TScreen() {
    if (gScreen == this) gScreen = nullptr;
}

int TScreen::Width() const { return GetSystemMetrics(SM_CXSCREEN); }
int TScreen::Height() const { return GetSystemMetrics(SM_CYSCREEN); }

TStrings* TScreen::Fonts() {
    if (!FFonts) {
        FFonts = std::make_unique<TStringList>();
        std::vector<std::string> families = InstalledFontFamilies();
        std::sort(families.begin(), families.end());
        for (const auto& f : families) FFonts->Add(f);
    }
    return FFonts.get();
}

void TScreen::SetCursor(TCursor value) {
    FCursor = value;
    ::tamarin::SetCursor(CursorHandle(value));
}

TCustomForm* TScreen::ActiveForm() const {
    HWND active = GetActiveWindow();
    // HandleAllocated comes first because Handle() would create a missing window just to compare
    // it.
    for (TCustomForm* f : FForms)
        if (f->HandleAllocated() && f->Handle() == active) return f;
    return nullptr;
}

TWinControl* TScreen::ActiveControl() const {
    TCustomForm* f = ActiveForm();
    return f ? f->ActiveControl() : nullptr;
}

TCustomForm* TScreen::Forms(int index) const {
    if (index < 0 || index >= FormCount()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FForms[std::size_t(index)];
}

void TScreen::AddForm(TCustomForm* form) { FForms.push_back(form); }

void TScreen::RemoveForm(TCustomForm* form) { FForms.erase(std::remove(FForms.begin(), FForms.end(), form), FForms.end()); }

TAMARIN_REGISTER_CLASS(TScreen) {}

}  // namespace tamarin
