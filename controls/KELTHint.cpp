/*
 * Replaces the application's hint window with a balloon that points at the mouse. TKELHint holds
 * the settings and installs TKELNewHint as the hint window class at run time; the window then
 * looks for a TKELHint among the main form's components. ActivateHint lets KELPlaceHint choose
 * direction and position, captures the screen there and only then shows the window. Paint builds
 * the balloon from that capture, so the area around its outline looks transparent. Without
 * settings or capture the inherited hint is used.
 */
#include "controls/KELTHint.h"

#include <algorithm>

#include "host/gdi/Regions.h"
#include "host/gdi/Text.h"
#include "host/user/Input.h"
#include "host/user/Paint.h"
#include "host/vcl/Application.h"
#include "host/vcl/Forms.h"
#include "host/vcl/Screen.h"
#include "render/KELPrimitives.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELHint) {
    published.add("Shadow", &TKELHint::Shadow, &TKELHint::SetShadow);
    published.add("Speechbubble", &TKELHint::Speechbubble, &TKELHint::SetSpeechbubble);
    published.add("Font3D", &TKELHint::Font3D, &TKELHint::SetFont3D);
    published.add("HintDirection", &TKELHint::HintDirection, &TKELHint::SetHintDirection).Default(dUpRight);
    published.add("UnUsedHintColor", &TKELHint::UnUsedHintColor, &TKELHint::SetUnUsedHintColor).Default(clLime);
    published.add("HintShadowColor", &TKELHint::HintShadowColor, &TKELHint::SetHintShadowColor).Default(clBlack);
    published.add("HintFont", &TKELHint::HintFont, &TKELHint::SetHintFont);
    published.add("HintPauseTime", &TKELHint::HintPauseTime, &TKELHint::SetHintPauseTime).Default(600);
    published.add("Background", &TKELHint::Background, &TKELHint::SetBackground);
    published.event("OnSelectHintDirection", &TKELHint::OnSelectHintDirection).Type("TOnSelectHintDirection");
}

// It publishes nothing of its own; Install hands the class to the application.
TAMARIN_REGISTER_CLASS(TKELNewHint) {}

namespace {

// Extra room around the text: the frame, the shadow and the pointer.
constexpr int kExtraWidth = 16;
constexpr int kExtraHeightUp = 20;
constexpr int kExtraHeightDown = 29;
// A downward balloon's body starts below its pointer.
constexpr int kPointerHeight = 15;

TKELDirectionB OtherSide(TKELDirectionB d) {
    switch (d) {
        case dUpRight: return dUpLeft;
        case dUpLeft: return dUpRight;
        case dDownRight: return dDownLeft;
        case dDownLeft: return dDownRight;
    }
    return d;
}

TKELDirectionB OtherEnd(TKELDirectionB d) {
    switch (d) {
        case dUpRight: return dDownRight;
        case dUpLeft: return dDownLeft;
        case dDownRight: return dUpRight;
        case dDownLeft: return dUpLeft;
    }
    return d;
}

bool IsLeftward(TKELDirectionB d) { return d == dUpLeft || d == dDownLeft; }

// The owner a TKELHint gets: at run time the application's main form, when there is one.
TComponent* RunTimeOwner(TComponent* AOwner) {
    if (AOwner && AOwner->Designing()) return AOwner;
    TApplication* app = ApplicationInstance();
    // FindSettings searches the main form's components, so a hint owned by another form would not
    // be found. Before there is a main form the given owner stays.
    if (app && app->MainForm()) return app->MainForm();
    return AOwner;
}

bool AtRunTime(TComponent* AOwner) { return !AOwner || !AOwner->Designing(); }

}  // namespace

