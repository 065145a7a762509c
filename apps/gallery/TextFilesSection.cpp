// The text file viewer showing a file, as its component dresses it, and the
// text replace and the log file as labelled tiles, on the "KEL Files" page.
#include <memory>
#include <string>
#include <vector>
#include <algorithm>

#include "apps/gallery/DialogShots.h"
#include "apps/gallery/Gallery.h"
#include "host/vcl/Application.h"
#include "apps/gallery/GalleryBuild.h"
#include "files/KELTLogFile.h"
#include "files/KELTTextFileView.h"
#include "files/KELTTextReplace.h"
#include "host/stdctrls/ExtPanel.h"

namespace tamarin::gallery {
namespace {

// kGap is both the outer margin and the space between the picture and the tiles.
constexpr int kGap = 12, kTileWidth = 250;

// A tile for a non-visual component: its class and name in a title strip,
// then one line per main property.
int Tile(TForm& page, TWinControl& area, int x, int y, const std::string& title, const std::vector<std::string>& lines) {
    // 26 pixels for the strip, 16 a line and 8 below: five lines give 114, six give 130. The
    // height is returned so that the caller can place the next tile.
    const int lineHeight = 16, height = 26 + lineHeight * int(lines.size()) + 8;
    auto* tile = Put<TPanel>(page, &area, x, y, kTileWidth, height);
    tile->SetBevelOuter(bvRaised);
    // A panel draws its caption across its middle, where the property lines go, so it is kept
    // empty.
    tile->SetCaption("");
    // Inset by 2 pixels on the left, top and right, which leaves the tile's raised edge visible
    // around the strip.
    auto* head = Put<TPanel>(page, tile, 2, 2, kTileWidth - 4, 20);
    head->SetBevelOuter(bvNone);
    head->SetColor(clActiveCaption);
    head->Font()->SetColor(clCaptionText);
    head->Font()->SetStyle({fsBold});
    head->SetAlignment(taLeftJustify);
    // The leading blank keeps the left-aligned title off the strip's edge.
    head->SetCaption(" " + title);
    for (std::size_t i = 0; i < lines.size(); ++i) Note(page, tile, 8, 28 + lineHeight * int(i), lines[i]);
    return height;
}

std::string YesNo(bool value) { return value ? "True" : "False"; }

// Takes the viewer's picture first, because its measured size decides where the tiles go and how
// large the area becomes. The components have no owner and live on the stack; the tiles receive
// only strings made from their properties.
void BuildTextFiles(TForm& page, TWinControl& area) {
    TKELTextFileView view(nullptr);
    view.SetEditorCaption("readme.txt");
    view.SetWindowWidth(420);
    view.SetWindowHeight(240);
    view.SetBordericons(TBorderIcons{biSystemMenu});
    auto form = std::make_unique<TKELTextViewForm>(Application);
    // The view's settings are carried to the form by these two calls, so they have to be made
    // after the setters above.
    view.DressForm(*form);
    view.PlaceForm(*form);
    for (const char* line : {"Tamarin text file viewer", "", "New, Open.., Save..., Print... and Exit",
                             "are on the File menu; Word Wrap, Fonts...", "and Background... on Options.",
                             "\tTabs are typed into the text."})
        form->RichEdit1->Lines()->Add(line);
    // Until here the unique_ptr would delete the form if a step threw. The release hands the bare
    // pointer to Photograph, and form must not be used after it.
    const TSurface shot = Photograph(form.release());
    Place(page, area, shot, kGap, kGap);

    // The tiles start one gap to the right of the picture: a shot 420 wide would put them at 444.
    const int x = 2 * kGap + shot.Width;
    TKELTextReplace replace(nullptr);
    replace.SetFileFrom("input.txt");
    replace.SetFileTo("output.txt");
    replace.SetUseNoOfLines(true);
    replace.SetNoOfLinesOnly(100);
    const int first = Tile(page, area, x, kGap, "TKELTextReplace: TextReplace1",
                           {"FileFrom = " + replace.FileFrom(), "FileTo = " + replace.FileTo(),
                            "UseNoOfLines = " + YesNo(replace.UseNoOfLines()),
                            "NoOfLinesOnly = " + std::to_string(replace.NoOfLinesOnly()), "BeforeWrite: each line"});
    TKELLogFile log(nullptr);
    log.SetLogFile("application.log");
    log.SetLogHeader(true);
    log.SetLogTime(true);
    log.SetLogDate(true);
    // Starts one gap below the first tile: with its five lines, 114 high, that is at 138.
    // LogSpecial, Special and Header are not set above, so the tile shows their defaults.
    const int second = Tile(page, area, x, 2 * kGap + first, "TKELLogFile: LogFile1",
                            {"LogFile = " + log.LogFile(), "LogHeader = " + YesNo(log.LogHeader()),
                             "LogTime = " + YesNo(log.LogTime()) + ", LogDate = " + YesNo(log.LogDate()),
                             "LogSpecial = " + YesNo(log.LogSpecial()), "Special = " + log.Special(),
                             "Header = " + log.Header()});
    area.SetClientWidth(x + kTileWidth + kGap);
    // The taller side decides. The tiles take 114 + 130 and a gap, 256 in all, so a picture lower
    // than that gives an area 280 high with both margins.
    area.SetClientHeight(std::max(shot.Height, first + second + kGap) + 2 * kGap);
}

TGallerySectionRegistration textFilesSection({"kel-files", "text files", BuildTextFiles, nullptr});

}  // namespace
}  // namespace tamarin::gallery
