#pragma once
// TScreen: what the application knows of the screen and its forms.
#include <memory>
#include <vector>

#include "host/core/Strings.h"
#include "host/vcl/Controls.h"

namespace tamarin {

class TCustomForm;

class TScreen : public TComponent {
    TAMARIN_CLASS(TScreen, TComponent)
public:
    explicit TScreen(TComponent* AOwner);
    ~TScreen() override;
    int Width() const;
    int Height() const;
    int PixelsPerInch() const { return 96; }
    // The installed font families, sorted (read once, on first use).
    TStrings* Fonts();
    // A cursor for the whole application (crDefault: each control's own).
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value);
    TCustomForm* ActiveForm() const;
    TWinControl* ActiveControl() const;
    int FormCount() const { return int(FForms.size()); }
    TCustomForm* Forms(int index) const;

    void AddForm(TCustomForm* form);
    void RemoveForm(TCustomForm* form);

private:
    std::vector<TCustomForm*> FForms;  // in creation order
    std::unique_ptr<TStringList> FFonts;
    TCursor FCursor = crDefault;
};

TScreen* GetScreen();

struct TScreenRef {
    TScreen* operator->() const { return GetScreen(); }
    operator TScreen*() const { return GetScreen(); }
};
inline constexpr TScreenRef Screen{};

}  // namespace tamarin
