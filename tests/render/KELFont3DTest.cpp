/*
 * Holds the 3D text painter to pictures made with plain DrawTextExA calls. The drawing tests list
 * the passes they expect as rectangles and colours in painting order, let Expected draw them, and
 * compare the pixels with what Write left on a DC of the same size, origin and background. The
 * remaining tests cover the state that Write leaves behind, the notifications and limits of the
 * setters, Assign, and how the properties are stored in form text.
 */
#include "render/KELFont3D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "host/core/FormFiles.h"
#include "host/gdi/Text.h"
#include "tests/support/FontHome.h"
#include "tests/support/MemoryDC.h"

using namespace tamarin;
using namespace tamarin::testing;
using tamarin::testing::TMemoryDC;

namespace {

constexpr TColor TextColor = TColor(RGB(20, 20, 20));
// These differ from each other, from TextColor and from the background, so a pixel's colour tells
// which kind of pass drew it.
constexpr TColor Hi = clRed, Sh = clBlue, Rep = clLime;

std::unique_ptr<TFont> MakeFont() {
    auto f = std::make_unique<TFont>();
    f->SetName("Arial");
    f->SetHeight(-18);
    f->SetStyle(TFontStyles{fsBold});
    f->SetColor(TextColor);
    return f;
}

// A background unlike every pass colour (clBtnHighlight is white).
void PaintBackground(HDC dc) {
    HBRUSH brush = CreateSolidBrush(RGB(200, 180, 160));
    // Covers the whole bitmap only when the viewport origin is already at 10, 10: device 0 to 140
    // by 0 to 50 is then logical -10 to 130 by -10 to 40. Callers set the origin first.
    TRect all{-10, -10, 130, 40};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
}

// One DrawTextExA call in logical coordinates. The order in a list counts, since a later pass
// covers earlier ones where they overlap.
struct TPass {
    TRect R;
    TColor Color;
};

TRect Moved(TRect r, int dx, int dy) {
    OffsetRect(r, dx, dy);
    return r;
}

// The picture that DrawTextExA calls at the given rectangles in the given
// colours make, one after the other.
TSurface Expected(const std::vector<TPass>& passes, const std::string& text, unsigned format) {
    TMemoryDC dc(140, 50);
    // Leaves a margin of 10 pixels above and to the left, so that passes moved to negative
    // coordinates still land on the bitmap.
    SetViewportOrgEx(dc.Dc, 10, 10, nullptr);
    PaintBackground(dc.Dc);
    auto font = MakeFont();
    SelectObject(dc.Dc, font->Handle());
    SetBkMode(dc.Dc, TRANSPARENT);
    for (const TPass& p : passes) {
        // A pass colour can be a system colour such as clBtnShadow, which has to be resolved to an
        // RGB value before GDI can use it.
        SetTextColor(dc.Dc, ColorToRGB(p.Color));
        TRect r = p.R;
        // The tests give Write the format without DT_NOCLIP, yet the expected passes are drawn
        // with it: letters may run past their rectangle, as they must where a long run turns it
        // inside out.
        DrawTextExA(dc.Dc, text.c_str(), -1, &r, format | DT_NOCLIP, nullptr);
    }
    // GDI does not delete a font that is still selected into a DC, so it is swapped for a stock
    // font before the TFont goes out of scope.
    SelectObject(dc.Dc, GetStockObject(SYSTEM_FONT));
    return dc.Surface();
}

}  // namespace

