// The tamarin command.
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/backend/headless/HeadlessBackend.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/backend/sdl/SdlDisplay.h"
#include "host/core/Exceptions.h"
#include "host/core/FormFiles.h"
#include "host/gdi/ImageCodecs.h"
#include "host/vcl/Forms.h"
#include "apps/cli/ClassList.h"
#include "apps/gallery/Gallery.h"
#include "apps/gallery/RenderClock.h"
#include "host/core/TypInfo.h"

using namespace tamarin;

namespace {

// The stream is a parameter so the same text can go to standard error after a bad command line and
// to standard output when help was asked for.
void WriteUsage(std::ostream& out) {
    out << "usage: tamarin dump [--tree] FORMFILE\n"
           "       tamarin render FORMFILE -o OUT.png [--screen WxH] [--frame] [--time \"YYYY-MM-DD hh:mm:ss\"]\n"
           "       tamarin run FORMFILE\n"
           "       tamarin gallery [-o DIR] [--run] [--list] [PAGE...]\n"
           "       tamarin classes [CLASS]\n"
           "       tamarin help (or --help, -h)\n"
           "  dump          load the form file and write it back as the writer writes it\n"
           "  dump --tree   print the component tree with every property\n"
           "  render        show the form on a virtual screen (1024x768 unless --screen\n"
           "                says otherwise), let its timers run their first second and\n"
           "                write its client area (the whole window with --frame) as a\n"
           "                PNG file; the clock starts at --time (default "
        << gallery::kRenderTime
        << ")\n"
           "  run           show the form in a real window until it is closed\n"
           "  gallery       build a form for each group of controls and write each as\n"
           "                DIR/PAGE.png (DIR defaults to ./gallery); --run shows them\n"
           "                in real windows instead; --list names the pages\n"
           "  classes       list the registered classes; with CLASS, its published\n"
           "                properties as Name: Type = Default\n"
           "  help          show this text\n";
}

// Status 2 marks a command line that could not be understood; work that was understood but failed
// ends with 1.
int Usage() {
    WriteUsage(std::cerr);
    return 2;
}

// The flush makes a failed write, such as one to a full disk, show up in the exit status instead
// of being lost at program end.
int Help() {
    WriteUsage(std::cout);
    return std::cout.flush() ? 0 : 1;
}

// Dump and LoadForm both read through these options, so dump, render and run treat the event
// handlers named in a form file alike.
TFormReadOptions ReadOptions() {
    TFormReadOptions options;
    options.Resolver = AcceptAnyHandler();
    return options;
}

int Dump(const std::vector<std::string>& args) {
    bool tree = false;
    std::string file;
    for (const std::string& a : args) {
        // An empty argument gets past the dash test but leaves file empty, so the check after the
        // loop still catches it.
        if (a == "--tree") tree = true;
        else if (!a.empty() && a[0] == '-') return Usage();
        else if (file.empty()) file = a;
        else return Usage();
    }
    if (file.empty()) return Usage();
    // The root is loaded without an owner, so the unique_ptr alone frees it.
    std::unique_ptr<TComponent> root(LoadFormFile(file, nullptr, ReadOptions()));
    std::string text = tree ? DescribeComponentTree(*root) : WriteComponentText(*root);
    // The length is passed explicitly, so a zero byte within the text would not cut the output
    // short.
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// Loads a form file whose root is a form; the application owns the form.
std::unique_ptr<TCustomForm> LoadForm(const std::string& file) {
    // Both callers construct their backend before they load, and declare the form after it, so the
    // form is destroyed first.
    std::unique_ptr<TComponent> root(LoadFormFile(file, Application, ReadOptions()));
    auto* form = dynamic_cast<TCustomForm*>(root.get());
    // The root still belongs to its unique_ptr here, so the throw frees it after the message has
    // read its class name.
    if (!form) throw EInvalidOperation(file + " holds a " + root->ClassName() + ", not a form");
    // Ownership moves only once the cast has succeeded; without the release two pointers would
    // delete the same form.
    root.release();
    return std::unique_ptr<TCustomForm>(form);
}

// Splits at the first x or X and needs digits used up on both sides: "1024x768" gives 1024 from
// four characters and 768 from three, while "1024x768px" fails because stoi stops after three of
// five. On false, width and height may already have been overwritten, so the caller must not go on
// with them.
bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    try {
        std::size_t used = 0;
        width = std::stoi(text.substr(0, x), &used);
        if (used != x) return false;
        height = std::stoi(text.substr(x + 1), &used);
        if (used != text.size() - x - 1) return false;
    } catch (const std::exception&) {
        // stoi throws both for text without a number and for one too large for an int; either is
        // just a bad size.
        return false;
    }
    // Each side must lie in 1 to 16384, which also turns away the negative numbers stoi accepts.
    return width > 0 && height > 0 && width <= 16384 && height <= 16384;
}

int Render(const std::vector<std::string>& args) {
    std::string file, out;
    bool frame = false;
    std::string time(gallery::kRenderTime);
    THeadlessOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option that takes a value matches only if another argument follows. A trailing -o
        // therefore drops to the dash test and gives the usage text, while a value that itself
        // starts with a dash is taken as it is.
        if (a == "-o" && i + 1 < args.size()) out = args[++i];
        else if (a == "--frame") frame = true;
        else if (a == "--screen" && i + 1 < args.size()) {
            if (!ParseSize(args[++i], options.ScreenWidth, options.ScreenHeight)) {
                std::cerr << "tamarin: --screen takes WIDTHxHEIGHT, for example 1024x768\n";
                return 2;
            }
        } else if (a == "--time" && i + 1 < args.size()) time = args[++i];
        else if (!a.empty() && a[0] == '-') return Usage();
        else if (file.empty()) file = a;
        else return Usage();
    }
    if (file.empty() || out.empty()) return Usage();
    // The default goes through the same parser as a given time, so there is one path to the start
    // value.
    const std::optional<TDateTime> start = gallery::ParseRenderTime(time);
    if (!start) {
        std::cerr << "tamarin: --time takes \"YYYY-MM-DD hh:mm:ss\", for example \"" << gallery::kRenderTime
                  << "\"; \"" << time << "\" is not such a time\n";
        return 2;
    }
    THeadlessBackend backend(options);
    // The clock is set before the form is loaded and shown, so whatever reads the backend's time
    // while loading already sees the requested start.
    backend.ManualClock()->SetNow(*start);
    std::unique_ptr<TCustomForm> form = LoadForm(file);
    form->Show();
    // The form must be showing before the clock runs; the picture is taken afterwards and so
    // includes what the timers changed.
    backend.RunClock(gallery::kRenderRunMs);
    const TSurface picture = backend.CaptureForm(form.get(), frame);
    if (picture.Width <= 0 || picture.Height <= 0) {
        // These sizes only serve the message: they tell the user which side of the chosen area has
        // collapsed.
        const TSize area = frame ? TSize{form->Width(), form->Height()} : TSize{form->ClientWidth(), form->ClientHeight()};
        std::cerr << "tamarin: " << file << ": the form's " << (frame ? "window" : "client area") << " is empty ("
                  << area.cx << " x " << area.cy << "), nothing to render\n";
        return 1;
    }
    SavePngFile(out, picture);
    return 0;
}

