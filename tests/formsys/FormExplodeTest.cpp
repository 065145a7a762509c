// The form explode on the headless screen: the outlines one effect draws,
// the screen as it was once the effect ends (also when the form moves or
// goes mid-effect), the form's own handlers, form files; and the screen
// canvas.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "controls/KELTScreenCanvas.h"
#include "host/core/FormFiles.h"
#include "host/gdi/Gdi.h"
#include "system/KELTFormExplode.h"
#include "tests/support/FormFixture.h"
#include "tests/support/SamePixels.h"

namespace tamarin::testing {
namespace {

// base with rects drawn inverted, one after the other, as the effect draws.
TSurface WithOutlines(const TSurface& base, const std::vector<TRect>& rects) {
    auto surface = std::make_shared<TSurface>(base);
    HDC dc = CreateSurfaceDC(surface, {0, 0}, nullptr);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    SetROP2(dc, R2_NOTXORPEN);
    for (const TRect& r : rects) Rectangle(dc, r.Left, r.Top, r.Right, r.Bottom);
    DeleteDC(dc);
    return *surface;
}

// The first pass of an explode from start to target: Steps + 1 outlines,
// each step the distance divided by Steps and truncated.
std::vector<TRect> FirstPass(TRect start, TRect target, int steps) {
    const int n = steps == 0 ? 1 : steps;
    const int dL = (target.Left - start.Left) / n, dT = (target.Top - start.Top) / n;
    const int dR = (target.Right - start.Right) / n, dB = (target.Bottom - start.Bottom) / n;
    std::vector<TRect> rects;
    for (int k = 0; k <= n; ++k)
        rects.push_back({start.Left + k * dL, start.Top + k * dT, start.Right + k * dR, start.Bottom + k * dB});
    return rects;
}

class FormExplode : public VclTest {
protected:
    TForm* FForm = MakeForm();
    TKELFormExplode* FExplode = new TKELFormExplode(FForm);
    std::vector<TRect> FPoints;  // what OnGetPoints was given, call by call
    TSurface FMidEffect;         // the screen when OnGetPoints runs the second time
    TSurface FBefore;