// Starts with the wanted direction and flips side or end while the balloon does not fit. With the
// mouse at (1000, 10), a text of 100 by 13 and a screen of 1024 by 768, w is 116, hUp 33 and hDown
// 42. dUpRight would end at 1116, dUpLeft would begin 28 above the screen, and dDownLeft fits with
// its corner at (890, 25).
TKELHintPlacement KELPlaceHint(TKELDirectionB Start, TPoint Mouse, const TRect& TextRect, int ScreenWidth,
                               int ScreenHeight) {
    // Widths and heights in 64 bits: a text rectangle from outside code may be huge.
    const std::int64_t w = std::int64_t(TextRect.Right) - TextRect.Left + kExtraWidth;
    const std::int64_t hUp = std::int64_t(TextRect.Bottom) - TextRect.Top + kExtraHeightUp;
    const std::int64_t hDown = std::int64_t(TextRect.Bottom) - TextRect.Top + kExtraHeightDown;
    const std::int64_t x = Mouse.x, y = Mouse.y;
    // A leftward balloon ends 6 to the right of the mouse because PointerOf puts its tip at W - 6,
    // which brings the tip to the mouse's x.
    auto fitsAcross = [&](TKELDirectionB d) { return IsLeftward(d) ? x + 6 - w >= 0 : x + w <= ScreenWidth; };
    auto fitsUpright = [&](TKELDirectionB d) {
        return KELIsDownward(d) ? y + 15 + hDown <= ScreenHeight : y - 5 - hUp >= 0;
    };

    unsigned tried = 0;
    auto wasTried = [&](TKELDirectionB d) { return (tried >> unsigned(d)) & 1u; };
    TKELDirectionB d = Start;
    for (;;) {
        // A flip goes only to a direction not yet tried, so the loop ends after at most four
        // passes, perhaps on a direction that does not fit.
        tried |= 1u << unsigned(d);
        if (!fitsAcross(d) && !wasTried(OtherSide(d))) {
            d = OtherSide(d);
            continue;
        }
        if (!fitsUpright(d) && !wasTried(OtherEnd(d))) {
            d = OtherEnd(d);
            continue;
        }
        break;
    }

    const std::int64_t h = KELIsDownward(d) ? hDown : hUp;
    std::int64_t left = IsLeftward(d) ? x + 6 - w : x;
    std::int64_t top = KELIsDownward(d) ? y + 15 : y - 5 - hUp;
    TKELHintPlacement placement;
    placement.Direction = d;
    placement.Fits = fitsAcross(d) && fitsUpright(d);
    if (!placement.Fits) {
        // The outer max wins when the balloon is larger than the screen, so its top left corner
        // stays visible.
        left = std::max<std::int64_t>(0, std::min<std::int64_t>(left, ScreenWidth - w));
        top = std::max<std::int64_t>(0, std::min<std::int64_t>(top, ScreenHeight - h));
    }
    placement.TopLeft = {int(std::clamp<std::int64_t>(left, INT32_MIN, INT32_MAX)),
                         int(std::clamp<std::int64_t>(top, INT32_MIN, INT32_MAX))};
    return placement;
}

// ---- TKELHint ----------------------------------------------------------------

TKELHint::TKELHint(TComponent* AOwner)
    : TKELComponent(RunTimeOwner(AOwner)),
      FFont3D(std::make_unique<TKELFont3D>(nullptr)),
      FHintFont(std::make_unique<TFont>()) {
    // This asks the owner that was passed in, as RunTimeOwner does, and no owner counts as run
    // time.
    if (AtRunTime(AOwner)) Install();
    else SetDesigning(true, false);
}

TKELHint::~TKELHint() {
    Uninstall();
    BeginDestroy();
}

void TKELHint::Loaded() {
    inherited::Loaded();
    // The constructor installed with the initial values; a second run applies the font and pause
    // time that were loaded since.
    if (!Designing()) Install();
}

void TKELHint::Install() {
    TApplication* app = Application;
    // Install runs repeatedly. The previous class and pause are saved the first time only, or
    // Uninstall would restore this component's own.
    if (!FInstalled) {
        FPreviousClass = app->HintWindowClass();
        FPreviousPause = app->HintPause();
        FInstalled = true;
    }
    // A new class frees the application's hint window; the next hint makes
    // one of the new class.
    app->SetHintWindowClass(&TKELNewHint::StaticClass());
    app->SetHintPause(FHintPauseTime);
    SetNewHintFont();
}

