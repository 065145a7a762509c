/*
 * Exercises the drawing classes from the outside: fonts, pens, brushes, canvases, bitmaps and
 * pictures. Properties are set through their setters or through the published property table, and
 * the effect is read back from getters, from the font's LOGFONT or from single pixels. Several
 * tests build on earlier steps, so a pixel expected late in a test may have been painted near its
 * start. Change notifications are counted through OnChange handlers.
 */
#include <gtest/gtest.h>

#include <thread>

#include "host/gdi/Graphics.h"

using namespace tamarin;

TEST(Graphics, FontDefaultsSizeHeightAndAssign) {
    TFont f;
    EXPECT_EQ(f.Name(), "MS Sans Serif");
    EXPECT_EQ(f.Size(), 8);
    // Sizes are in points at 96 dots per inch and heights are negative em heights: 8 * 96 / 72 =
    // 10.67, rounded to 11. Size 12 below gives exactly 16.
    EXPECT_EQ(f.Height(), -11);
    EXPECT_EQ(f.Color(), clWindowText);
    EXPECT_EQ(f.Charset(), TFontCharset(DEFAULT_CHARSET));
    int changes = 0;
    f.OnChange = [&](TObject*) { ++changes; };
    f.SetSize(12);
    EXPECT_EQ(f.Height(), -16);
    f.SetHeight(-13);
    EXPECT_EQ(f.Size(), 10);  // 13 * 72 / 96 = 9.75
    // One notification for each of the two setter calls, although each changes both Size and
    // Height.
    EXPECT_EQ(changes, 2);
    f.SetStyle({fsBold, fsUnderline});
    f.SetColor(clRed);
    f.SetName("Arial");
    f.SetPitch(fpFixed);
    f.SetQuality(fqAntialiased);
    f.SetCharset(TFontCharset(RUSSIAN_CHARSET));
    TFont g;
    g.Assign(&f);
    EXPECT_EQ(g.Name(), "Arial");
    EXPECT_EQ(g.Height(), -13);
    EXPECT_EQ(g.Style(), (TFontStyles{fsBold, fsUnderline}));
    EXPECT_EQ(g.Color(), clRed);
    EXPECT_EQ(g.Pitch(), fpFixed);
    EXPECT_EQ(g.Quality(), fqAntialiased);
    EXPECT_EQ(g.Charset(), TFontCharset(RUSSIAN_CHARSET));
    LOGFONT log;
    // GetObject returns the number of bytes written, or 0 on failure, so log is filled if this
    // passes. The fields after it show that the properties reach the GDI font.
    ASSERT_GT(GetObject(g.Handle(), sizeof log, &log), 0);
    EXPECT_EQ(log.lfHeight, -13);
    EXPECT_EQ(log.lfWeight, FW_BOLD);
    EXPECT_EQ(log.lfUnderline, 1);
    EXPECT_EQ(log.lfQuality, ANTIALIASED_QUALITY);
    EXPECT_STREQ(log.lfFaceName, "Arial");
    TPen pen;
    // A font cannot take its value from a pen; Assign reports that with an exception.
    EXPECT_THROW(g.Assign(&pen), EConvertError);
}

