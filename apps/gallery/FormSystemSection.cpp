// The form and application components: on "KEL System/2" the explode's
// outlines as they stand on the screen after the first pass of an explode
// (captured from the headless screen), and tiles for the single-instance,
// top-most, size-limit and aspect components; on "KEL System/1" the
// application settings; on "KEL Controls/2" the screen canvas, with what it
// drew on the screen.
#include <algorithm>
#include <string>
#include <vector>

#include "apps/gallery/ComponentTile.h"
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "controls/KELTScreenCanvas.h"
#include "host/backend/headless/HeadlessBackend.h"
#include "host/core/FormFiles.h"
#include "host/gdi/Gdi.h"
#include "host/stdctrls/ExtImage.h"
#include "host/stdctrls/ExtPanel.h"
#include "system/KELTApplication.h"
#include "system/KELTFormAspect.h"
#include "system/KELTFormExplode.h"
#include "system/KELTFormSizeOptions.h"
#include "system/KELTFormTopMost.h"
#include "system/KELTOnlyOne.h"

namespace tamarin::gallery {
namespace {

constexpr int kTileWidth = 270, kTileHeight = 82;

// A tile naming a non-visual component, its main properties below.
void Tile(TForm& form, TWinControl& area, int x, int y, const std::string& name,
          const std::vector<std::string>& lines) {
    TextTile(form, area, x, y, kTileWidth, kTileHeight, name, lines);
}

// Where the explode's demonstration form stands on the render screen, and
// the part of the screen that the picture shows.
constexpr TRect kDemoForm{20, 20, 280, 190};
constexpr TRect kShot{10, 10, 290, 200};

void BuildSystem2(TForm& form, TWinControl& area) {
    area.SetClientWidth(2 * kTileWidth + kShot.Width() + 30);
    area.SetClientHeight(std::max(20 + 3 * (kTileHeight + 8), 76 + kShot.Height()));
    Note(form, &area, 0, 0, "TKELFormExplode mid-effect, on the screen");
    auto* shot = Put<TImage>(form, &area, 0, 20, kShot.Width(), kShot.Height());
    shot->SetName("ExplodeShot");
    Note(form, &area, 0, 24 + kShot.Height(), "The first pass of an explode from wsFormMiddle,");
    Note(form, &area, 0, 40 + kShot.Height(), "12 steps: each outline drawn inverted, erased");
    Note(form, &area, 0, 56 + kShot.Height(), "again by the second pass.");
    const int x0 = kShot.Width() + 20;
    Note(form, &area, x0, 0, "Form behaviour components");

    // The components stand on a form of their own that never shows, so that
    // none of them acts on the page.
    auto* holder = new TForm(&form);
    auto* onlyOne = new TKELOnlyOne(holder);
    Tile(form, area, x0, 20, "TKELOnlyOne",
         {PropertyLine(*onlyOne, "AllowedInstances"), PropertyLine(*onlyOne, "ActionOnExceed")});
    auto* topMost = new TKELTopMost(holder);
    Tile(form, area, x0 + kTileWidth + 8, 20, "TKELTopMost", {PropertyLine(*topMost, "Active")});
    auto* sizes = new TKELFormSizes(holder);
    sizes->SetMinimumWidth(320), sizes->SetMaximumWidth(800), sizes->SetMinimumHeight(200);
    sizes->SetOptions({mMinimumWidth, mMinimumHeight});
    Tile(form, area, x0, 20 + kTileHeight + 8, "TKELFormSizes",
         {PropertyLine(*sizes, "MinimumWidth") + ", " + PropertyLine(*sizes, "MaximumWidth"),
          PropertyLine(*sizes, "MinimumHeight") + ", " + PropertyLine(*sizes, "MaximumHeight"), PropertyLine(*sizes, "Options")});
    auto* aspect = new TKELFormAspect(holder);
    aspect->SetRatioWidth(4), aspect->SetRatioHeight(3);
    Tile(form, area, x0 + kTileWidth + 8, 20 + kTileHeight + 8, "TKELFormAspect",
         {PropertyLine(*aspect, "RatioWidth") + ", " + PropertyLine(*aspect, "RatioHeight"), PropertyLine(*aspect, "Client"),
          "Dragging: height : width = 42 : 40"});
    Tile(form, area, x0, 20 + 2 * (kTileHeight + 8), "TKELFormExplode",
         {"NoOfSteps = 40, ShowType = onAlways", "OnShowType = wsFormMiddle", "OnCloseType = wsFormMiddle"});
}

// Shows a small form with an explode on it; when the explode asks for its
// points the second time, its first pass stands on the screen: that part
// of the screen goes into the picture.
void PoseSystem2(TForm& form, THeadlessBackend& backend) {
    auto* shot = dynamic_cast<TImage*>(form.FindComponent("ExplodeShot"));
    if (!shot) return;
    auto* demo = new TForm(&form);
    demo->SetCaption("Exploding");
    demo->SetBounds(kDemoForm.Left, kDemoForm.Top, kDemoForm.Width(), kDemoForm.Height());
    auto* explode = new TKELFormExplode(demo);
    explode->SetNoOfSteps(12);
    int calls = 0;
    explode->OnGetPoints = [&](TObject*, int&, int&, int&, int&) {
        if (++calls != 2) return;
        TBitmap* picture = shot->Picture()->Bitmap();
        picture->SetSize(kShot.Width(), kShot.Height());
        HDC screen = GetDC(nullptr);
        BitBlt(picture->Canvas()->Handle(), 0, 0, kShot.Width(), kShot.Height(), screen, kShot.Left, kShot.Top,
               SRCCOPY);
        ReleaseDC(nullptr, screen);
    };
    backend.CaptureScreen();  // the screen as it shows, under the outlines
    demo->Show();
    backend.Pump();
    demo->Hide();
    delete demo;
    shot->Invalidate();
    backend.Pump();
}

void BuildSystem1(TForm& form, TWinControl& area) {
    area.SetClientWidth(kTileWidth);
    area.SetClientHeight(20 + kTileHeight + 24);
    Note(form, &area, 0, 0, "Application settings");
    auto* app = new TKELApplication(&form);
    Tile(form, area, 0, 20, "TKELApplication",
         {PropertyLine(*app, "ApplicationTitle"), PropertyLine(*app, "HintPause") + ", " + PropertyLine(*app, "ShowHint"),
          PropertyLine(*app, "HintColor")});
}

// The screen canvas draws a framed band across the part of the screen the
// picture then shows.
constexpr TRect kCanvasShot{1300, 20, 1580, 120};

void BuildScreenCanvas(TForm& form, TWinControl& area) {
    area.SetClientWidth(kCanvasShot.Width());
    area.SetClientHeight(20 + kCanvasShot.Height() + 20);
    Note(form, &area, 0, 0, "TKELScreenCanvas: drawn on the screen");
    auto* shot = Put<TImage>(form, &area, 0, 20, kCanvasShot.Width(), kCanvasShot.Height());
    shot->SetName("ScreenCanvasShot");
    auto* canvas = new TKELScreenCanvas(&form);
    canvas->SetName("ScreenCanvas1");
    Note(form, &area, 0, 24 + kCanvasShot.Height(), PropertyLine(*canvas, "AutoRestore"));
}

void PoseScreenCanvas(TForm& form, THeadlessBackend& backend) {
    auto* shot = dynamic_cast<TImage*>(form.FindComponent("ScreenCanvasShot"));
    auto* screenCanvas = dynamic_cast<TKELScreenCanvas*>(form.FindComponent("ScreenCanvas1"));
    if (!shot || !screenCanvas) return;
    backend.CaptureScreen();
    TCanvas* c = screenCanvas->GetCanvas();
    const TRect band{kCanvasShot.Left + 20, kCanvasShot.Top + 20, kCanvasShot.Right - 20, kCanvasShot.Bottom - 20};
    c->Brush()->SetColor(clYellow);
    c->Pen()->SetColor(clNavy);
    c->Pen()->SetWidth(3);
    c->Rectangle(band.Left, band.Top, band.Right, band.Bottom);
    c->Brush()->SetStyle(bsClear);
    c->Font()->SetColor(clNavy);
    c->TextOut(band.Left + 12, band.Top + 20, "Screen.Width x Screen.Height = " +
                                                  std::to_string(screenCanvas->GetWidth()) + " x " +
                                                  std::to_string(screenCanvas->GetHeight()));
    TBitmap* picture = shot->Picture()->Bitmap();
    picture->SetSize(kCanvasShot.Width(), kCanvasShot.Height());
    BitBlt(picture->Canvas()->Handle(), 0, 0, kCanvasShot.Width(), kCanvasShot.Height(), c->Handle(),
           kCanvasShot.Left, kCanvasShot.Top, SRCCOPY);
    screenCanvas->EndPaint();
    shot->Invalidate();
    backend.Pump();
}

TGallerySectionRegistration system2({"kel-system-2", "form-behaviour", BuildSystem2, PoseSystem2});
TGallerySectionRegistration system1({"kel-system-1", "form-behaviour", BuildSystem1, nullptr});
TGallerySectionRegistration screenCanvas({"kel-controls-2", "screen-canvas", BuildScreenCanvas, PoseScreenCanvas});

}  // namespace
}  // namespace tamarin::gallery