void TKELHint::Uninstall() {
    if (!FInstalled) return;
    FInstalled = false;
    TApplication* app = ApplicationInstance();
    // An application on its way out frees its hint window itself; one that
    // another component has given a class of its own since keeps it.
    if (!app || app->Destroying() || app->HintWindowClass() != &TKELNewHint::StaticClass()) return;
    app->SetHintWindowClass(FPreviousClass);
    app->SetHintPause(FPreviousPause);
}

void TKELHint::SetFont3D(TKELFont3D* Value) {
    if (Value) FFont3D->Assign(Value);
}

void TKELHint::SetHintFont(TFont* Value) {
    if (Value) FHintFont->Assign(Value);
    // While loading, the installation is left to Loaded.
    if (!Designing() && !Loading()) Install();
}

void TKELHint::SetHintPauseTime(int Value) {
    if (Value == FHintPauseTime) return;
    FHintPauseTime = Value;
    if (!Designing()) Application->SetHintPause(Value);
}

void TKELHint::SetBackground(TKELBackground* Value) {
    if (Value == FBackground) return;
    // The background is not owned. The free notification lets Notification clear the pointer when
    // the background goes first, so it has to move along with FBackground.
    if (FBackground) FBackground->RemoveFreeNotification(this);
    FBackground = Value;
    if (FBackground) FBackground->FreeNotification(this);
}

void TKELHint::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent && AComponent == FBackground) FBackground = nullptr;
}

void TKELHint::SetNewHintFont() {
    if (Designing()) return;
    // If no window of this class exists yet, nothing is lost: its constructor copies the font from
    // the settings.
    if (auto* window = dynamic_cast<TKELNewHint*>(Application->HintWindow())) window->Font()->Assign(FHintFont.get());
}

// ---- TKELNewHint -------------------------------------------------------------

TKELNewHint::TKELNewHint(TComponent* AOwner) : THintWindow(AOwner) {
    Canvas()->Brush()->SetStyle(bsClear);
    if (TKELHint* settings = FindSettings()) Font()->Assign(settings->HintFont());
}

TKELNewHint::~TKELNewHint() {
    UseSettings(nullptr);
    BeginDestroy();
}

TKELHint* TKELNewHint::FindSettings() {
    TApplication* app = ApplicationInstance();
    TCustomForm* main = app ? app->MainForm() : nullptr;
    if (!main) return nullptr;
    // The first TKELHint in component order supplies the settings. One that is being destroyed is
    // passed over so that the window does not attach to it again.
    for (int i = 0; i < main->ComponentCount(); ++i)
        if (auto* hint = dynamic_cast<TKELHint*>(main->Components(i)); hint && !hint->Destroying()) return hint;
    return nullptr;
}

void TKELNewHint::UseSettings(TKELHint* Settings) {
    if (Settings == FSettings) return;
    if (FSettings) FSettings->RemoveFreeNotification(this);
    FSettings = Settings;
    if (FSettings) FSettings->FreeNotification(this);
}

void TKELNewHint::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent && AComponent == FSettings) FSettings = nullptr;
}

void TKELNewHint::CreateParams(TCreateParams& Params) {
    inherited::CreateParams(Params);
    // The balloon draws its own edges; without settings the standard look stays.
    if (FSettings) Params.Style &= ~DWORD(WS_BORDER);
    Params.WindowClass.style |= CS_SAVEBITS;
}

TRect TKELNewHint::CalcHintRect(int maxWidth, const std::string& text) {
    // The settings are looked up here as well as in ActivateHint, so that they are known if the
    // handle is created while the text is being measured.
    UseSettings(FindSettings());
    return inherited::CalcHintRect(maxWidth, text);
}

