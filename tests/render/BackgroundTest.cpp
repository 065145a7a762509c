/*
 * Checks a background component that paints a solid colour, gradient, texture or brush pattern for
 * the components in its client list. The first tests record repaint requests and OnChanged calls
 * in one log, to fix who is told of a change, in which order, and what happens when a client or
 * the background is freed. The painting and lettering tests draw into memory and compare pixels
 * with a simple model or with the same picture drawn directly. The last tests write the component
 * to a form file, read it back and compare the two.
 */
#include "render/KELTBackground.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "foundation/KELOwner.h"
#include "host/core/FormFiles.h"
#include "host/gdi/Text.h"
#include "tests/support/FontHome.h"
#include "tests/support/MemoryDC.h"
#include "tests/support/ScratchFolder.h"

using namespace tamarin;
using tamarin::testing::TPaperDC;
using tamarin::testing::TScratchFolder;

namespace {

// A client as the controls are: it joins the background's list when its
// reference is set, leaves it when the reference changes or it is freed,
// and drops the reference on the background's removal notice.
class TBackClient : public TComponent {
    TAMARIN_CLASS(TBackClient, TComponent)
public:
    explicit TBackClient(TComponent* AOwner) : TComponent(AOwner) {}
    // The reference is dropped before BeginDestroy, so the background's list no longer holds this
    // client when its teardown starts.
    ~TBackClient() override {
        SetBackground(nullptr);
        BeginDestroy();
    }
    TKELBackground* Background() const { return FBackground; }
    // Leaves the old list before joining the new one. Setting the same background again therefore
    // moves the client to the end of the list and does not enter it twice. Null only leaves.
    void SetBackground(TKELBackground* Value) {
        if (FBackground) FBackground->RemoveItem(this);
        if (Value) Value->AddItem(this);
        FBackground = Value;
        if (Value) Value->FreeNotification(this);
        ++Sets;
    }
    // Counts every call of SetBackground, with null or not, so a test can tell how often the
    // removal notice was acted on.
    int Sets = 0;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        inherited::Notification(AComponent, Operation);
        // This calls RemoveItem on the background that is going away, so a background must still
        // be able to answer that call while it sends its removal notices.
        if (Operation == opRemove && AComponent == FBackground) SetBackground(nullptr);
    }

private:
    TKELBackground* FBackground = nullptr;
};

}  // namespace

// Publishing the reference lets a form file store it by the component's name, as the round trip
// below needs.
TAMARIN_REGISTER_CLASS(TBackClient) {
    published.add("Background", &TBackClient::Background, &TBackClient::SetBackground);
}

namespace {

// Every repaint request (by the name of the component asked, which reads
// the component: a freed client would show under the sanitizers) and every
// OnChanged, in order.
class BackgroundClients : public ::testing::Test {
protected:
    // The observer is global and holds a pointer to this fixture, so it has to be cleared again in
    // TearDown.
    void SetUp() override {
        KELInvalidateObserver = [this](TComponent* c) { log.push_back(c->Name()); };
        back = new TKELBackground(&form);
        back->SetName("Back1");
        back->OnChanged = [this](TObject* sender) {
            EXPECT_EQ(sender, back);
            log.push_back("OnChanged");
        };
    }
    // Runs before the members are destroyed. The log is declared after form and so goes first; an
    // observer still set while form frees its children could write to a dead log.
    void TearDown() override { KELInvalidateObserver = nullptr; }

    // A plain component knows nothing of the background, so these tests see what the list does
    // without help from the client. The form owns it and frees it.
    TComponent* NewClient(const std::string& name) {
        auto* c = new TComponent(&form);
        c->SetName(name);
        return c;
    }

    TComponent form{nullptr};
    TKELBackground* back = nullptr;
    std::vector<std::string> log;
};

using TLog = std::vector<std::string>;

}  // namespace

