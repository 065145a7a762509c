#pragma once
// TKELTipTricks shows a tip-of-the-day box: a heading (DidYouKnow), a tip
// picked at random from Tips, the buttons OK, Next Tip, Other 1 and Other 2
// dressed from their TKELButtonDetails, and the show-at-start-up check box
// dressed from SetupCheckbox. OK fires OnOk and closes; Next Tip fires
// OnNext and shows another random tip (the same may come again); the other
// two fire OnCustom1 and OnCustom2 and leave the box open; the check box
// fires OnCheckClick. Every event gets the tips form as Sender. The box's
// final check state is not copied back into SetupCheckbox: read it in
// OnCheckClick from the form's CheckBox1.
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "foundation/KELButtonDetails.h"
#include "foundation/KELClasses.h"
#include "host/stdctrls/Buttons.h"
#include "host/stdctrls/ExtImage.h"
#include "host/stdctrls/ExtPanel.h"
#include "host/stdctrls/StatusBar.h"
#include "host/stdctrls/StdButtons.h"
#include "host/stdctrls/StdLabel.h"
#include "host/vcl/Forms.h"

namespace tamarin {

inline constexpr const char* kNoMoreTips = "No more Tips found";

// The controls of the tips form. LayOutTipParts puts them on any parent,
// so that the gallery can show the form's face.
struct TTipParts {
    TPanel* Panel1 = nullptr;     // lowered, the whole area above the status bar
    TBevel* Bevel1 = nullptr;     // the frame round the tip
    TPanel* Panel2 = nullptr;     // white, inside the bevel
    TImage* Image1 = nullptr;     // the picture strip
    TLabel* Label1 = nullptr;     // the heading
    TLabel* TipLabel = nullptr;   // the tip, word-wrapped
    TBitBtn* BitBtn1 = nullptr;   // OK
    TBitBtn* BitBtn2 = nullptr;   // Next Tip
    TBitBtn* BitBtn3 = nullptr;   // Other 1
    TBitBtn* BitBtn4 = nullptr;   // Other 2
    TCheckBox* CheckBox1 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
};
inline constexpr int kTipFormWidth = 424, kTipFormHeight = 236;
// The parts on parent (owner: owner), in a client area of the size above.
TTipParts LayOutTipParts(TComponent* owner, TWinControl* parent);

class TKELTipTricks;

class TTipDialog : public TForm, public TTipParts {
    TAMARIN_CLASS(TTipDialog, TForm)
public:
    explicit TTipDialog(TComponent* AOwner);
    ~TTipDialog() override;

    TStringList* TipList() const { return FTipList.get(); }
    // Seeds the picking of tips.
    void SeedTips(std::uint32_t seed) { FRandom.seed(seed); }
    // Shows a random tip of TipList, or "No more Tips found" when it is empty.
    void ShowRandomTip();

    void BitBtn1Click(TObject* Sender);  // OK
    void BitBtn2Click(TObject* Sender);  // Next Tip
    void BitBtn3Click(TObject* Sender);  // Other 1
    void BitBtn4Click(TObject* Sender);  // Other 2
    void CheckBox1Click(TObject* Sender);
    void FormCreate(TObject* Sender);
    void FormDestroy(TObject* Sender);

    TNotifyEvent FOnOk;
    TNotifyEvent FOnNext;
    TNotifyEvent FOnCustom1;
    TNotifyEvent FOnCustom2;
    TNotifyEvent FOnCheckClick;

private:
    void Fire(const TNotifyEvent& event) {
        if (event) event(this);
    }
    std::unique_ptr<TStringList> FTipList;
    std::mt19937 FRandom;
};

class TKELTipTricks : public TKELCustomDialog {
    TAMARIN_CLASS(TKELTipTricks, TKELCustomDialog)
public:
    explicit TKELTipTricks(TComponent* AOwner);
    ~TKELTipTricks() override;

    // Shows the tips form modally and frees it. True.
    bool Execute() override;
    // Dresses a tips form as the component says: font, caption, the parts
    // (DressTipParts), the handlers, the tip list and a first tip.
    void DressTipDialog(TTipDialog& Form);
    // The heading, the buttons from their details and the check box.
    void DressTipParts(const TTipParts& Parts) const;
    // Makes the tips picked reproducible (tests, the gallery).
    void SetRandomSeed(std::uint32_t Seed) { FRandom.seed(Seed); }
    // The tips form while Execute shows it, else nullptr.
    TTipDialog* TipForm() const { return FTipForm; }

    TKELCheckBoxInfo* SetupCheckbox() const { return FSetupCheckbox.get(); }
    void SetSetupCheckbox(TKELCheckBoxInfo* Value);
    TKELButtonDetails* Custom1BitBtn() const { return FCustom1BitBtn.get(); }
    void SetCustom1BitBtn(TKELButtonDetails* Value);
    TKELButtonDetails* Custom2BitBtn() const { return FCustom2BitBtn.get(); }
    void SetCustom2BitBtn(TKELButtonDetails* Value);
    TKELButtonDetails* OkBitBtn() const { return FOkBitBtn.get(); }
    void SetOkBitBtn(TKELButtonDetails* Value);
    TKELButtonDetails* NextTipBitBtn() const { return FNextTipBitBtn.get(); }
    void SetNextTipBitBtn(TKELButtonDetails* Value);
    TStrings* Tips() const { return FTips.get(); }
    void setitm(TStrings* Value);
    const std::string& TipDlgCaption() const { return FTipDlgCaption; }
    void SetTipDlgCaption(const std::string& Value) { FTipDlgCaption = Value; }
    const std::string& DidYouKnow() const { return FDidYouKnow; }
    void SetDidYouKnow(const std::string& Value) { FDidYouKnow = Value; }
    TFont* Fonts() const { return FFonts.get(); }
    void SetFonts(TFont* Value);

    TNotifyEvent OnCheckClick;
    TNotifyEvent OnCustom1;
    TNotifyEvent OnCustom2;
    TNotifyEvent OnOk;
    TNotifyEvent OnNext;

private:
    std::unique_ptr<TKELCheckBoxInfo> FSetupCheckbox;
    std::unique_ptr<TKELButtonDetails> FCustom1BitBtn;
    std::unique_ptr<TKELButtonDetails> FCustom2BitBtn;
    std::unique_ptr<TKELButtonDetails> FOkBitBtn;
    std::unique_ptr<TKELButtonDetails> FNextTipBitBtn;
    std::unique_ptr<TStringList> FTips;
    std::string FDidYouKnow = "Did You Know ... ?";
    std::unique_ptr<TFont> FFonts;
    std::string FTipDlgCaption;
    std::mt19937 FRandom;
    TTipDialog* FTipForm = nullptr;
};

}  // namespace tamarin