void TKELNewHint::ActivateHint(TRect rect, const std::string& text) {
    // The old capture belongs to another place on the screen; without one, Paint falls back to the
    // inherited look.
    FCapture.reset();
    SetCaption(text);
    UseSettings(FindSettings());
    if (!FSettings || Designing()) {
        inherited::ActivateHint(rect, text);
        return;
    }

    TPoint mouse;
    GetCursorPos(&mouse);
    TKELDirectionB direction = FSettings->HintDirection();
    // The handler's choice is a starting point, as KELPlaceHint may still flip it.
    if (FSettings->OnSelectHintDirection) FSettings->OnSelectHintDirection(FindControlAtScreen(mouse), direction);
    const TKELHintPlacement placement = KELPlaceHint(direction, mouse, rect, Screen->Width(), Screen->Height());
    FDirection = placement.Direction;

    // These sums must match those in KELPlaceHint, or the window would not end where the fit was
    // tested. A text of 100 by 13 gives 116 by 33 upward and 116 by 42 downward.
    const int w = rect.Width() + kExtraWidth;
    const int h = rect.Height() + (KELIsDownward(FDirection) ? kExtraHeightDown : kExtraHeightUp);
    const TRect bounds{placement.TopLeft.x, placement.TopLeft.y, placement.TopLeft.x + w, placement.TopLeft.y + h};

    // The screen under the window, taken while the window is still hidden.
    FCapture = std::make_unique<TBitmap>(w, h);
    if (HDC display = CreateDC("DISPLAY", nullptr, nullptr, nullptr)) {
        BitBlt(FCapture->Canvas()->Handle(), 0, 0, w, h, display, bounds.Left, bounds.Top, SRCCOPY);
        DeleteDC(display);
    }
    inherited::ActivateHint(bounds, text);
    // First show exactly what was under the window; the paint draws the balloon.
    Canvas()->Draw(0, 0, FCapture.get());
}

void TKELNewHint::Paint() {
    if (Designing() || !FSettings || !FCapture) {
        inherited::Paint();
        return;
    }
    PaintBalloon(*FSettings);
}

namespace {

struct TPointer {
    TPoint A1, A2, A3;  // the pointer
    TPoint B1, B2, B3;  // its shadow (upward balloons)
};

// All points are in window coordinates. The pointer's base lies on the body's edge, 15 from the
// bottom or top, and its tip on the window's edge. Downward balloons have no shadow points, so
// PaintBalloon must not use B1 to B3 for them.
TPointer PointerOf(TKELDirectionB d, int W, int H) {
    switch (d) {
        case dUpRight: return {{10, H - 15}, {20, H - 15}, {0, H}, {12, H - 15}, {25, H - 15}, {12, H}};
        case dUpLeft:
            return {{W - 26, H - 15}, {W - 16, H - 15}, {W - 6, H}, {W - 33, H - 15}, {W - 11, H - 15}, {W - 6, H}};
        case dDownRight: return {{10, 15}, {20, 15}, {0, 0}, {}, {}, {}};
        case dDownLeft: return {{W - 26, 15}, {W - 16, 15}, {W - 6, 0}, {}, {}, {}};
    }
    return {};
}

// The caller deletes the region.
HRGN TriangleRgn(TPoint a, TPoint b, TPoint c) {
    const TPoint points[] = {a, b, c};
    return CreatePolygonRgn(points, 3, WINDING);
}

// Sets every pixel of x0..x1, y0..y1 (inclusive) inside region whose x and
// y are both even or both odd.
void Dither(TCanvas* canvas, HRGN region, int x0, int x1, int y0, int y1, TColor colour) {
    // The start is moved by one where x0 and y differ in parity: x0 10 begins at 10 in row 8 and
    // at 11 in row 9. As the pattern depends on the coordinates alone, neighbouring areas join
    // without a seam.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0 + ((x0 + y) & 1); x <= x1; x += 2)
            if (PtInRegion(region, x, y)) canvas->SetPixels(x, y, colour);
}

}  // namespace