TEST_F(BackgroundClients, EveryChangeInvalidatesEachEntryInOrderThenFiresOnChangedOnce) {
    TComponent* a = NewClient("A");
    TComponent* b = NewClient("B");
    back->AddItem(a);
    back->AddItem(b);
    back->AddItem(a);  // twice in the list: invalidated twice
    // A null client is ignored and leaves no empty entry that a later change would have to skip.
    back->AddItem(nullptr);
    ASSERT_EQ(back->Clients(), (std::vector<TComponent*>{a, b, a}));

    // Each painter gets a value unlike the one the background holds when it is assigned, so the
    // checks after the loop can tell that the assignment took effect.
    TKELTexture texture;
    texture.SetImageStyle(isCenter);
    TKELGradient gradient;
    gradient.SetBeginColor(clRed);
    TKELBrushFill fill;
    fill.SetBrushStyle(bsCross);
    // The changes run in this order on one background. Setting an equal colour again still
    // notifies, and so does a change deep inside a painter, such as a line added to the gradient's
    // colour list.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"SolidColor", [&] { back->SetSolidColor(clRed); }},
        {"SolidColor unchanged", [&] { back->SetSolidColor(clRed); }},
        {"BackgroundStyle", [&] { back->SetBackgroundStyle(bTexture); }},
        {"Gradient.BeginColor", [&] { back->Gradient()->SetBeginColor(clLime); }},
        {"Gradient.ColorsInbetween", [&] { back->Gradient()->ColorsInbetween()->Add("clNavy"); }},
        {"Texture.ImageStyle", [&] { back->Texture()->SetImageStyle(isStretched); }},
        {"Texture.Image", [&] { back->Texture()->Image()->SetSize(4, 4); }},
        {"BrushFill.BrushColor", [&] { back->BrushFill()->SetBrushColor(clBlue); }},
        {"Texture", [&] { back->SetTexture(&texture); }},
        {"Gradient", [&] { back->SetGradient(&gradient); }},
        {"BrushFill", [&] { back->SetBrushFill(&fill); }},
    };
    for (const auto& [name, change] : changes) {
        // Emptied before each change, so the comparison sees the notices of that change alone and
        // a second OnChanged would show.
        log.clear();
        change();
        EXPECT_EQ(log, (TLog{"A", "B", "A", "OnChanged"})) << name;
    }
    EXPECT_EQ(back->Texture()->ImageStyle(), isCenter);
    EXPECT_EQ(back->Gradient()->BeginColor(), clRed);
    EXPECT_EQ(back->BrushFill()->BrushStyle(), bsCross);
    // Copies: the background's painters stay its own.
    EXPECT_NE(back->Texture(), &texture);

    // Without an OnChanged handler only the clients hear of it.
    back->OnChanged = nullptr;
    log.clear();
    back->SetBackgroundStyle(bGradient);
    EXPECT_EQ(log, (TLog{"A", "B", "A"}));
}

TEST_F(BackgroundClients, RemoveItemTakesOutTheFirstEntryOnly) {
    TComponent* a = NewClient("A");
    TComponent* b = NewClient("B");
    back->AddItem(a);
    back->AddItem(b);
    back->AddItem(a);
    // From A, B, A the first A goes and B, A remains, so a component entered twice needs two
    // removals.
    back->RemoveItem(a);
    EXPECT_EQ(back->Clients(), (std::vector<TComponent*>{b, a}));
    // Removing a component that is not in the list, or null, changes nothing and raises no error.
    back->RemoveItem(NewClient("Stranger"));
    back->RemoveItem(nullptr);
    EXPECT_EQ(back->Clients(), (std::vector<TComponent*>{b, a}));
    log.clear();
    back->SetSolidColor(clRed);
    EXPECT_EQ(log, (TLog{"B", "A", "OnChanged"}));
}

TEST_F(BackgroundClients, AClientFreedWithoutLeavingTheListIsRemovedOnItsNotice) {
    TComponent* a = NewClient("A");
    TComponent* forgetful = NewClient("Forgetful");
    back->AddItem(forgetful);
    back->AddItem(a);
    back->AddItem(forgetful);
    // Both of its entries must go at once, unlike with RemoveItem, which takes one. An entry left
    // behind would be a dangling pointer that the next change uses.
    delete forgetful;  // never calls RemoveItem
    EXPECT_EQ(back->Clients(), (std::vector<TComponent*>{a}));
    log.clear();
    back->Gradient()->SetEndColor(clBlack);
    EXPECT_EQ(log, (TLog{"A", "OnChanged"}));
}