TEST(KELFont3D, WriteDrawsEachPassAtItsOffsetInItsColour) {
    const TRect R{0, 0, 100, 20};
    const unsigned centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    // The extruded cases follow one scheme. With width 3 and offset 1 on the shadow side,
    // 0,0,100,20 shrinks to 3,3,97,17 and moves by the offset to 4,4,98,18. Three copies step back
    // a pixel at a time, ending at 2,2, and the text follows at 1,1,95,15, with the highlight one
    // pixel before it and the shadow one after. Width 0 skips the copies but keeps the move, so
    // offset 4 puts the text at 4,4.
    struct TCase {
        const char* name;
        std::function<void(TKELFont3D&)> setup;
        unsigned format;
        std::vector<TPass> passes;
    } cases[] = {
        {"plain", [](TKELFont3D& f) { f.SetThreeDimensional(false); }, centred, {{R, TextColor}}},
        {"defaults", [](TKELFont3D&) {}, centred,
         {{Moved(R, -1, -1), clBtnHighlight}, {Moved(R, 1, 1), clBtnShadow}, {R, TextColor}}},
        {"raised 3", [](TKELFont3D& f) { f.SetOffset(3); }, centred,
         {{Moved(R, -3, -3), Hi}, {Moved(R, 3, 3), Sh}, {R, TextColor}}},
        {"inset 2", [](TKELFont3D& f) { f.SetStyle3D(fontInset); f.SetOffset(2); }, centred,
         {{Moved(R, -2, -2), Sh}, {Moved(R, 2, 2), Hi}, {R, TextColor}}},
        {"only shadow", [](TKELFont3D& f) { f.SetStyle3D(fontOnlyShadow); f.SetOffset(3); }, centred,
         {{Moved(R, 3, 3), Sh}, {R, TextColor}}},
        {"only highlight", [](TKELFont3D& f) { f.SetStyle3D(fontOnlyHighlight); f.SetOffset(2); }, centred,
         {{Moved(R, -2, -2), Hi}, {R, TextColor}}},
        {"outline ignores offset", [](TKELFont3D& f) { f.SetStyle3D(fontOutLineShadow); f.SetOffset(5); }, centred,
         {{Moved(R, -1, -1), Sh}, {Moved(R, 1, -1), Sh}, {Moved(R, 1, 1), Sh}, {Moved(R, -1, 1), Sh}, {R, TextColor}}},
        {"extruded on the shadow side",
         [](TKELFont3D& f) { f.SetRepetition(repeatOnShadow); f.SetRepetitionwidth(3); }, DT_LEFT,
         {{{4, 4, 98, 18}, Rep}, {{3, 3, 97, 17}, Rep}, {{2, 2, 96, 16}, Rep},
          {{0, 0, 94, 14}, Hi}, {{2, 2, 96, 16}, Sh}, {{1, 1, 95, 15}, TextColor}}},
        {"extruded on the highlight side",
         [](TKELFont3D& f) { f.SetRepetition(repeatOnHighLight); f.SetRepetitionwidth(2); f.SetOffset(2); }, DT_LEFT,
         {{{0, 0, 96, 16}, Rep}, {{1, 1, 97, 17}, Rep},
          {{0, 0, 96, 16}, Hi}, {{4, 4, 100, 20}, Sh}, {{2, 2, 98, 18}, TextColor}}},
        {"no copies still moves the text",
         [](TKELFont3D& f) { f.SetRepetition(repeatOnShadow); f.SetOffset(4); }, DT_LEFT,
         {{{0, 0, 100, 20}, Hi}, {{8, 8, 108, 28}, Sh}, {{4, 4, 104, 24}, TextColor}}},
    };
    for (const TCase& c : cases) {
        TKELFont3D painter(nullptr);
        painter.SetHighlight(Hi);
        painter.SetShadow(Sh);
        painter.SetRepetitionColor(Rep);
        // Assigning a fresh painter replaces the three colours set just above with the defaults,
        // so this case sees clBtnHighlight and clBtnShadow. It has to come before setup, which
        // would otherwise be overwritten.
        if (std::string(c.name) == "defaults") painter.Assign(std::make_unique<TKELFont3D>(nullptr).get());
        c.setup(painter);
        auto font = MakeFont();
        TMemoryDC dc(140, 50);
        SetViewportOrgEx(dc.Dc, 10, 10, nullptr);
        PaintBackground(dc.Dc);
        painter.Write(font.get(), dc.Dc, R, "Wax", c.format);
        TSurface expected = Expected(c.passes, "Wax", c.format);
        // Every pass leaves some pixels of its own on the picture, so the
        // comparison sees each of them.
        std::set<std::uint32_t> colours(expected.Pixels.begin(), expected.Pixels.end());
        for (const TPass& p : c.passes) EXPECT_TRUE(colours.count(ColorToRGB(p.Color))) << c.name;
        EXPECT_EQ(dc.Surface().Pixels, expected.Pixels) << c.name;
    }
}

