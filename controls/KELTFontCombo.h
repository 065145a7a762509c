#pragma once
// TKELFontCombo: an owner-drawn, sorted drop-down list of the installed
// font families (the screen's font list, refilled whenever its window is
// made). In the open list every TrueType family shows a small "TT" mark
// before its name; the closed field shows the name alone. FontSelected is
// the name last chosen.
#include <memory>
#include <string>

#include "foundation/KELClasses.h"
#include "host/gdi/Bitmap.h"
#include "host/stdctrls/ComboBox.h"

namespace tamarin {

// Whether the font engine renders face as a TrueType (scalable outline) font.
bool KELIsTrueTypeFace(HDC dc, const std::string& face);

class TKELFontCombo : public TCustomComboBox {
    TAMARIN_CLASS(TKELFontCombo, TCustomComboBox)
public:
    explicit TKELFontCombo(TComponent* AOwner);
    ~TKELFontCombo() override;

    TKELAbout* About() const { return FAbout.get(); }
    const std::string& FontSelected() const { return FFontSelected; }
    // Selects the family named Value; a name not in the list keeps the
    // selection and takes the selected item's name instead (while a form
    // file is read, a family not installed is passed over).
    void SetFontSelected(const std::string& Value);

    void Click() override;
    void Loaded() override;

protected:
    void CreateWnd() override;
    void DrawItem(int Index, TRect Rect, TOwnerDrawState State) override;

private:
    void FillFonts();
    // The "TT" mark on the background colour back.
    void PrepareMark(TColor back);

    std::unique_ptr<TBitmap> FMark;
    std::string FFontSelected;
    std::string FStoredFont;  // read from a form file, chosen in Loaded
    std::unique_ptr<TBitmap> FMeasure;
    std::unique_ptr<TKELAbout> FAbout;
};

}  // namespace tamarin