TEST_F(BackgroundClients, ClientsJoinAndLeaveThroughTheirReference) {
    auto* one = new TBackClient(&form);
    one->SetName("One");
    auto* two = new TBackClient(&form);
    two->SetName("Two");
    one->SetBackground(back);
    two->SetBackground(back);
    TKELBackground other(nullptr);
    // Moving straight to another background must leave the first list without a null assignment in
    // between.
    two->SetBackground(&other);
    EXPECT_EQ(back->Clients(), (std::vector<TComponent*>{one}));
    EXPECT_EQ(other.Clients(), (std::vector<TComponent*>{two}));
    delete one;  // leaves on its own
    EXPECT_TRUE(back->Clients().empty());
    two->SetBackground(nullptr);
    EXPECT_TRUE(other.Clients().empty());
}

TEST_F(BackgroundClients, FreeingTheBackgroundClearsTheClientsReferencesAndTouchesThemNoMore) {
    auto* one = new TBackClient(&form);
    one->SetName("One");
    auto* two = new TBackClient(&form);
    two->SetName("Two");
    one->SetBackground(back);
    two->SetBackground(back);
    // One is now listed twice, by its reference and by this direct call, yet the count below shows
    // that it acts on the notice only once.
    back->AddItem(one);
    log.clear();
    delete back;
    back = nullptr;
    EXPECT_EQ(one->Background(), nullptr);
    EXPECT_EQ(two->Background(), nullptr);
    EXPECT_EQ(one->Sets, 2);  // once to join, once on the notice
    EXPECT_TRUE(log.empty());  // no repaint while it goes (its painters are detached first)
    // The destructors call SetBackground(nullptr) again. That is harmless because the notice has
    // already cleared the reference, so the freed background is not reached.
    delete one;  // no background left to tell
    delete two;
}

// ---- painting --------------------------------------------------------------------

namespace {

// Tells whether a pixel belongs to the pattern, which repeats every 8 pixels from the origin. For
// example, (10, 5) reduces to (2, 5); the sum is 7, so it lies on bsBDiagonal but not on
// bsFDiagonal.
bool OnHatch(TBrushStyle style, int x, int y) {
    const int px = x % 8, py = y % 8;
    switch (style) {
        case bsHorizontal: return py == 0;
        case bsVertical: return px == 0;
        case bsFDiagonal: return px == py;
        case bsBDiagonal: return px + py == 7;
        case bsCross: return px == 0 || py == 0;
        case bsDiagCross: return px == py || px + py == 7;
        // Giving a clear brush a colour makes it solid, as the class library does.
        case bsSolid: case bsClear: return true;
    }
    return false;
}

// Gives each pixel of an image up to 32 by 32 its own colour, so a shifted or swapped tile shows.
// At 31 the product is 248 and still fits a byte; at 32 it would wrap to 0.
COLORREF Marked(int x, int y) { return RGB(8 * x, 8 * y, 77); }

// The bitmap is gone when this returns, so the texture has to keep a copy of its own for the later
// drawing.
void SetMarkedImage(TKELTexture* texture, int w, int h) {
    TBitmap picture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture.MutableSurface().At(x, y) = Marked(x, y);
    texture->SetImage(&picture);
}

}  // namespace

