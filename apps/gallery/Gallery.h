#pragma once
// The gallery: one form per group of controls, built in code and put into
// representative states, so that a person can look at every control.
//
// A page registers itself from its own file with a static
// TGalleryPageRegistration; `tamarin gallery` renders every page headless to
// <dir>/<Name>.png, or opens them in real windows with --run.
#include <functional>
#include <string>
#include <vector>

namespace tamarin {
class TForm;
class THeadlessBackend;
class TWinControl;
}

namespace tamarin::gallery {

struct TGalleryPage {
    std::string Name;     // file stem, lower case: "std-buttons" -> std-buttons.png
    std::string Caption;  // the form's caption
    // Puts the controls on the form (owner and parent: the form) and sizes it.
    std::function<void(TForm& form)> Build;
    // Optional: runs once the form has been shown on the headless screen
    // and its timers have run their first second, to bring
    // controls into states that take input (a button held down, a list
    // dropped down). Not run with --run, where a person does that.
    std::function<void(TForm& form, THeadlessBackend& backend)> Pose;
};

class TGalleryPageRegistration {
public:
    explicit TGalleryPageRegistration(TGalleryPage page);
};

// A band of a page built in a file of its own, so that each group of
// controls keeps its gallery code beside the others'. The page's form puts
// its own controls first, then its sections in Key order, left to right in
// rows no wider than kMaxPageWidth.
struct TGallerySection {
    std::string Page;  // the Name of the page it belongs to
    std::string Key;   // orders the sections of one page
    // Puts the controls on area (owner: the form, parent: area) and sets
    // area's client width and height; area is a plain borderless panel.
    std::function<void(TForm& form, TWinControl& area)> Build;
    // Optional, as TGalleryPage::Pose; runs after the page's own.
    std::function<void(TForm& form, THeadlessBackend& backend)> Pose;
};

class TGallerySectionRegistration {
public:
    explicit TGallerySectionRegistration(TGallerySection section);
};

inline constexpr int kMaxPageWidth = 1500;

// Every registered page, ordered by name.
std::vector<TGalleryPage> GalleryPages();

// The pages named in only (every page when it is empty), in page order; an
// unknown name raises EInvalidOperation.
std::vector<TGalleryPage> ChosenPages(const std::vector<std::string>& only);

// Builds one page's form, owned by the application and not yet shown.
TForm* BuildGalleryForm(const TGalleryPage& page);

// Renders the pages whose names are in `only` (all when it is empty) to
// dir/<Name>.png, creating dir: each page is shown on a headless screen
// whose clock starts at kRenderTime, its timers run their first second
// (RenderClock.h), then it is posed and photographed. Returns the files
// written, in page order.
// An unknown name raises EInvalidOperation before anything is written.
std::vector<std::string> RenderGallery(const std::string& dir, const std::vector<std::string>& only = {});

}  // namespace tamarin::gallery