TEST(KELFont3D, ALongExtrusionRunShowsWhatDrawingEveryCopyLeaves) {
    // 3000 copies on a 100 x 20 rectangle: the run's rectangles turn inside
    // out and the letters of most copies lie far off the picture. Only those
    // that can show are drawn, and the picture is the one every copy makes.
    const TRect R{0, 0, 100, 20};
    constexpr int W = 3000;
    const unsigned formats[] = {DT_LEFT, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                                DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, DT_CENTER | DT_WORDBREAK};
    // Whether some copy of the run reaches the picture, per side and format.
    const bool runShows[2][4] = {{true, true, false, false}, {false, true, true, false}};
    for (TKELRepeat side : {repeatOnShadow, repeatOnHighLight})
        for (int f = 0; f < 4; ++f) {
            const unsigned format = formats[f];
            // The offset differs between the sides, so a mix-up of offset and step cannot cancel
            // out.
            const int o = side == repeatOnShadow ? 1 : 2, step = side == repeatOnShadow ? 1 : -1;
            TKELFont3D painter(nullptr);
            painter.SetHighlight(Hi);
            painter.SetShadow(Sh);
            painter.SetRepetitionColor(Rep);
            painter.SetRepetition(side);
            painter.SetRepetitionwidth(W);
            painter.SetOffset(o);
            // The run starts shrunk by its width and moved by the offset
            // towards its side; each copy stands one pixel further back.
            TRect r = Moved({R.Left + W, R.Top + W, R.Right - W, R.Bottom - W}, step * o, step * o);
            std::vector<TPass> passes;
            for (int i = 0; i < W; ++i) passes.push_back({Moved(r, -step * i, -step * i), Rep});
            // One step past the last copy, which is where the text itself goes: left edge 1 on the
            // shadow side, right edge 98 on the highlight side.
            r = Moved(r, -step * W, -step * W);
            passes.push_back({Moved(r, -o, -o), Hi});
            passes.push_back({Moved(r, o, o), Sh});
            passes.push_back({r, TextColor});
            auto font = MakeFont();
            TMemoryDC dc(140, 50);
            SetViewportOrgEx(dc.Dc, 10, 10, nullptr);
            PaintBackground(dc.Dc);
            painter.Write(font.get(), dc.Dc, R, "Wax", format);
            const TSurface expected = Expected(passes, "Wax", format);
            // Counting the copies in the expected picture keeps the comparison meaningful: without
            // it, two pictures that both lack the run would pass unnoticed where it should show.
            const auto reps = std::count(expected.Pixels.begin(), expected.Pixels.end(), ColorToRGB(Rep));
            EXPECT_EQ(reps > 0, runShows[side == repeatOnShadow ? 0 : 1][f]) << "side " << int(side) << " format " << format;
            EXPECT_EQ(dc.Surface().Pixels, expected.Pixels) << "side " << int(side) << " format " << format;
        }
}