TEST(KELBackground, BrushFillsPaintThePatternOnWhiteOrOnTheSolidColour) {
    // The plain hexadecimal colours are COLORREF values with blue in the high byte, so 0x0000FF is
    // red and 0x00FFFF yellow. A ground of 0 is never compared, because bsSolid and bsClear cover
    // every pixel with the pattern colour.
    struct TCase {
        TKELBackStyle style;
        TBrushStyle brush;
        TColor color, solid;
        COLORREF pattern, ground;
    } cases[] = {
        {bBrushFillSolidColor, bsDiagCross, clRed, clYellow, 0x0000FF, 0x00FFFF},
        {bBrushFillUseCurrent, bsDiagCross, clRed, clYellow, 0x0000FF, 0xFFFFFF},
        // A brush colour that is white (or resolves to it) keeps its pattern.
        {bBrushFillSolidColor, bsDiagCross, clWhite, clYellow, 0xFFFFFF, 0x00FFFF},
        {bBrushFillSolidColor, bsHorizontal, clBtnHighlight, clNavy, 0xFFFFFF, 0x800000},
        {bBrushFillSolidColor, bsVertical, clBlack, clBtnFace, 0x000000, ColorToRGB(clBtnFace)},
        {bBrushFillUseCurrent, bsFDiagonal, clBtnShadow, clNavy, ColorToRGB(clBtnShadow), 0xFFFFFF},
        {bBrushFillSolidColor, bsSolid, clRed, clYellow, 0x0000FF, 0},
        {bBrushFillUseCurrent, bsClear, clRed, clYellow, 0x0000FF, 0},
    };
    for (const TCase& c : cases) {
        TKELBackground back(nullptr);
        back.SetBackgroundStyle(c.style);
        back.BrushFill()->SetBrushStyle(c.brush);
        back.BrushFill()->SetBrushColor(c.color);
        back.SetSolidColor(c.solid);
        // The paper is 4 pixels wider and 2 taller than the area drawn, so painting past the given
        // size is caught.
        TPaperDC paper(24, 14);
        back.Draw(paper.Dc, 20, 12, true);
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 24; ++x) {
                // With bsDiagCross, (3, 3) and (3, 4) lie on the pattern, since the coordinates
                // are equal or add up to 7, while (3, 5) shows the ground.
                COLORREF want = x >= 20 || y >= 12 ? TPaperDC::Paper : OnHatch(c.brush, x, y) ? c.pattern : c.ground;
                ASSERT_EQ(paper.Px(x, y), want) << "style " << c.style << " brush " << c.brush << " colour "
                                                << c.color << " at " << x << "," << y;
            }
    }
}

TEST(KELBackground, SolidGradientAndTextureStylesPaintTheirFill) {
    TKELBackground back(nullptr);
    back.SetSolidColor(clBtnShadow);
    back.SetBackgroundStyle(bSolidcolor);
    TPaperDC solid(12, 8);
    back.Draw(solid.Dc, 10, 6, true);
    EXPECT_EQ(solid.Px(0, 0), ColorToRGB(clBtnShadow));
    // The last pixel inside the 10 by 6 area is painted, and the next one to the right or below is
    // not.
    EXPECT_EQ(solid.Px(9, 5), ColorToRGB(clBtnShadow));
    EXPECT_EQ(solid.Px(10, 0), TPaperDC::Paper);
    EXPECT_EQ(solid.Px(0, 6), TPaperDC::Paper);

    // The gradient with its own in-between colours, both ways round.
    back.SetBackgroundStyle(bGradient);
    back.Gradient()->SetBeginColor(clRed);
    back.Gradient()->SetEndColor(clBlue);
    back.Gradient()->SetNoOfColors(4);
    back.Gradient()->ColorsInbetween()->Add("clLime");
    for (bool forward : {true, false}) {
        TPaperDC drawn(40, 30), direct(40, 30);
        back.Draw(drawn.Dc, 40, 30, forward);
        // The expected picture comes from the gradient's own drawing call with its in-between
        // colours. This checks that Draw passes on the size, the list and the direction, not how
        // the gradient looks.
        back.Gradient()->MultiDraw(direct.Dc, 40, 30, back.Gradient()->ColorsInbetween(), clBtnShadow, forward);
        EXPECT_EQ(drawn.Pixels(), direct.Pixels()) << forward;
        // Reddish at the start going forward, bluish going back.
        COLORREF first = drawn.Px(0, 0);
        // Both sides are truth values: more red than blue at the first pixel is expected exactly
        // when drawing forward.
        EXPECT_EQ(GetRValue(first) > GetBValue(first), forward) << std::hex << first;
    }

    back.SetBackgroundStyle(bTexture);
    // An 8 by 8 picture in a 20 by 10 area makes both the last column and the last row of tiles
    // partial. Pixel (9, 9), for instance, shows picture pixel (1, 1).
    SetMarkedImage(back.Texture(), 8, 8);
    TPaperDC tiled(20, 10);
    back.Draw(tiled.Dc, 20, 10, true);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(tiled.Px(x, y), Marked(x % 8, y % 8));

    // An empty texture leaves the destination as it was.
    back.Texture()->SetImage(nullptr);
    TPaperDC untouched(6, 6);
    back.Draw(untouched.Dc, 6, 6, true);
    for (std::uint32_t p : untouched.Pixels()) EXPECT_EQ(p, TPaperDC::Paper);
}

