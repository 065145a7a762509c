/*
 * Draws the navigator's button pictures from rows of text. ArtOf picks the rows, the direction and
 * the ink colour for a button, and MakeNavGlyph paints them into a new bitmap that the caller
 * owns. The left cell takes the coloured shape and the right cell the embossed one, both from the
 * same rows, so one change to a picture alters both looks.
 */
#include "data/KELNavGlyphs.h"

#include <string_view>

namespace tamarin {
namespace {

// Each picture must have this many rows, and all rows of one picture the same length, since the
// width is read from the first row and every row is indexed by it.
constexpr int kRows = 13;

// One picture a string per row, '#' for ink. Next and last are prior and
// first mirrored.
constexpr std::string_view kFirst[kRows] = {
    "..............", "..............", "...##.....##..", "...##....###..", "...##...####..",
    "...##..#####..", "...##.######..", "...##..#####..", "...##...####..", "...##....###..",
    "...##.....##..", "..............", ".............."};
constexpr std::string_view kPrior[kRows] = {
    "..........", "..........", ".......#..", "......##..", ".....###..", "....####..", "...#####..",
    "....####..", ".....###..", "......##..", ".......#..", "..........", ".........."};
constexpr std::string_view kInsert[kRows] = {
    "..............", "..............", "......##......", "......##......", "......##......",
    "..##########..", "..##########..", "......##......", "......##......", "......##......",
    "..............", "..............", ".............."};
constexpr std::string_view kDelete[kRows] = {
    "..............", "..............", "..............", "..............", "..............",
    "..##########..", "..##########..", "..............", "..............", "..............",
    "..............", "..............", ".............."};
constexpr std::string_view kEdit[kRows] = {
    "..............", "..............", "..............", "......##......", ".....####.....",
    "....######....", "...########...", "..##########..", "..............", "..............",
    "..............", "..............", ".............."};
constexpr std::string_view kPost[kRows] = {
    "..............", "..............", "...........#..", "..........##..", ".........###..",
    "..#.....###...", "..##...###....", "..###.###.....", "...#####......", "....###.......",
    ".....#........", "..............", ".............."};
constexpr std::string_view kCancel[kRows] = {
    "..............", "..............", "...##....##...", "....##..##....", ".....####.....",
    "......##......", ".....####.....", "....##..##....", "...##....##...", "..............",
    "..............", "..............", ".............."};
constexpr std::string_view kRefresh[kRows] = {
    "..............", ".....####.....", "...##....##...", "..##......##..", "..#...........",
    "..#.....#####.", "..#......###..", "..##......#...", "...##....##...", ".....####.....",
    "..............", "..............", ".............."};

// Rows points at one of the static arrays above, so copies of this struct stay valid and nothing
// needs freeing.
struct TGlyphArt {
    const std::string_view* Rows;
    bool Mirrored;
    TColor Ink;
};

TGlyphArt ArtOf(TKELNavigateBtn kind) {
    switch (kind) {
        case nbFirst: return {kFirst, false, clBlack};
        case nbPrior: return {kPrior, false, clBlack};
        case nbNext: return {kPrior, true, clBlack};
        case nbLast: return {kFirst, true, clBlack};
        case nbInsert: return {kInsert, false, clBlack};
        case nbDelete: return {kDelete, false, clBlack};
        case nbEdit: return {kEdit, false, clBlack};
        case nbPost: return {kPost, false, clGreen};
        case nbCancel: return {kCancel, false, clMaroon};
        case nbRefresh: return {kRefresh, false, clNavy};
    }
    // Reached only by a value outside the cases above, which gets the picture of the first button.
    return {kFirst, false, clBlack};
}

}  // namespace

std::unique_ptr<TBitmap> MakeNavGlyph(TKELNavigateBtn kind) {
    const TGlyphArt art = ArtOf(kind);
    // The width follows the picture, 10 or 14 columns, and the bitmap is twice that to hold both
    // cells.
    const int w = int(art.Rows[0].size());
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetSize(2 * w, kRows);
    TCanvas* c = bmp->Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clOlive);
    // Both cells are filled first, because the loop below paints only the shape and its highlight
    // and leaves the rest as background.
    c->FillRect({0, 0, 2 * w, kRows});
    // Mirroring swaps the column while reading. In the third row of kPrior the ink stands in
    // column 7 of 10; mirrored, it is found at x = 2, as 9 - 2 = 7.
    auto ink = [&](int x, int y) { return art.Rows[y][art.Mirrored ? w - 1 - x : x] == '#'; };
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < w; ++x) {
            if (!ink(x, y)) continue;
            c->SetPixels(x, y, art.Ink);
            // The disabled cell: the shape in shadow with a highlight below
            // and to the right, where the shape itself does not cover.
            c->SetPixels(w + x, y, TColor(ColorToRGB(clBtnShadow)));
            // For the ink of kPrior at (7, 2) the shadow falls on (17, 2) and the highlight on
            // (18, 3), as (8, 3) is bare. The bounds test keeps the highlight inside its cell, and
            // the ink test keeps it from painting over a shadow pixel.
            if (x + 1 < w && y + 1 < kRows && !ink(x + 1, y + 1)) c->SetPixels(w + x + 1, y + 1, TColor(ColorToRGB(clBtnHighlight)));
        }
    return bmp;
}

}  // namespace tamarin