int Run(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0].empty() || args[0][0] == '-') return Usage();
    // The display is tried before the backend and form exist, so a machine without one gets a
    // plain reason and status 1.
    if (!TSdlDisplay::Open()) {
        std::cerr << "tamarin: cannot run " << args[0] << ": " << TSdlDisplay::Reason() << "\n";
        return 1;
    }
    TSdlBackend backend;
    std::unique_ptr<TCustomForm> form = LoadForm(args[0]);
    Application->SetMainForm(form.get());
    // Closing the main form ends the application (and may free the form).
    struct TWatch : TComponent {
        using TComponent::TComponent;
        // Set by any removal notice. The watcher has no owner and is registered with the main form
        // alone, so a notice stands for that form being freed.
        bool Gone = false;
        void Notification(TComponent* c, TOperation op) override {
            TComponent::Notification(c, op);
            if (op == opRemove) Gone = true;
        }
    } watch(nullptr);
    // Registration has to come before the message loop, since the form may be freed while the loop
    // runs.
    form->FreeNotification(&watch);
    Application->Run();
    // A form already freed must not be deleted again by the unique_ptr; one that survived the loop
    // is still deleted on return.
    if (watch.Gone) form.release();
    return 0;
}

int Gallery(const std::vector<std::string>& args) {
    std::string dir = "gallery";
    bool run = false, list = false;
    std::vector<std::string> only;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-o" && i + 1 < args.size()) dir = args[++i];
        else if (a == "--run") run = true;
        else if (a == "--list") list = true;
        else if (!a.empty() && a[0] == '-') return Usage();
        else only.push_back(a);
    }
    // Listing wins over --run, and it ignores any directory or page names given with it.
    if (list) {
        for (const gallery::TGalleryPage& page : gallery::GalleryPages())
            std::cout << page.Name << "\t" << page.Caption << "\n";
        return 0;
    }
    if (!run) {
        for (const std::string& path : gallery::RenderGallery(dir, only)) std::cout << path << "\n";
        return 0;
    }
    // The pages are chosen before the display is opened, so an exception from the choice is
    // reported even where no window could be shown.
    const std::vector<gallery::TGalleryPage> pages = gallery::ChosenPages(only);
    if (!TSdlDisplay::Open()) {
        std::cerr << "tamarin: cannot open the gallery: " << TSdlDisplay::Reason() << "\n";
        return 1;
    }
    TSdlBackend backend;
    std::vector<std::unique_ptr<TForm>> forms;
    for (const gallery::TGalleryPage& page : pages) {
        forms.emplace_back(gallery::BuildGalleryForm(page));
        forms.back()->SetPosition(poDefault);
    }
    // Calling front() on an empty vector is undefined, so this check has to precede the choice of
    // main form.
    if (forms.empty()) throw EInvalidOperation("The gallery has no pages");
    // Closing the first page ends the gallery; the others just close.
    Application->SetMainForm(forms.front().get());
    // All pages are shown before Run, which does not return until the application ends.
    for (auto& form : forms) form->Show();
    Application->Run();
    return 0;
}