TEST(KELBackground, DrawTransPutsTheBackgroundBehindTheTransparentColour) {
    struct TCase {
        TColor transparent;
        COLORREF around;  // what the canvas's ground becomes
    } cases[] = {
        {clBtnFace, 0x00FFFF},                        // a system colour, resolved
        {TColor(ColorToRGB(clBtnFace)), 0x00FFFF},    // the same as a plain colour
        {clNone, ColorToRGB(clBtnFace)},              // nothing is transparent
    };
    for (const TCase& c : cases) {
        TKELBackground back(nullptr);
        back.SetBackgroundStyle(bSolidcolor);
        back.SetSolidColor(clYellow);
        TBitmap canvas(12, 8);
        // The whole canvas starts in the colour that counts as transparent in the first two cases;
        // the red block of 3 by 2 pixels stands for what has been drawn on it.
        for (auto& p : canvas.MutableSurface().Pixels) p = ColorToRGB(clBtnFace);
        for (int y = 2; y < 4; ++y)
            for (int x = 2; x < 5; ++x) canvas.MutableSurface().At(x, y) = 0x0000FF;
        // The size is smaller than the canvas, so the last two columns and rows must keep their
        // colour even though it matches the transparent one.
        back.DrawTrans(canvas.Canvas(), 10, 6, true, c.transparent);
        const TSurface& s = canvas.Surface();
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 12; ++x) {
                // In the first case (0, 0) turns yellow, (2, 2) stays red and (10, 0) stays as it
                // was. With clNone no pixel matches, so the yellow never appears.
                COLORREF want = x >= 10 || y >= 6                   ? ColorToRGB(clBtnFace)
                                : (x >= 2 && x < 5 && y >= 2 && y < 4) ? 0x0000FF
                                                                       : c.around;
                ASSERT_EQ(s.At(x, y), want) << c.transparent << " at " << x << "," << y;
            }
    }
}

// ---- lettering -------------------------------------------------------------------

namespace {

// A grey with blue 90, which no pixel from Marked can equal since their blue is 77. Letters and
// paper therefore cannot be confused.
constexpr COLORREF Paper = RGB(90, 90, 90);
constexpr unsigned Centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

// Used both for the text under test and for the expected text, so the letter shapes match pixel
// for pixel. A negative height asks GDI for the character height without internal leading.
std::unique_ptr<TFont> LetterFont() {
    auto f = std::make_unique<TFont>();
    f->SetName("Arial");
    f->SetHeight(-20);
    f->SetStyle(TFontStyles{fsBold});
    f->SetColor(clBlack);
    return f;
}

std::unique_ptr<TBitmap> PaperCanvas(int w, int h) {
    auto b = std::make_unique<TBitmap>(w, h);
    for (auto& p : b->MutableSurface().Pixels) p = Paper;
    return b;
}

// The pixels the text covers at r, told by plain DrawTextExA in one colour.
std::vector<bool> TextPixels(int w, int h, const TRect& r, const std::string& text, unsigned format) {
    // Drawn on a bitmap of the canvas's size, so the result has one entry per pixel, row by row,
    // at index y * w + x.
    TBitmap probe(w, h);
    HDC dc = probe.Canvas()->Handle();
    auto font = LetterFont();
    SelectObject(dc, font->Handle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, 0x0000FF);
    // DrawTextExA may write to the rectangle it is given, so it gets a copy.
    TRect rr = r;
    DrawTextExA(dc, text.c_str(), -1, &rr, format, nullptr);
    // The font must not be selected in the device context any more when it is freed at the end of
    // the function.
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    std::vector<bool> on;
    for (std::uint32_t p : probe.Surface().Pixels) on.push_back(p == 0x0000FF);
    return on;
}

}  // namespace

