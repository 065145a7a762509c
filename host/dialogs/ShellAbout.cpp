/*
 * Shows a modal box with an application's text and facts about the running system. ShellAboutA
 * splits the text, gathers the facts from the os-release file and uname, and has the form lay
 * itself out before it is shown. The layout goes from top to bottom: each control's position comes
 * from the finished height of the one above, and the end of the last one gives the form's client
 * height.
 */
#include "host/dialogs/ShellAbout.h"

#include <fstream>
#include <memory>
#include <sys/utsname.h>

#include "host/stdctrls/ExtPanel.h"
#include "host/stdctrls/StdButtons.h"
#include "host/stdctrls/StdLabel.h"
#include "host/vcl/Application.h"
#include "host/vcl/ControlText.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TShellAboutForm) {}

namespace {

constexpr std::size_t MaxOsReleaseBytes = 64 * 1024;
constexpr int BoxWidth = 380;
constexpr int Margin = 16;

// Strips one matching pair of quotes, then drops each backslash that has a character after it and
// keeps that character: "a\"b" in quotes becomes a"b. A backslash at the very end stays, as does a
// lone quote.
std::string Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) ++i;
        out += value[i];
    }
    return out;
}

std::string ReadHead(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives the same empty text as an empty file; callers do not tell
    // the two apart.
    if (!in) return {};
    std::string text(MaxOsReleaseBytes, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    // Cuts the buffer to what was really read; a short file would otherwise leave its zero bytes
    // in the text.
    text.resize(std::size_t(in.gcount()));
    return text;
}

// A label the width of the box, as high as its wrapped text.
TLabel* AddLabel(TWinControl* parent, const std::string& name, const std::string& text, int top, bool bold = false) {
    auto* label = new TLabel(parent);
    label->SetName(name);
    if (bold) label->Font()->SetStyle({fsBold});
    // An ampersand in the caller's text is shown as such and does not become an accelerator mark.
    label->SetShowAccelChar(false);
    label->SetCaption(text);
    label->SetParent(parent);
    label->SetAutoSize(false);
    label->SetWordWrap(true);
    // The width is fixed while auto-size is off. Turning it on last lets the wrapped text set the
    // height, which the next control's top depends on.
    label->SetBounds(Margin, top, BoxWidth - 2 * Margin, 0);
    label->SetAutoSize(true);
    return label;
}

}  // namespace

// Takes the text line by line and skips lines without '='. Where a key occurs twice the later line
// wins, and unknown keys are ignored.
std::string OsReleaseName(std::string_view text) {
    std::string pretty, name, version;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline; the rest then becomes empty and the loop ends.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, eq);
        const std::string value = Unquote(line.substr(eq + 1));
        if (key == "PRETTY_NAME") pretty = value;
        else if (key == "NAME") name = value;
        else if (key == "VERSION") version = value;
    }
    if (!pretty.empty()) return pretty;
    // NAME=Foo with VERSION=2 gives "Foo 2"; NAME alone gives "Foo".
    if (!name.empty()) return version.empty() ? name : name + " " + version;
    return "Linux";
}

TShellAboutFacts ReadShellAboutFacts(const std::string& osReleasePath) {
    TShellAboutFacts facts;
    std::string text = ReadHead(osReleasePath);
    // Only the default path has this second place. Another path that yields no text ends up with
    // the name "Linux".
    if (text.empty() && osReleasePath == "/etc/os-release") text = ReadHead("/usr/lib/os-release");
    facts.SystemName = OsReleaseName(text);
    utsname u{};
    // If uname fails, Kernel and Machine stay empty and the box shows an empty kernel line.
    if (uname(&u) == 0) {
        facts.Kernel = std::string(u.sysname) + " " + u.release;
        facts.Machine = u.machine;
    }
    return facts;
}

// Only the first '#' splits: "A#B#C" gives the title "A" and the line "B#C". Without one the whole
// text serves as both.
void SplitAboutText(std::string_view app, std::string& title, std::string& firstLine) {
    const std::size_t hash = app.find('#');
    title = std::string(app.substr(0, hash));
    firstLine = hash == std::string_view::npos ? std::string(app) : std::string(app.substr(hash + 1));
}

TSize LayOutShellAbout(TWinControl* parent, const std::string& firstLine, const std::string& otherStuff,
                       const TShellAboutFacts& facts) {
    auto below = [](TControl* c, int gap) { return c->Top() + c->Height() + gap; };
    TLabel* first = AddLabel(parent, "FirstLine", firstLine, Margin, true);
    TLabel* system = AddLabel(parent, "SystemName", facts.SystemName, below(first, 8));
    std::string kernel = facts.Kernel;
    if (!facts.Machine.empty()) kernel += " (" + facts.Machine + ")";
    TLabel* kernelLabel = AddLabel(parent, "Kernel", kernel, below(system, 4));
    auto* rule = new TBevel(parent);
    rule->SetName("Rule");
    rule->SetShape(bsTopLine);
    rule->SetParent(parent);
    rule->SetBounds(Margin, below(kernelLabel, 10), BoxWidth - 2 * Margin, 2);
    TLabel* info = AddLabel(parent, "Info", otherStuff, below(rule, 8));
    auto* ok = new TButton(parent);
    ok->SetName("OK");
    ok->SetCaption("OK");
    ok->SetModalResult(mrOk);
    ok->SetDefault(true);
    // Being default and cancel button at once, OK answers both Enter and Esc.
    ok->SetCancel(true);
    ok->SetParent(parent);
    // Right-aligned within the margin: 380 - 16 - 75 puts the left edge at 289.
    ok->SetBounds(BoxWidth - Margin - 75, below(info, 14), 75, 25);
    return {BoxWidth, below(ok, Margin)};
}

TShellAboutForm::TShellAboutForm(TComponent* AOwner) : TForm(AOwner) {}

void TShellAboutForm::LayOut(const std::string& firstLine, const std::string& otherStuff, const TShellAboutFacts& facts) {
    const TSize size = LayOutShellAbout(this, firstLine, otherStuff, facts);
    // The layout's size is that of the client area, so the frame and title bar come on top of it.
    SetClientWidth(size.cx);
    SetClientHeight(size.cy);
}

int ShellAboutA(HWND, const std::string& app, const std::string& otherStuff, HICON) {
    std::string title, firstLine;
    SplitAboutText(app, title, firstLine);
    // The form is freed when this function returns, after ShowModal has ended.
    auto form = std::make_unique<TShellAboutForm>(Application);
    form->SetBorderStyle(bsDialog);
    form->SetPosition(poScreenCenter);
    form->SetCaption(title);
    form->LayOut(firstLine, otherStuff, ReadShellAboutFacts());
    form->ShowModal();
    return TRUE;
}

}  // namespace tamarin