TEST(KELFont3D, ARunAsLongAsIntAllowsDrawsTheCopiesThatShow) {
    // Copy i stands at left INT_MAX + 1 - i; the last couple of hundred
    // reach the picture. Their far corners (billions to the left and above)
    // play no part in left-aligned text.
    TKELFont3D painter(nullptr);
    painter.SetHighlight(Hi);
    painter.SetShadow(Sh);
    painter.SetRepetitionColor(Rep);
    painter.SetRepetition(repeatOnShadow);
    painter.SetRepetitionwidth(INT_MAX);
    std::vector<TPass> passes;
    // The true right edge of the last copy is near 100 - 2 * INT_MAX, which does not fit in an
    // int, so a far value that does fit is used.
    constexpr int kFar = -1000000;
    // The last copy, i = INT_MAX - 1, stands at 2 and the text after it at 1. Starting at 201 is
    // early enough, as the picture ends at logical 130 and earlier copies stand still further
    // right.
    for (int left = 201; left >= 2; --left) passes.push_back({{left, left, kFar, kFar}, Rep});
    passes.push_back({{0, 0, kFar, kFar}, Hi});
    passes.push_back({{2, 2, kFar, kFar}, Sh});
    passes.push_back({{1, 1, kFar, kFar}, TextColor});
    auto font = MakeFont();
    TMemoryDC dc(140, 50);
    SetViewportOrgEx(dc.Dc, 10, 10, nullptr);
    PaintBackground(dc.Dc);
    painter.Write(font.get(), dc.Dc, {0, 0, 100, 20}, "Wax", DT_LEFT);
    const TSurface expected = Expected(passes, "Wax", DT_LEFT);
    EXPECT_GT(std::count(expected.Pixels.begin(), expected.Pixels.end(), ColorToRGB(Rep)), 0);
    EXPECT_EQ(dc.Surface().Pixels, expected.Pixels);
}

TEST(KELFont3D, WriteLeavesRectFontAndDcFontAlone) {
    TKELFont3D painter(nullptr);
    painter.SetShadow(Sh);
    auto font = MakeFont();
    TMemoryDC dc(140, 50);
    HGDIOBJ before = GetCurrentObject(dc.Dc, OBJ_FONT);
    // Differs from the TRANSPARENT expected at the end, so that check proves that Write set the
    // mode.
    SetBkMode(dc.Dc, OPAQUE);
    const TRect rect{5, 5, 120, 40};
    TRect r = rect;
    // DT_CALCRECT in the caller's format neither changes the caller's
    // rectangle nor moves the passes.
    painter.Write(font.get(), dc.Dc, r, "Text", DT_LEFT | DT_CALCRECT);
    // Run a second time without DT_CALCRECT, so the checks below also cover a call that really
    // draws.
    painter.Write(font.get(), dc.Dc, r, "Text", DT_LEFT);
    EXPECT_EQ(r, rect);
    EXPECT_EQ(font->Color(), TextColor);
    EXPECT_EQ(font->Height(), -18);
    EXPECT_EQ(font->Name(), "Arial");
    // The DC gets its earlier font back, but the text colour and background mode stay as drawing
    // left them; a caller that needs its own values has to set them again.
    EXPECT_EQ(GetCurrentObject(dc.Dc, OBJ_FONT), before);
    EXPECT_EQ(GetTextColor(dc.Dc), ColorToRGB(TextColor));
    EXPECT_EQ(GetBkMode(dc.Dc), TRANSPARENT);
}