TEST(KELBackground, WriteFillsOnlyTheLettersWithTheBackgroundAnchoredAtTheCanvasOrigin) {
    const int W = 200, H = 64;
    const std::string text = "Tamarin";
    struct TCase {
        const char* name;
        TRect rect;
        bool painter;  // a painter with ThreeDimensional False, or none
    } cases[] = {
        {"at the origin", {0, 0, 120, 30}, true},
        {"away from the origin", {70, 28, 190, 60}, true},
        {"no painter", {70, 28, 190, 60}, false},
        {"running past the canvas", {130, 30, 260, 80}, true},
    };
    for (const TCase& c : cases) {
        TKELBackground back(nullptr);
        back.SetBackgroundStyle(bTexture);
        // At 32 by 32 each picture pixel still has its own colour, so a tile that starts at the
        // wrong place cannot pass by chance.
        SetMarkedImage(back.Texture(), 32, 32);
        TKELFont3D flat(nullptr);
        flat.SetThreeDimensional(false);
        auto font = LetterFont();
        auto canvas = PaperCanvas(W, H);
        // With a null painter, or one whose ThreeDimensional is False, only the filled letters are
        // expected.
        back.Write(c.painter ? &flat : nullptr, font.get(), canvas->Canvas(), c.rect, text, Centred);

        std::vector<bool> letters = TextPixels(W, H, c.rect, text, Centred);
        int count = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                bool on = letters[std::size_t(y * W + x)];
                count += on;
                // The tiles count from the canvas origin and not from the text rectangle: a letter
                // pixel at (70, 28) must show picture pixel (6, 28), not (0, 0). Every pixel
                // outside the letters must still be paper.
                ASSERT_EQ(canvas->Surface().At(x, y), on ? Marked(x % 32, y % 32) : Paper)
                    << c.name << " at " << x << "," << y;
            }
        // Without this, text that came out blank in both drawings would pass the comparison.
        EXPECT_GT(count, 100) << c.name;  // the text is there
    }
}

TEST(KELBackground, WriteDrawsTheThreeDimensionalCopiesThenTheFilledLetters) {
    const int W = 160, H = 50;
    const std::string text = "Ab";
    const TRect rect{20, 10, 140, 44};
    TKELBackground back(nullptr);
    back.SetBackgroundStyle(bSolidcolor);
    back.SetSolidColor(clLime);
    // ThreeDimensional is left at its initial value here, and the red and blue counts below show
    // that the copies are drawn with it.
    TKELFont3D raised(nullptr);
    raised.SetOffset(2);
    raised.SetHighlight(clRed);
    raised.SetShadow(clBlue);
    auto font = LetterFont();
    auto canvas = PaperCanvas(W, H);
    back.Write(&raised, font.get(), canvas->Canvas(), rect, text, Centred);

    // The same picture drawn pass by pass: highlight up-left, shadow
    // down-right, then the letters in the background's colour.
    auto expected = PaperCanvas(W, H);
    HDC dc = expected->Canvas()->Handle();
    SelectObject(dc, font->Handle());
    SetBkMode(dc, TRANSPARENT);
    // The order matters, since each pass covers the one before: the letters must end up on top.
    // The same offset is used for both axes, and the colours again have blue in the high byte.
    for (auto [dx, colour] : {std::pair{-2, 0x0000FFu}, std::pair{2, 0xFF0000u}, std::pair{0, 0x00FF00u}}) {
        // A new copy for each pass, so the offsets do not add up: the shadow goes to +2 and not
        // back to 0.
        TRect r = rect;
        OffsetRect(r, dx, dx);
        SetTextColor(dc, colour);
        DrawTextExA(dc, text.c_str(), -1, &r, Centred, nullptr);
    }
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(canvas->Surface().Pixels, expected->Surface().Pixels);
    int lime = 0, red = 0, blue = 0;
    for (std::uint32_t p : canvas->Surface().Pixels) {
        lime += p == 0x00FF00;
        red += p == 0x0000FF;
        blue += p == 0xFF0000;
    }
    // Equal pictures could both lack a pass, or hide it completely, so each of the three colours
    // must be visible in some pixels.
    EXPECT_GT(lime, 50);
    EXPECT_GT(red, 5);
    EXPECT_GT(blue, 5);
    // The caller's font is left as it was.
    EXPECT_EQ(font->Color(), clBlack);
}