// Two bitmaps are combined. P holds the inside of the balloon, white or the background. C holds
// the captured screen with the shadow and the outline, its inside filled with the key colour.
// Drawing C over P with the key transparent leaves P visible inside the balloon and the screen
// outside it. The text follows, and the window receives the finished picture in one copy.
void TKELNewHint::PaintBalloon(const TKELHint& S) {
    const int W = Width(), H = Height();
    const bool down = KELIsDownward(FDirection);
    const int T = down ? kPointerHeight : 0;
    const bool round = S.Speechbubble();
    // Screen pixels that happen to have this colour turn transparent too and show P, so it should
    // be a colour the screen hardly uses.
    const TColor key = S.UnUsedHintColor();

    TBitmap picture(W, H);
    TCanvas* P = picture.Canvas();
    P->Brush()->SetColor(clWhite);
    P->FillRect({0, 0, W, H});
    if (S.Background()) S.Background()->Draw(P->Handle(), W, H, true);

    const int offset = S.Font3D()->Offset();
    // The text moves up and left by the font's offset; with an offset of 2 a downward balloon
    // starts it at (6, 16).
    const TRect textRect{8 - offset, 3 + T - offset, W, H};
    const TPointer pointer = PointerOf(FDirection, W, H);

    // The balloon is drawn on a copy of the capture, which stays as it was
    // for a later repaint.
    TBitmap screen;
    screen.Assign(FCapture.get());
    TCanvas* C = screen.Canvas();

    if (S.Shadow()) {
        const TColor shade = S.HintShadowColor();
        // Only the strips at the right and below band are dithered, since the balloon drawn next
        // covers the rest. An upward balloon 33 high has top 8, bottom 24 and band 19.
        const int top = down ? 23 : 8, bottom = down ? H - 2 : H - 9, band = down ? H - 8 : H - 14;
        HRGN body = round ? CreateRoundRectRgn(10, top, W, bottom, 8, 8) : CreateRectRgn(10, top, W, bottom);
        Dither(C, body, W - 14, W, top, band, shade);
        Dither(C, body, 10, W, band, bottom, shade);
        DeleteObject(body);
        if (round && !down) {
            HRGN tip = TriangleRgn(pointer.B1, pointer.B2, pointer.B3);
            Dither(C, tip, pointer.B1.x, pointer.B2.x, pointer.B1.y, pointer.B3.y, shade);
            DeleteObject(tip);
        }
    }

    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(key);
    C->Pen()->SetWidth(1);
    // Three overlapping shapes give a raised edge. The black one reaches one pixel further right
    // and down, the white one covers all but that rim, and the key one, starting a pixel further
    // in, leaves white at the left and top. Their order therefore matters.
    auto shape = [&](TColor pen, int x1, int y1, int x2, int y2) {
        C->Pen()->SetColor(pen);
        if (round) C->RoundRect(x1, y1, x2, y2, 9, 9);
        else C->Rectangle(x1, y1, x2, y2);
    };
    if (down) {
        shape(clBlack, 1, 15, W - 6, H - 8);
        shape(clWhite, 0, 15, W - 7, H - 9);
        shape(key, 1, 16, W - 7, H - 9);
    } else {
        shape(clBlack, 1, 0, W - 6, H - 14);
        shape(clWhite, 0, 0, W - 7, H - 15);
        shape(key, 1, 1, W - 7, H - 15);
    }

    if (round) {
        // Open the body's edge where the pointer joins it.
        C->Pen()->SetColor(key);
        C->MoveTo(pointer.A1.x, pointer.A1.y);
        C->LineTo(pointer.A2.x, pointer.A2.y);
        HRGN tip = TriangleRgn(pointer.A1, pointer.A2, pointer.A3);
        // GDI needs a plain RGB value, while the key may be a system colour.
        HBRUSH brush = CreateSolidBrush(ColorToRGB(key));
        FillRgn(C->Handle(), tip, brush);
        DeleteObject(brush);
        DeleteObject(tip);
        C->Pen()->SetColor(clBlack);
        C->MoveTo(pointer.A2.x, pointer.A2.y);
        C->LineTo(pointer.A3.x, pointer.A3.y);
        // LineTo continues from A3, where the black line ended, and closes the second side; the
        // base stays open to the body.
        C->Pen()->SetColor(clWhite);
        C->LineTo(pointer.A1.x, pointer.A1.y);
    }

    // From here on P is complete but for the text, which goes on last so that nothing copied from
    // C can cover it.
    KELDrawTransparentBitmap(P, &screen, 0, 0, key);

    P->Font()->Assign(S.HintFont());
    S.Font3D()->Write(P->Font(), P->Handle(), textRect, Caption(), DT_WORDBREAK | DT_NOPREFIX);

    Canvas()->SetCopyMode(SRCCOPY);
    Canvas()->CopyRect(ClientRect(), P, ClientRect());
}

}  // namespace tamarin