TEST(KELFont3D, SettersNotifyEveryTimeAndRefuseOutOfRangeValues) {
    TComponent owner(nullptr);
    TKELFont3D painter(&owner);
    EXPECT_EQ(painter.Owner(), &owner);
    // The constructor installs a handler when there is an owner. It is called by hand here because
    // the owner is no visual control, and the handler has to cope with that.
    EXPECT_TRUE(bool(painter.OnChange));
    painter.OnChange(&painter);  // the default handler: a plain component is not repainted
    int changes = 0;
    painter.OnChange = [&](TObject*) { ++changes; };
    // Offset stays at 1 or more and Repetitionwidth at 0 or more. Both refused values still count
    // as a change, which makes the two notifications expected below.
    painter.SetOffset(0);
    EXPECT_EQ(painter.Offset(), 1);
    painter.SetRepetitionwidth(-1);
    EXPECT_EQ(painter.Repetitionwidth(), 0);
    EXPECT_EQ(changes, 2);
    painter.SetOffset(4);
    painter.SetRepetitionwidth(2);
    painter.SetThreeDimensional(false);
    painter.SetHighlight(clYellow);
    painter.SetShadow(clGray);
    painter.SetRepetitionColor(clMaroon);
    painter.SetRepetition(repeatOnHighLight);
    painter.SetStyle3D(fontOutLineShadow);
    // Two from the refused values and eight from the setters above.
    EXPECT_EQ(changes, 10);

    TKELFont3D copy(nullptr);
    int copyChanges = 0;
    copy.OnChange = [&](TObject*) { ++copyChanges; };
    copy.Assign(&painter);
    // Eight properties are taken over, but the handler runs once for the whole Assign and not once
    // per property.
    EXPECT_EQ(copyChanges, 1);
    EXPECT_EQ(copy.Offset(), 4);
    EXPECT_EQ(copy.Repetitionwidth(), 2);
    EXPECT_FALSE(copy.ThreeDimensional());
    EXPECT_EQ(copy.Highlight(), clYellow);
    EXPECT_EQ(copy.Shadow(), clGray);
    EXPECT_EQ(copy.RepetitionColor(), clMaroon);
    EXPECT_EQ(copy.Repetition(), repeatOnHighLight);
    EXPECT_EQ(copy.Style3D(), fontOutLineShadow);
    // The owner is not part of what Assign copies.
    EXPECT_EQ(copy.Owner(), nullptr);
    TFont font;
    // A source of another class raises an exception instead of being ignored.
    EXPECT_THROW(copy.Assign(&font), EConvertError);
}

namespace {

// A component that owns a painter and passes itself as the painter's owner, so that the painter's
// properties can be written and read as part of a component in form text.
class TFont3DHolder : public TComponent {
    TAMARIN_CLASS(TFont3DHolder, TComponent)
public:
    explicit TFont3DHolder(TComponent* owner) : TComponent(owner), FFont3D(std::make_unique<TKELFont3D>(this)) {}
    TKELFont3D* Font3D() const { return FFont3D.get(); }

private:
    std::unique_ptr<TKELFont3D> FFont3D;
};

}  // namespace

// Published through a getter alone: reading a form fills in the painter that the constructor made
// and does not replace it.
TAMARIN_REGISTER_CLASS(TFont3DHolder) { published.add("Font3D", &TFont3DHolder::Font3D); }

TEST(KELFont3D, PublishedInOrderWithDefaultsAndStoredInFormFiles) {
    std::vector<std::string> names;
    for (const TPropInfo* p : TKELFont3D::StaticClass().Properties()) names.push_back(p->Name);
    // The order is fixed because form text lists properties in it.
    EXPECT_EQ(names, (std::vector<std::string>{"ThreeDimensional", "Highlight", "Shadow", "RepetitionColor",
                                               "Repetition", "Repetitionwidth", "Offset", "Style3D"}));
    TFont3DHolder holder(nullptr);
    holder.SetName("Holder");
    // With everything at its default, not even a Font3D line is written.
    EXPECT_EQ(WriteComponentText(holder), "object Holder: TFont3DHolder\nend\n");
    holder.Font3D()->SetStyle3D(fontInset);
    holder.Font3D()->SetOffset(2);
    holder.Font3D()->SetShadow(clNavy);
    std::string text = WriteComponentText(holder);
    // Shadow comes first although Style3D was set first: the text follows the published order, not
    // the order of the calls, and leaves out properties still at their defaults.
    EXPECT_EQ(text,
              "object Holder: TFont3DHolder\n  Font3D.Shadow = clNavy\n  Font3D.Offset = 2\n"
              "  Font3D.Style3D = fontInset\nend\n");
    // Read without an owner, so the unique_ptr is what frees the component.
    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    auto* copy = As<TFont3DHolder>(read.get());
    EXPECT_EQ(copy->Font3D()->Style3D(), fontInset);
    EXPECT_EQ(copy->Font3D()->Offset(), 2);
    EXPECT_EQ(copy->Font3D()->Shadow(), clNavy);
}