// ---- form files --------------------------------------------------------------------

namespace {

class BackgroundForms : public ::testing::Test {
protected:
    // Declared before dir, which is bound to its path and so must not outlive it or be set up
    // earlier.
    TScratchFolder scratch;
    const std::filesystem::path& dir = scratch.Path();
};

// Lists the inherited properties too, in table order, which is why Name and Tag lead the
// background's list.
std::vector<std::string> Names(const TClassInfo& cls) {
    std::vector<std::string> names;
    for (const TPropInfo* p : cls.Properties()) names.push_back(p->Name);
    return names;
}

}  // namespace

TEST_F(BackgroundForms, PublishedInOrderWithTheirDefaults) {
    EXPECT_EQ(Names(TKELBackground::StaticClass()),
              (std::vector<std::string>{"Name", "Tag", "About", "Texture", "Gradient", "BrushFill", "OnChanged",
                                        "SolidColor", "BackgroundStyle"}));
    EXPECT_EQ(Names(TKELTexture::StaticClass()),
              (std::vector<std::string>{"Image", "ImageStyle", "TransparentColor", "TransparentBackground"}));
    EXPECT_EQ(Names(TKELBrushFill::StaticClass()), (std::vector<std::string>{"BrushStyle", "BrushColor"}));

    TKELBackground back(nullptr);
    EXPECT_EQ(back.BackgroundStyle(), bGradient);
    EXPECT_EQ(back.SolidColor(), clBtnFace);
    EXPECT_EQ(back.Texture()->ImageStyle(), isTile);
    EXPECT_EQ(back.Texture()->TransparentColor(), clNone);
    EXPECT_EQ(back.Texture()->TransparentBackground(), clBtnFace);
    EXPECT_TRUE(back.Texture()->Image()->Empty());
    EXPECT_EQ(back.BrushFill()->BrushStyle(), bsSolid);
    EXPECT_EQ(back.BrushFill()->BrushColor(), clBtnFace);
    // At its initial values it stores nothing of its own.
    back.SetName("Back1");
    // The name goes into the object line and everything else equals its default, so the body is
    // empty. A default that drifted from the initial value would show here as an extra line.
    EXPECT_EQ(WriteComponentText(back), "object Back1: TKELBackground\nend\n");
}

