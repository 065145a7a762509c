// The two start-up dialogs on the "KEL Dialogs" page: the splash screen's
// picture as it composes it (a gradient background, a centred picture,
// both frames) and the tips dialog's form dressed by its component, under
// a caption strip like the dialog's title bar.
#include <algorithm>

#include "apps/gallery/DialogFrame.h"
#include "apps/gallery/Gallery.h"
#include "dialogs/KELTSplashScreen.h"
#include "dialogs/KELTTipTrickDlg.h"
#include "host/stdctrls/ExtImage.h"
#include "host/stdctrls/ExtPanel.h"
#include "render/KELGradient.h"
#include "render/KELTBackground.h"

namespace tamarin::gallery {
namespace {

// The picture the splash centres: a card with the application's name.
std::unique_ptr<TBitmap> SplashCard() {
    auto card = std::make_unique<TBitmap>();
    card->SetSize(200, 90);
    TCanvas* c = card->Canvas();
    c->Brush()->SetColor(clInfoBk);
    c->Pen()->SetColor(clNavy);
    c->Rectangle(0, 0, 200, 90);
    c->Brush()->SetColor(clYellow);
    c->Ellipse(12, 22, 58, 68);
    c->Brush()->SetStyle(bsClear);
    c->Font()->SetSize(16);
    c->Font()->SetStyle({fsBold});
    c->Font()->SetColor(clNavy);
    c->TextOut(70, 22, "Tamarin");
    c->Font()->SetSize(8);
    c->Font()->SetStyle({});
    c->TextOut(70, 52, "Loading the workspace...");
    return card;
}

void BuildStartDialogs(TForm& form, TWinControl& area) {
    const int gap = 12;

    TKELBackground back(nullptr);
    back.SetBackgroundStyle(bGradient);
    back.Gradient()->SetFillStyle(Vertical);
    back.Gradient()->SetBeginColor(clNavy);
    back.Gradient()->SetEndColor(clTeal);
    TKELSplashScreen splash(nullptr);
    splash.SetBack(&back);
    splash.SetImg(SplashCard().get());
    auto* picture = new TImage(&form);
    splash.ComposeSplash(*picture->Picture()->Bitmap());
    picture->SetBounds(gap, gap, splash.SplashWidth(), splash.SplashHeight());
    picture->SetParent(&area);
    splash.SetBack(nullptr);

    TKELTipTricks tips(nullptr);
    tips.SetTipDlgCaption("Tip of the Day");
    tips.Custom1BitBtn()->SetCaption("Help");
    tips.Custom2BitBtn()->SetVisible(false);
    const int tipsLeft = 2 * gap + splash.SplashWidth();
    TPanel* body = DialogFrame(form, area, tipsLeft, gap, tips.TipDlgCaption(), {kTipFormWidth, kTipFormHeight});
    body->Font()->Assign(tips.Fonts());
    const TTipParts parts = LayOutTipParts(&form, body);
    tips.DressTipParts(parts);
    parts.TipLabel->SetCaption(
        "A splash screen shows its picture for DelayInMsec milliseconds while the application goes on "
        "loading; OnSplashDone tells when it has closed.");

    area.SetClientWidth(tipsLeft + kTipFormWidth + 2 + gap);
    area.SetClientHeight(gap + std::max(splash.SplashHeight(), kTipFormHeight + 20) + gap);
}

TGallerySectionRegistration startSection({"kel-dialogs", "start", BuildStartDialogs, nullptr});

}  // namespace
}  // namespace tamarin::gallery
