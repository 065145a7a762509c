#pragma once
// TKELQuickInfo: a box of up to ten text lines with a caption and an OK
// button. Its form, TKELQuickInfoForm, is built per run (owner: the
// application), shown modally and freed; QuickInfoForm() is it while it
// shows. The lines start with the library's own banner.
#include <array>
#include <memory>
#include <string>

#include "foundation/KELClasses.h"
#include "host/stdctrls/Buttons.h"
#include "host/stdctrls/ExtPanel.h"
#include "host/stdctrls/StatusBar.h"
#include "host/stdctrls/StdLabel.h"
#include "host/vcl/Forms.h"

namespace tamarin {

inline constexpr int kQuickInfoLines = 10;

class TKELQuickInfoForm : public TForm {
    TAMARIN_CLASS(TKELQuickInfoForm, TForm)
public:
    explicit TKELQuickInfoForm(TComponent* AOwner);

    TBevel* Bevel1;
    std::array<TLabel*, kQuickInfoLines> Labels{};  // Label1 to Label10
    TBitBtn* BitBtn1;
    TStatusBar* StatusBar1;
};

class TKELQuickInfo : public TKELExecComponent {
    TAMARIN_CLASS(TKELQuickInfo, TKELExecComponent)
public:
    // The banner the lines start with.
    static const std::array<const char*, kQuickInfoLines> BannerLines;

    explicit TKELQuickInfo(TComponent* AOwner);
    ~TKELQuickInfo() override;

    // Shows the box modally; True.
    bool Execute() override;
    // Gives form the caption, lines, alignment and fonts Execute shows.
    void Dress(TKELQuickInfoForm& form) const;

#define TAMARIN_QUICK_INFO_LINE(N)                                         \
    const std::string& Line##N() const { return FLines[N - 1]; }           \
    void SetLine##N(const std::string& Value) { FLines[N - 1] = Value; }
    TAMARIN_QUICK_INFO_LINE(1)
    TAMARIN_QUICK_INFO_LINE(2)
    TAMARIN_QUICK_INFO_LINE(3)
    TAMARIN_QUICK_INFO_LINE(4)
    TAMARIN_QUICK_INFO_LINE(5)
    TAMARIN_QUICK_INFO_LINE(6)
    TAMARIN_QUICK_INFO_LINE(7)
    TAMARIN_QUICK_INFO_LINE(8)
    TAMARIN_QUICK_INFO_LINE(9)
    TAMARIN_QUICK_INFO_LINE(10)
#undef TAMARIN_QUICK_INFO_LINE
    TFont* Fonts() const { return FFonts.get(); }
    void SetFonts(TFont* Value) { FFonts->Assign(Value); }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value) { FAlignment = Value; }
    const std::string& InfoboxCaption() const { return FInfoboxCaption; }
    void SetInfoboxCaption(const std::string& Value) { FInfoboxCaption = Value; }

    TKELQuickInfoForm* QuickInfoForm() const { return FQuickInfoForm; }

private:
    std::array<std::string, kQuickInfoLines> FLines;
    std::unique_ptr<TFont> FFonts;
    TAlignment FAlignment = taCenter;
    std::string FInfoboxCaption = "Quick Information Box";
    TKELQuickInfoForm* FQuickInfoForm = nullptr;
};

}  // namespace tamarin