TEST_F(BackgroundForms, RoundTripWithPaintersPictureAndClients) {
    TDataModule form(nullptr);
    form.SetName("Form1");
    auto* back = new TKELBackground(&form);
    back->SetName("Back1");
    back->SetDesignPosition(8, 16);
    back->Gradient()->SetFillStyle(Circle);
    back->Gradient()->SetBeginColor(clRed);
    back->Gradient()->ColorsInbetween()->Add("clLime");
    // A picture of unequal width and height, so that swapped sides would be noticed after reading.
    SetMarkedImage(back->Texture(), 5, 3);
    back->Texture()->SetImageStyle(isCenter);
    back->Texture()->SetTransparentColor(clWhite);
    back->BrushFill()->SetBrushStyle(bsDiagCross);
    back->BrushFill()->SetBrushColor(clRed);
    back->SetSolidColor(clYellow);
    back->SetBackgroundStyle(bBrushFillSolidColor);
    // The function set on the next line has no name a file could hold, so the name to be written
    // is given separately.
    back->SetEventHandlerName("OnChanged", "Back1Changed");
    back->OnChanged = [](TObject*) {};
    auto* client = new TBackClient(&form);
    client->SetName("Client1");
    client->SetBackground(back);

    const std::string file = (dir / "back.tfm").string();
    SaveFormFile(file, form);
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string written = text.str();
    // The properties in published order, the picture as PNG data.
    std::size_t at = 0;
    for (const char* line : {"    Texture.Image.Data = {\n      89504E47", "    Texture.ImageStyle = isCenter\n",
                             "    Texture.TransparentColor = clWhite\n", "    Gradient.FillStyle = Circle\n",
                             "    Gradient.BeginColor = clRed\n", "    Gradient.ColorsInbetween.Strings = (\n      'clLime')\n",
                             "    BrushFill.BrushStyle = bsDiagCross\n", "    BrushFill.BrushColor = clRed\n",
                             "    OnChanged = Back1Changed\n", "    SolidColor = clYellow\n",
                             "    BackgroundStyle = bBrushFillSolidColor\n", "    Left = 8\n    Top = 16\n",
                             "  object Client1: TBackClient\n    Background = Back1\n"}) {
        // Each search starts where the last fragment was found, so a property written too early is
        // missed and the order is checked along with the text.
        std::size_t found = written.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\nin\n" << written;
        at = found;
    }
    // Never set above, so it still has its default and must be left out of the file.
    EXPECT_EQ(written.find("TransparentBackground"), std::string::npos);

    int changed = 0;
    TEventTable events;
    // The file holds only the handler's name; this table turns the name back into a function while
    // the form is read.
    events.Add("Back1Changed", TNotifyEvent([&](TObject*) { ++changed; }));
    std::unique_ptr<TComponent> loaded(LoadFormFile(file, nullptr, {events.Resolver()}));
    auto* copy = dynamic_cast<TKELBackground*>(loaded->FindComponent("Back1"));
    auto* copyClient = dynamic_cast<TBackClient*>(loaded->FindComponent("Client1"));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copyClient, nullptr);
    EXPECT_EQ(copy->Gradient()->FillStyle(), Circle);
    EXPECT_EQ(copy->Gradient()->BeginColor(), clRed);
    // Text ends every line of the list with a carriage return and line feed, the last one
    // included.
    EXPECT_EQ(copy->Gradient()->ColorsInbetween()->Text(), "clLime\r\n");
    EXPECT_EQ(copy->Texture()->ImageStyle(), isCenter);
    EXPECT_EQ(copy->Texture()->TransparentColor(), clWhite);
    EXPECT_EQ(copy->Texture()->TransparentBackground(), clBtnFace);
    // The pixels alone would not tell a 5 by 3 picture from one of 3 by 5, so the width is checked
    // as well.
    EXPECT_EQ(copy->Texture()->Image()->Surface().Pixels, back->Texture()->Image()->Surface().Pixels);
    EXPECT_EQ(copy->Texture()->Image()->Width(), 5);
    EXPECT_EQ(copy->BrushFill()->BrushStyle(), bsDiagCross);
    EXPECT_EQ(copy->BrushFill()->BrushColor(), clRed);
    EXPECT_EQ(copy->SolidColor(), clYellow);
    EXPECT_EQ(copy->BackgroundStyle(), bBrushFillSolidColor);
    EXPECT_EQ(copyClient->Background(), copy);
    // The client joins the list through its setter when the reference is read back, and it must be
    // there exactly once.
    EXPECT_EQ(copy->Clients(), (std::vector<TComponent*>{copyClient}));
    // Writing the loaded form must give the same text again, which also covers properties not
    // compared one by one above.
    EXPECT_EQ(WriteComponentText(*loaded), written);

    // Reset so that only the change on the next line is counted, whatever ran during loading. The
    // count then shows that the handler found by name is connected.
    changed = 0;
    copy->SetSolidColor(clRed);
    EXPECT_EQ(changed, 1);
}

TEST_F(BackgroundForms, BadPictureDataIsAReadError) {
    // Two bytes that form no picture must stop the read with an error and not leave an empty
    // image, while an empty block, below, is accepted as no picture.
    EXPECT_THROW(ReadComponentText("object Back1: TKELBackground\n  Texture.Image.Data = {0102}\nend\n", nullptr),
                 EReadError);
    std::unique_ptr<TComponent> empty(
        ReadComponentText("object Back1: TKELBackground\n  Texture.Image.Data = {}\nend\n", nullptr));
    EXPECT_TRUE(dynamic_cast<TKELBackground*>(empty.get())->Texture()->Image()->Empty());
}