TEST(Graphics, PublishedPropertiesInClassicOrder) {
    auto names = [](const TClassInfo& c) {
        std::vector<std::string> out;
        for (const TPropInfo* p : c.Properties()) out.push_back(p->Name);
        return out;
    };
    // The order is part of the check, not only the names. Quality comes last and not in its
    // alphabetical place.
    EXPECT_EQ(names(TFont::StaticClass()),
              (std::vector<std::string>{"Charset", "Color", "Height", "Name", "Pitch", "Size", "Style", "Quality"}));
    EXPECT_EQ(names(TPen::StaticClass()), (std::vector<std::string>{"Color", "Mode", "Style", "Width"}));
    EXPECT_EQ(names(TBrush::StaticClass()), (std::vector<std::string>{"Color", "Style"}));
    ASSERT_NE(GetClass("TPicture"), nullptr);
    TFont f;
    const TPropInfo* style = TFont::StaticClass().FindProperty("Style");
    EXPECT_EQ(style->Type->Name, "TFontStyles");
    EXPECT_EQ(style->Type->Element->Names, (std::vector<std::string>{"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}));
    // Charset, Color, Height, Name and Style declare no default: a stored
    // font writes all five, so a control whose font starts bold keeps a
    // plain style through a form file.
    EXPECT_FALSE(style->HasDefaultValue(f));
    // A set property is passed through the table as an integer holding its bits.
    style->Set(f, std::int64_t(TFontStyles{fsBold}.Bits()));
    EXPECT_TRUE(f.Style().Contains(fsBold));
    const TPropInfo* color = TFont::StaticClass().FindProperty("Color");
    EXPECT_EQ(color->Type->Name, "TColor");
    EXPECT_FALSE(color->HasDefaultValue(f));
    // Size and Height are two views of one value, so storing Height is enough.
    EXPECT_FALSE(TFont::StaticClass().FindProperty("Size")->IsStored(f));
    const TPropInfo* charset = TFont::StaticClass().FindProperty("Charset");
    EXPECT_EQ(charset->Type->IntToIdent(DEFAULT_CHARSET).value(), "DEFAULT_CHARSET");
    // Identifiers are looked up without regard to case.
    EXPECT_EQ(charset->Type->IdentToInt("oem_charset").value(), 255);
    // Counted from 0, so this is the fifteenth mode. at() throws if the list is shorter.
    EXPECT_EQ(TPen::StaticClass().FindProperty("Mode")->Type->Names.at(14), "pmXor");
}

TEST(Graphics, CanvasDrawsOnBitmapWithPenBrushAndModes) {
    TBitmap bmp(10, 10);
    TCanvas* c = bmp.Canvas();
    EXPECT_EQ(c->Pixels(0, 0), clWhite);
    c->Brush()->SetColor(clRed);
    c->Pen()->SetColor(clBlue);
    // The right and bottom edges are exclusive: the frame covers 1 to 5 in both directions, so (6,
    // 6) stays white.
    c->Rectangle(1, 1, 6, 6);
    EXPECT_EQ(c->Pixels(1, 1), clBlue);
    EXPECT_EQ(c->Pixels(3, 3), clRed);
    EXPECT_EQ(c->Pixels(6, 6), clWhite);
    c->Pen()->SetMode(pmXor);
    c->Pen()->SetColor(clWhite);
    c->MoveTo(0, 8);
    c->LineTo(5, 8);
    // White drawn with XOR on white: 0xFFFFFF ^ 0xFFFFFF = 0, which is black.
    EXPECT_EQ(c->Pixels(2, 8), clBlack);
    EXPECT_EQ(c->PenPos(), (TPoint{5, 8}));
    c->Pen()->SetMode(pmCopy);
    c->SetPixels(9, 9, clBtnShadow);
    // A system colour is resolved to its real value when written, so reading gives the plain
    // colour.
    EXPECT_EQ(c->Pixels(9, 9), clGray);
    EXPECT_EQ(c->ClipRect(), (TRect{0, 0, 10, 10}));
    // A hatched brush leaves the background between its lines.
    c->Brush()->SetStyle(bsHorizontal);
    // Setting the colour keeps the hatch style chosen just before.
    c->Brush()->SetColor(clGreen);
    c->FillRect({0, 0, 10, 10});
    EXPECT_EQ(c->Pixels(3, 0), clGreen);
    // This pixel lies between the hatch lines and still shows the red that the rectangle left.
    EXPECT_EQ(c->Pixels(3, 3), clRed);
    int changes = 0;
    c->OnChange = [&](TObject*) { ++changes; };
    c->FrameRect({0, 0, 4, 4});
    EXPECT_EQ(changes, 1);
    TCanvas bare;
    // A canvas with no bitmap or other device behind it raises an exception instead of ignoring
    // the call.
    EXPECT_THROW(bare.LineTo(1, 1), EInvalidOperation);
}

TEST(Graphics, BitmapMonochromeTransparentAssignAndPicture) {
    TBitmap glyph(3, 1);
    TCanvas* g = glyph.Canvas();
    g->SetPixels(0, 0, clBlack);
    g->SetPixels(1, 0, clRed);
    g->SetPixels(2, 0, clBlack);
    // The canvas brush colour decides which pixels become set bits.
    TBitmap mask;
    mask.Assign(&glyph);
    // Has to be set before SetMonochrome, which reads it during the conversion. Pixels of this
    // colour become set bits and read as white, the others as black, so the red middle pixel turns
    // black.
    mask.Canvas()->Brush()->SetColor(clBlack);
    mask.SetMonochrome(true);
    EXPECT_TRUE(mask.Monochrome());
    EXPECT_EQ(mask.PixelFormat(), pf1bit);
    EXPECT_EQ(mask.Canvas()->Pixels(0, 0), clWhite);
    EXPECT_EQ(mask.Canvas()->Pixels(1, 0), clBlack);
    EXPECT_EQ(glyph.Canvas()->Pixels(1, 0), clRed);  // the copy was converted, not the original

    TBitmap dest(3, 1);
    dest.Canvas()->Brush()->SetColor(clYellow);
    dest.Canvas()->FillRect({0, 0, 3, 1});
    glyph.SetTransparent(true);
    EXPECT_EQ(glyph.TransparentColor(), clBlack);  // bottom-left pixel
    // Black is the transparent colour here, so the yellow shows through at both ends and only the
    // red pixel is copied.
    dest.Canvas()->Draw(0, 0, &glyph);
    EXPECT_EQ(dest.Canvas()->Pixels(0, 0), clYellow);
    EXPECT_EQ(dest.Canvas()->Pixels(1, 0), clRed);
    // Choosing a colour also switches the mode to fixed. The next Draw paints the black ends and
    // skips the middle, which keeps the red of the first Draw.
    glyph.SetTransparentColor(clRed);
    EXPECT_EQ(glyph.TransparentMode(), tmFixed);
    dest.Canvas()->Draw(0, 0, &glyph);
    EXPECT_EQ(dest.Canvas()->Pixels(0, 0), clBlack);
    EXPECT_EQ(dest.Canvas()->Pixels(1, 0), clRed);

    // StretchDraw and resizing keep pixels; Dormant keeps them too.
    TBitmap big(6, 2);
    // With transparency left on, the red pixel would be skipped. Each source column becomes two,
    // so column 1 covers columns 2 and 3 of the target.
    glyph.SetTransparent(false);
    big.Canvas()->StretchDraw({0, 0, 6, 2}, &glyph);
    EXPECT_EQ(big.Canvas()->Pixels(3, 1), clRed);
    big.Dormant();
    big.SetSize(8, 3);
    EXPECT_EQ(big.Canvas()->Pixels(3, 1), clRed);
    // The area added by growing from 6 by 2 to 8 by 3 is white.
    EXPECT_EQ(big.Canvas()->Pixels(7, 2), clWhite);

    TPicture pic;
    int changes = 0;
    pic.OnChange = [&](TObject*) { ++changes; };
    pic.Assign(&big);
    EXPECT_EQ(pic.Width(), 8);
    EXPECT_GE(changes, 1);
    pic.Bitmap()->Canvas()->SetPixels(0, 0, clLime);
    EXPECT_EQ(big.Canvas()->Pixels(0, 0), clBlack);  // the picture holds its own copy
    TPicture other;
    other.Assign(&pic);
    EXPECT_EQ(other.Bitmap()->Canvas()->Pixels(0, 0), clLime);
    pic.Assign(nullptr);
    EXPECT_EQ(pic.Graphic(), nullptr);
}

TEST(Graphics, BrushCopyReplacesOneColourWithTheBrush) {
    TBitmap src(4, 1);
    src.Canvas()->SetPixels(1, 0, clBlack);
    src.Canvas()->SetPixels(3, 0, clBlack);
    TBitmap dst(4, 1);
    dst.Canvas()->Brush()->SetColor(clRed);
    // Black source pixels take the brush colour and the others are copied as they are, so (0, 0)
    // stays white.
    dst.Canvas()->BrushCopy({0, 0, 4, 1}, &src, {0, 0, 4, 1}, clBlack);
    EXPECT_EQ(dst.Canvas()->Pixels(0, 0), clWhite);
    EXPECT_EQ(dst.Canvas()->Pixels(1, 0), clRed);
    EXPECT_EQ(dst.Canvas()->Pixels(3, 0), clRed);
}

TEST(Graphics, CanvasLockIsReentrantAndBlocksOtherThreads) {
    TCanvas c;
    c.Lock();
    c.Lock();
    EXPECT_EQ(c.LockCount(), 2);
    // Starts as true so that the false expected below can only come from TryLock.
    bool otherGotIt = true;
    // The thread is joined at once, so otherGotIt can be a plain bool.
    std::thread([&] { otherGotIt = c.TryLock(); }).join();
    EXPECT_FALSE(otherGotIt);
    c.Unlock();
    c.Unlock();
    std::thread([&] {
        otherGotIt = c.TryLock();
        // The lock belongs to the thread that took it, so it is released there, before the thread
        // ends. Otherwise the count below would not be 0.
        if (otherGotIt) c.Unlock();
    }).join();
    EXPECT_TRUE(otherGotIt);
    EXPECT_EQ(c.LockCount(), 0);
}