    TForm* MakeForm() {
        TForm* f = NewForm(301, 201);
        f->SetName("Form1");
        f->SetBounds(100, 100, 301, 201);
        return f;
    }
    void SetUp() override {
        FExplode->SetName("Explode1");
        FExplode->OnGetPoints = [this](TObject*, int& l, int& t, int& r, int& b) {
            FPoints.push_back({l, t, r, b});
            if (FPoints.size() == 2) FMidEffect = *GetScreenSurface();
        };
        FBackend.CaptureScreen();
        FBefore = *GetScreenSurface();
    }
    TRect FormRect() const { return {100, 100, 401, 301}; }
    // A hidden window that runs what the test gives it at the effect's first
    // pumping of messages.
    void AtFirstPump(std::function<void()> action) {
        FAction = std::move(action);
        FProbe = AllocateHWnd([this](TMessage& m) {
            if (m.Msg == WM_USER && FAction) std::exchange(FAction, nullptr)();
        });
        PostMessageA(FProbe, WM_USER, 0, 0);
    }
    void TearDown() override {
        if (FProbe) DeallocateHWnd(FProbe);
        VclTest::TearDown();
    }

private:
    std::function<void()> FAction;
    HWND FProbe = nullptr;
};

TEST_F(FormExplode, ExplodeDrawsEachOutlineOfThePassAndLeavesTheScreenAsItWas) {
    struct TCase {
        const char* Name;
        TKELWipeType Wipe;
        int Steps;
        TRect Start;
    };
    const TCase cases[] = {
        // 301 x 201 at (100, 100): the middle is 100 + rnd(150.5) = 250, 100 + rnd(100.5) = 200.
        {"form middle", wsFormMiddle, 40, {248, 198, 252, 202}},
        {"screen top left", wsScreenTopLeft, 4, {0, 0, 5, 5}},
        {"form bottom right keeps its corners crossed", wsFormBottomRight, 5, {401, 301, 396, 296}},
        {"screen middle, 0 steps count as 1", wsScreenMiddle, 0, {510, 382, 514, 386}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FPoints.clear();
        FExplode->SetOnShowType(c.Wipe);
        FExplode->SetNoOfSteps(std::uint16_t(c.Steps));
        FExplode->MyOnShow(FForm);
        ASSERT_EQ(FPoints.size(), 2u);
        EXPECT_EQ(FPoints[0], c.Start);
        EXPECT_TRUE(SamePixels(FMidEffect, WithOutlines(FBefore, FirstPass(c.Start, FormRect(), c.Steps))));
        EXPECT_TRUE(SamePixels(*GetScreenSurface(), FBefore));
        FExplode->MyOnPaint(FForm);  // arms it again
    }
}

TEST_F(FormExplode, CustomPointsComeFromThePropertiesAndTheHandler) {
    FExplode->SetOnShowType(wsCustompoint);
    FExplode->SetCustomLeft(30), FExplode->SetCustomTop(40), FExplode->SetCustomRight(60), FExplode->SetCustomBottom(50);
    int l, t, r, b;
    FExplode->GetSrect(l, t, r, b, wsCustompoint);
    EXPECT_EQ((TRect{l, t, r, b}), (TRect{30, 40, 60, 50}));
    FExplode->GetSrect(l, t, r, b, wsFormTopRight);
    EXPECT_EQ((TRect{l, t, r, b}), (TRect{401, 100, 396, 105}));

    // A handler that answers differently the second time still leaves the
    // screen as it was: the second pass takes back what the first drew.
    FPoints.clear();
    FExplode->OnGetPoints = [this](TObject*, int& l, int& t, int& r, int& b) {
        FPoints.push_back({l, t, r, b});
        if (FPoints.size() == 2) l = 700, t = 600, r = 710, b = 610;
    };
    FExplode->MyOnShow(FForm);
    EXPECT_EQ(FPoints.size(), 2u);
    EXPECT_TRUE(SamePixels(*GetScreenSurface(), FBefore));
}

TEST_F(FormExplode, ShowingAndHidingPlayEffectsAndRunTheFormsOwnHandlersOncePerNotification) {
    delete FExplode;
    int shows = 0, paints = 0, hides = 0;
    FForm->OnShow = [&](TObject*) { ++shows; };
    FForm->OnPaint = [&](TObject*) { ++paints; };
    FForm->OnHide = [&](TObject*) { ++hides; };
    FExplode = new TKELFormExplode(FForm);
    FExplode->OnGetPoints = [this](TObject*, int& l, int& t, int& r, int& b) { FPoints.push_back({l, t, r, b}); };
    for (int cycle = 1; cycle <= 3; ++cycle) {
        FForm->Show();
        Pump();
        EXPECT_EQ(shows, cycle);
        EXPECT_GE(paints, cycle);
        FForm->Hide();
        Pump();
        EXPECT_EQ(hides, cycle);
        // Two calls for each explode, one for each implode.
        EXPECT_EQ(FPoints.size(), std::size_t(3 * cycle));
    }
    EXPECT_TRUE(SamePixels(*GetScreenSurface(), FBefore));

    // Only on hide: showing plays nothing and still runs the form's OnShow.
    FExplode->SetShow(onHide);
    FPoints.clear();
    FForm->Show();
    Pump();
    EXPECT_EQ(shows, 4);
    EXPECT_TRUE(FPoints.empty());
    FForm->Hide();
    EXPECT_EQ(FPoints.size(), 1u);

    // Gone, the component gives the form its own handlers back.
    delete FExplode;
    FExplode = nullptr;
    FForm->Show();
    EXPECT_EQ(shows, 5);
    EXPECT_EQ(FPoints.size(), 1u);
}

TEST_F(FormExplode, AHandlerTheApplicationGivesAtRunTimeBecomesTheFormsOwnAtThePaint) {
    FForm->Show();
    Pump();
    int shows = 0;
    FForm->OnShow = [&](TObject*) { ++shows; };  // replaces the component's handler
    FForm->Invalidate();
    Pump();
    EXPECT_TRUE(FExplode->HoldsEvent(FForm->OnShow));
    FForm->Hide();
    FPoints.clear();
    FForm->Show();
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(FPoints.size(), 2u);
}

TEST_F(FormExplode, AFormMovedMidEffectLeavesNoOutlineBehind) {
    for (bool explode : {true, false}) {
        SCOPED_TRACE(explode ? "explode" : "implode");
        FForm->SetBounds(100, 100, 301, 201);
        AtFirstPump([this] { FForm->SetBounds(500, 400, 200, 100); });
        if (explode) FExplode->MyOnShow(FForm);
        else FExplode->MyOnHide(FForm);
        EXPECT_TRUE(SamePixels(*GetScreenSurface(), FBefore));
        FExplode->MyOnPaint(FForm);
    }
}

TEST_F(FormExplode, AFormFreedMidEffectLeavesNoOutlineBehind) {
    for (bool explode : {true, false}) {
        SCOPED_TRACE(explode ? "explode" : "implode");
        if (!FForm) {
            FForm = MakeForm();
            FExplode = new TKELFormExplode(FForm);
        }
        bool ownHandlerRan = false;
        FForm->OnShow = FForm->OnHide = [&](TObject*) { ownHandlerRan = true; };
        FExplode->MyOnPaint(FForm);  // takes the handlers over as the form's own
        AtFirstPump([this] {
            delete FForm;
            FForm = nullptr;
        });
        TKELFormExplode* explodeOfForm = FExplode;
        if (explode) explodeOfForm->MyOnShow(explodeOfForm->Owner());
        else explodeOfForm->MyOnHide(explodeOfForm->Owner());
        EXPECT_EQ(FForm, nullptr);
        EXPECT_FALSE(ownHandlerRan);
        EXPECT_TRUE(SamePixels(*GetScreenSurface(), FBefore));
    }
}

TEST_F(FormExplode, TheDesignersFormIsLeftAlone) {
    TForm* designed = NewForm();
    designed->SetDesigning(true);
    int shows = 0;
    designed->OnShow = [&](TObject*) { ++shows; };
    auto* explode = new TKELFormExplode(designed);
    EXPECT_FALSE(explode->HoldsEvent(designed->OnShow));
    EXPECT_FALSE(explode->HoldsEvent(designed->OnPaint));
    designed->OnShow(designed);
    EXPECT_EQ(shows, 1);
}

TEST_F(FormExplode, OnlyAFormCanOwnIt) {
    TComponent other(nullptr);
    EXPECT_THROW(TKELFormExplode{&other}, EInvalidCast);
}

TEST_F(FormExplode, FormFileRoundTripKeepsTheFormsOwnHandlerNames) {
    const std::string text =
        "object Form2: TForm\n"
        "  Left = 0\n  Top = 0\n  Width = 200\n  Height = 100\n"
        "  OnHide = FormHide\n  OnPaint = FormPaint\n  OnShow = FormShow\n"
        "  object Explode2: TKELFormExplode\n"
        "    NoOfSteps = 12\n    ShowType = onShow\n    OnShowType = wsScreenBottomRight\n"
        "    OnCloseType = wsCustompoint\n    CustomLeft = 1\n    CustomTop = 2\n    CustomBottom = 4\n"
        "    CustomRight = 3\n    OnGetPoints = GetPoints\n    Left = 0\n    Top = 0\n"
        "  end\n"
        "end\n";
    TEventTable events;
    int shows = 0;
    events.Add<void(TObject*)>("FormShow", [&](TObject*) { ++shows; });
    events.Add<void(TObject*)>("FormPaint", [](TObject*) {});
    events.Add<void(TObject*)>("FormHide", [](TObject*) {});
    events.Add<void(TObject*, int&, int&, int&, int&)>("GetPoints", [](TObject*, int&, int&, int&, int&) {});
    TFormReadOptions options;
    options.Resolver = events.Resolver();
    auto* form = dynamic_cast<TForm*>(ReadComponentText(text, FApp.get(), options));
    ASSERT_NE(form, nullptr);
    auto* explode = dynamic_cast<TKELFormExplode*>(form->FindComponent("Explode2"));
    ASSERT_NE(explode, nullptr);
    EXPECT_TRUE(explode->HoldsEvent(form->OnShow));
    EXPECT_EQ(explode->OnShowType(), wsScreenBottomRight);
    EXPECT_EQ(explode->CustomBottom(), 4);
    const std::string written = WriteComponentText(*form);
    EXPECT_NE(written.find("  OnShow = FormShow\n"), std::string::npos) << written;
    const std::string block = text.substr(text.find("  object Explode2"));
    EXPECT_NE(written.find(block), std::string::npos) << written;
    form->Show();
    EXPECT_EQ(shows, 1);
    delete form;
    auto* again = dynamic_cast<TForm*>(ReadComponentText(written, FApp.get(), options));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(WriteComponentText(*again), written);

    // At run time a form without handlers of its own is written without
    // them, though the component's handlers stand in their place.
    TForm* bare = NewForm();
    bare->SetName("Form4");
    auto* taking = new TKELFormExplode(bare);
    EXPECT_TRUE(taking->HoldsEvent(bare->OnShow));
    const std::string bareText = WriteComponentText(*bare);
    EXPECT_EQ(bareText.find("OnShow"), std::string::npos) << bareText;
    EXPECT_EQ(bareText.find("OnPaint"), std::string::npos) << bareText;
    bare->Show();  // hands OnShow back, takes it again at the paint
    Pump();
    EXPECT_TRUE(taking->HoldsEvent(bare->OnShow));
    EXPECT_EQ(WriteComponentText(*bare).find("OnShow"), std::string::npos);

    // Defaults are left out; the four custom points are always written.
    TForm* plain = NewForm();
    plain->SetName("Form3");
    plain->SetDesigning(true);
    (new TKELFormExplode(plain))->SetName("Explode3");
    EXPECT_NE(WriteComponentText(*plain).find("  object Explode3: TKELFormExplode\n    CustomLeft = 0\n    CustomTop = "
                                              "0\n    CustomBottom = 0\n    CustomRight = 0\n    Left = 0\n    Top = 0\n  end\n"),
              std::string::npos)
        << WriteComponentText(*plain);
}

// ---- the screen canvas ------------------------------------------------------------

TEST_F(FormExplode, TheScreenCanvasDrawsOnTheScreenAndRestoresOnRequest) {
    FForm->Show();
    Pump();
    TKELScreenCanvas canvas(FForm);
    EXPECT_EQ(canvas.GetWidth(), 1024);
    EXPECT_EQ(canvas.GetHeight(), 768);
    canvas.EndPaint();  // not painting: nothing happens, not even a repaint
    EXPECT_FALSE(NeedsPaint(FForm->Handle()));

    TCanvas* c = canvas.GetCanvas();
    EXPECT_TRUE(canvas.Painting());
    c->Brush()->SetColor(clRed);
    c->FillRect({600, 500, 640, 520});
    EXPECT_EQ(GetScreenSurface()->At(620, 510), 0x0000FFu);
    EXPECT_EQ(GetScreenSurface()->At(599, 510), FBefore.At(599, 510));
    EXPECT_EQ(canvas.GetCanvas(), c);
    canvas.EndPaint();
    EXPECT_FALSE(canvas.Painting());
    EXPECT_FALSE(NeedsPaint(FForm->Handle()));

    canvas.SetAutoRestore(true);
    canvas.BeginPaint();
    canvas.EndPaint();
    EXPECT_TRUE(NeedsPaint(FForm->Handle()));
    Pump();
    canvas.RestoreScreen();
    EXPECT_TRUE(NeedsPaint(FForm->Handle()));
}

}  // namespace
}  // namespace tamarin::testing
