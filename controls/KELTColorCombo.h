#pragma once
// TKELColorCombo: an owner-drawn drop-down list of the 42 named colours of
// KELColorTable, each item a framed swatch followed by the colour's name in
// three-dimensional text. The item texts are the indexes "0" to "41";
// OnGetColor may change the colour and name shown for an entry.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "foundation/KELClasses.h"
#include "host/stdctrls/ComboBox.h"
#include "render/KELFont3D.h"
#include "render/KELFrame.h"

namespace tamarin {

struct TKELColorEntry {
    TColor Color;
    const char* Name;
};
inline constexpr std::size_t KELColorCount = 42;
// The sixteen basic colours, the 25 system colours and "None" (clNone).
const std::array<TKELColorEntry, KELColorCount>& KELColorTable();

using TOnGetColorEvent = std::function<void(TObject* Sender, int Index, TColor& Color, std::string& ColorName)>;

class TKELColorCombo : public TCustomComboBox {
    TAMARIN_CLASS(TKELColorCombo, TCustomComboBox)
public:
    explicit TKELColorCombo(TComponent* AOwner);
    ~TKELColorCombo() override;

    TKELAbout* About() const { return FAbout.get(); }
    // The table colour of the selected item (not one OnGetColor changed);
    // EListError when no item is selected.
    TColor ColorSelected() const;
    // Selects the item of that table colour; another colour changes nothing.
    void SetColorSelected(TColor Value);
    // A form file keeps ColorSelected only while an item is selected.
    bool ColorSelectedStored() const { return ItemIndex() >= 0; }
    int ColorDisplayWidth() const { return FColorDisplayWidth < 0 ? 32 : FColorDisplayWidth; }
    void SetColorDisplayWidth(int Value);
    TKELFrame* ColorFrame() const { return FColorFrame.get(); }
    void SetColorFrame(TKELFrame* Value);
    TKELFont3D* Font3D() const { return FFont3D.get(); }
    void SetFont3D(TKELFont3D* Value);

    TOnGetColorEvent OnGetColor;

    // The colour and name shown for entry Index (after OnGetColor).
    virtual void GetColor(int Index, TColor& Color, std::string& ColorName);
    // The shown name of the selected colour; empty when none is selected.
    std::string GetSelectedColorName();

    void Click() override;

protected:
    void DrawItem(int Index, TRect Rect, TOwnerDrawState State) override;

private:
    int FColorDisplayWidth = 32;
    std::unique_ptr<TKELAbout> FAbout;
    std::unique_ptr<TKELFrame> FColorFrame;
    std::unique_ptr<TKELFont3D> FFont3D;
};

}  // namespace tamarin