// Takes at most one argument. Without it the registered names are printed; with it the class is
// looked up, and an unknown name ends with status 1 rather than the usage text, because the
// command line itself was well formed.
int Classes(const std::vector<std::string>& args) {
    if (args.size() > 1 || (!args.empty() && (args[0].empty() || args[0][0] == '-'))) return Usage();
    if (args.empty()) {
        for (const std::string& name : cli::ClassNames()) std::cout << name << "\n";
    } else {
        const TClassInfo* cls = GetClass(args[0]);
        if (!cls) {
            std::cerr << "tamarin: no class is registered as " << args[0] << " (tamarin classes lists them)\n";
            return 1;
        }
        for (const std::string& line : cli::PublishedProperties(*cls)) std::cout << line << "\n";
    }
    return std::cout.flush() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    std::string command = args.front();
    args.erase(args.begin());
    // Commands report failures by throwing. Unwinding destroys their forms and backends first,
    // then the message is printed here and the status is 1.
    try {
        if (command == "dump") return Dump(args);
        if (command == "render") return Render(args);
        if (command == "run") return Run(args);
        if (command == "gallery") return Gallery(args);
        if (command == "classes") return Classes(args);
        // Help takes no arguments; with extra ones it counts as a usage error and ends with 2.
        if (command == "help" || command == "--help" || command == "-h") return args.empty() ? Help() : Usage();
    } catch (const std::exception& e) {
        std::cerr << "tamarin: " << e.what() << "\n";
        return 1;
    }
    // Reached only when no command name matched.
    return Usage();
}
