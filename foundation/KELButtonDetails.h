#pragma once
// TKELButtonDetails: the published description of one button of a dialog or
// control (caption, glyph, visibility, enabled state, hint, and whether a
// press asks for confirmation first). Constructed with the button it mirrors
// (a TBitBtn or a TSpeedButton), every setter also sets that button and
// repaints it; constructed with anything else it only stores. The details
// never own the button. ConfirmOnPress and ConfirmMessage are only stored:
// the owner of the details decides whether to ask.
//
// TKELCheckBoxInfo: the same for a check box, plain values only.
#include <memory>
#include <string>

#include "host/core/Classes.h"
#include "host/gdi/Graphics.h"

namespace tamarin {

class TControl;

class TKELButtonDetails : public TPersistent {
    TAMARIN_CLASS(TKELButtonDetails, TPersistent)
public:
    explicit TKELButtonDetails(TComponent* AButton);
    ~TKELButtonDetails() override;

    TBitmap* Glyph() const { return FGlyph.get(); }
    // Copies the bitmap; a mirrored speed button gets NumGlyphs = width div
    // height, which raises ERangeError outside 1..4, or 1 for an empty bitmap.
    void SetGlyph(TBitmap* Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool ConfirmOnPress() const { return FConfirmOnPress; }
    void SetConfirmOnPress(bool Value) { FConfirmOnPress = Value; }
    const std::string& ConfirmMessage() const { return FConfirmMessage; }
    void SetConfirmMessage(const std::string& Value) { FConfirmMessage = Value; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);

    // The button mirrored, or nullptr.
    TControl* Button() const { return FButton; }
    // Copies every value through the setters.
    void Assign(TPersistent* Source) override;

private:
    void Repaint();

    bool FVisible = true;
    bool FConfirmOnPress = false;
    bool FEnabled = true;
    std::string FConfirmMessage;
    std::string FCaption;
    std::unique_ptr<TBitmap> FGlyph;
    std::string FHint;
    bool FShowHint = false;
    TControl* FButton = nullptr;
};

class TKELCheckBoxInfo : public TPersistent {
    TAMARIN_CLASS(TKELCheckBoxInfo, TPersistent)
public:
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value) { FChecked = Value; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value) { FCaption = Value; }
    void Assign(TPersistent* Source) override;

private:
    bool FVisible = true;
    bool FEnabled = true;
    bool FChecked = true;
    std::string FCaption = "Show Tips At Startup";
};

}  // namespace tamarin
