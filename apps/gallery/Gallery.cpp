/*
 * Collects the pages and sections that other files register during static initialisation, builds
 * forms from them and renders those to PNG files. A section is tied to its page by name alone, and
 * the tie is resolved when the form is built, so registration order does not matter. The page's
 * own controls are built first, because the packing of sections starts from the client size they
 * leave. Rendering shows the form, runs the clock, poses it and captures the screen, in that
 * order, with a new backend for each page.
 */
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryMachine.h"
#include "apps/gallery/RenderClock.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "host/backend/headless/HeadlessBackend.h"
#include "host/core/Exceptions.h"
#include "host/gdi/ImageCodecs.h"
#include "host/user/Windows.h"
#include "host/vcl/Application.h"
#include "host/vcl/Forms.h"
#include "host/stdctrls/ExtPanel.h"

namespace tamarin::gallery {

namespace {

// The part of the screen that shows the form and whatever it has popped up
// (a dropped-down list, a menu, a hint): every visible top-level window of
// the page's session, clipped to the screen.
TSurface CapturePage(THeadlessBackend& backend) {
    const TSurface screen = backend.CaptureScreen();
    // Starts inside out, so the first visible window replaces all four edges: one at 490,615 to
    // 1110,985 gives exactly that rectangle. With no visible window the area stays inverted and
    // the test below returns the whole screen.
    TRect area{screen.Width, screen.Height, 0, 0};
    EnumWindows([&](HWND hwnd) {
        TRect r;
        if (IsWindowVisible(hwnd) && GetWindowRect(hwnd, &r)) {
            area.Left = std::min(area.Left, r.Left);
            area.Top = std::min(area.Top, r.Top);
            area.Right = std::max(area.Right, r.Right);
            area.Bottom = std::max(area.Bottom, r.Bottom);
        }
        return true;
    });
    // Clipping keeps the row copies below inside the screen's pixels when a window hangs over an
    // edge.
    area.Left = std::max(area.Left, 0);
    area.Top = std::max(area.Top, 0);
    area.Right = std::min(area.Right, screen.Width);
    area.Bottom = std::min(area.Bottom, screen.Height);
    if (area.Right <= area.Left || area.Bottom <= area.Top) return screen;
    TSurface page(area.Right - area.Left, area.Bottom - area.Top);
    for (int y = 0; y < page.Height; ++y)
        std::copy_n(screen.Row(area.Top + y) + area.Left, page.Width, page.Row(y));
    return page;
}

// "std-buttons" -> "GalleryStdButtons": every page's form has a name of its
// own, so that all pages can be open at once.
std::string FormName(const TGalleryPage& page) {
    std::string name = "Gallery";
    bool upper = true;
    for (char c : page.Name) {
        // The casts matter because the character functions are undefined for negative char values.
        // A digit passes through toupper unchanged, so "kel-controls-1" becomes
        // "GalleryKelControls1".
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            upper = true;
            continue;
        }
        name += upper ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}

// A local static is constructed on the first call, so a registration object can add its page
// whatever order the files' statics are initialised in.
std::vector<TGalleryPage>& Registry() {
    static std::vector<TGalleryPage> pages;
    return pages;
}

std::vector<TGallerySection>& Sections() {
    static std::vector<TGallerySection> sections;
    return sections;
}

std::vector<TGallerySection> SectionsOf(const TGalleryPage& page) {
    std::vector<TGallerySection> sections;
    for (const TGallerySection& s : Sections())
        if (s.Page == page.Name) sections.push_back(s);
    // std::sort is not stable, so sections of one page need distinct keys for a fixed layout.
    std::sort(sections.begin(), sections.end(),
              [](const TGallerySection& a, const TGallerySection& b) { return a.Key < b.Key; });
    return sections;
}

// Rows of bands, left to right, a new row when the next band would make the
// row wider than kMaxPageWidth; the page's own controls are the first band.
class TShelf {
public:
    TPoint Place(int width, int height) {
        // The FX > 0 test lets a band wider than the limit take a row to itself without leaving an
        // empty row before it. Bands of 620x370, 440x250, 330x150 and 430x214 land at x 0, 620 and
        // 1060; the last would reach 1820, so it goes to 0,370, and the total is 1390 by 584.
        if (FX > 0 && FX + width > kMaxPageWidth) {
            FX = 0;
            FY += FRowHeight;
            FRowHeight = 0;
        }
        const TPoint at{FX, FY};
        FX += width;
        FRowHeight = std::max(FRowHeight, height);
        FWidth = std::max(FWidth, FX);
        return at;
    }
    int Width() const { return FWidth; }
    int Height() const { return FY + FRowHeight; }

private:
    int FX = 0, FY = 0, FRowHeight = 0, FWidth = 0;
};

void BuildSections(const TGalleryPage& page, TForm& form) {
    const std::vector<TGallerySection> sections = SectionsOf(page);
    if (sections.empty()) return;
    TShelf shelf;
    // Reserves the space of the page's own controls, which are already on the form; without a
    // Build the sections start at 0,0.
    if (page.Build) shelf.Place(form.ClientWidth(), form.ClientHeight());
    for (const TGallerySection& section : sections) {
        auto* area = new TPanel(&form);
        area->SetParent(&form);
        area->SetBevelOuter(bvNone);
        area->SetCaption("");
        // The section sets the panel's size, so it must be built before the shelf can place it.
        section.Build(form, *area);
        const TPoint at = shelf.Place(area->Width(), area->Height());
        area->SetLeft(at.x);
        area->SetTop(at.y);
    }
    form.SetClientWidth(shelf.Width());
    form.SetClientHeight(shelf.Height());
}

void PosePage(const TGalleryPage& page, TForm& form, THeadlessBackend& backend) {
    if (page.Pose) page.Pose(form, backend);
    for (const TGallerySection& section : SectionsOf(page))
        if (section.Pose) section.Pose(form, backend);
}

}  // namespace

TGalleryPageRegistration::TGalleryPageRegistration(TGalleryPage page) {
    Registry().push_back(std::move(page));
}

TGallerySectionRegistration::TGallerySectionRegistration(TGallerySection section) {
    Sections().push_back(std::move(section));
}

std::vector<TGalleryPage> GalleryPages() {
    std::vector<TGalleryPage> pages = Registry();
    std::sort(pages.begin(), pages.end(),
              [](const TGalleryPage& a, const TGalleryPage& b) { return a.Name < b.Name; });
    return pages;
}

TForm* BuildGalleryForm(const TGalleryPage& page) {
    // Held by a unique_ptr so that a build function that throws does not leave a half-built form
    // behind.
    auto form = std::make_unique<TForm>(Application);
    form->SetName(FormName(page));
    form->SetCaption(page.Caption);
    form->SetPosition(poScreenCenter);
    if (page.Build) page.Build(*form);
    BuildSections(page, *form);
    return form.release();
}

std::vector<TGalleryPage> ChosenPages(const std::vector<std::string>& only) {
    std::vector<TGalleryPage> pages = GalleryPages();
    for (const std::string& name : only) {
        if (std::none_of(pages.begin(), pages.end(), [&](const TGalleryPage& p) { return p.Name == name; })) {
            std::string names;
            for (const TGalleryPage& p : pages) names += (names.empty() ? "" : ", ") + p.Name;
            throw EInvalidOperation("The gallery has no page \"" + name + "\"; its pages are " + names);
        }
    }
    // Without this return an empty list would match no page and the erase below would remove them
    // all.
    if (only.empty()) return pages;
    std::erase_if(pages, [&](const TGalleryPage& p) { return std::find(only.begin(), only.end(), p.Name) == only.end(); });
    return pages;
}

std::vector<std::string> RenderGallery(const std::string& dir, const std::vector<std::string>& only) {
    // Comes before the directory is created, so that an unknown name leaves the disk untouched.
    const std::vector<TGalleryPage> pages = ChosenPages(only);
    const TDateTime start = ParseRenderTime(kRenderTime).value();
    std::filesystem::create_directories(dir);
    std::vector<std::string> written;
    for (const TGalleryPage& page : pages) {
        // Room for the widest pages (kMaxPageWidth and the frame).
        THeadlessBackend backend(THeadlessOptions{.ScreenWidth = 1600, .ScreenHeight = 1600});
        // The clock is set before the form is built, so controls that read the time while being
        // built already see the fixed start.
        backend.ManualClock()->SetNow(start);
        TFixedSystemFacts machine = GalleryMachine();
        TSystemFactsScope machineScope(machine);
        // Declared last and so destroyed first: the form goes while the machine's facts and the
        // backend are still in place.
        std::unique_ptr<TForm> form(BuildGalleryForm(page));
        form->Show();
        backend.RunClock(kRenderRunMs);
        PosePage(page, *form, backend);
        const std::string path = (std::filesystem::path(dir) / (page.Name + ".png")).string();
        SavePngFile(path, CapturePage(backend));
        written.push_back(path);
    }
    return written;
}

}  // namespace tamarin::gallery
