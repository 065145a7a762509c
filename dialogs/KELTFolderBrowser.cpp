/*
 * Lets the user pick a folder in a modal dialog that is steered by window messages. Execute
 * gathers owner, root, caption and flags into a TBrowseInfo and passes itself as the callback's
 * data; KELBrowserCallbackProc casts that back to the browser, centres the window, preselects the
 * last result and follows each change of selection. The current path therefore moves while the
 * dialog is open, but the return path changes only when a folder is chosen. The free routines
 * split and shorten paths and turn them into items without needing a browser.
 */
#include "dialogs/KELTFolderBrowser.h"

#include <filesystem>
#include <vector>

#include "host/core/StrUtils.h"
#include "host/settings/UserFolders.h"
#include "host/user/Frame.h"
#include "host/user/Windows.h"
#include "host/vcl/Application.h"
#include "host/vcl/Forms.h"

namespace tamarin {

namespace {

// Indexed by the enum's value, so the order must match TBrowseRoots entry for entry:
// csidlDesktopDirectory has index 12 and gives 16. Nothing checks the range.
constexpr int kShellFolderNumbers[] = {0, -1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 19, 20, 21};
// Same rule as above, in the order of TBrowseInfoFlags.
constexpr UINT kBrowseFlagValues[] = {BIF_RETURNONLYFSDIRS,  BIF_DONTGOBELOWDOMAIN, BIF_STATUSTEXT,
                                      BIF_RETURNFSANCESTORS, BIF_BROWSEFORCOMPUTER, BIF_BROWSEFORPRINTER};

bool IsFolder(const std::string& path) {
    std::error_code ec;
    // With the error code, a path that cannot be examined counts as no folder and throws nothing.
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

// Lengths count decoded characters, not bytes: "é" is two bytes in UTF-8 but counts as one.
size_t CharCount(const std::string& s) { return Utf8Decode(s).size(); }

}  // namespace

int KELShellFolderNumber(TBrowseRoots Root) { return kShellFolderNumbers[int(Root)]; }

UINT KELBrowseFlagValue(TBrowseInfoFlags Flag) { return kBrowseFlagValues[int(Flag)]; }

std::optional<TItemIDList> KELShellFolderLocation(TBrowseRoots Root) {
    std::string path;
    switch (Root) {
        case csidlDesktop:
        case csidlDesktopDirectory: path = settings::XdgUserDir("DESKTOP"); break;
        case csidlPersonal: path = settings::XdgUserDir("DOCUMENTS"); break;
        case csidlTemplates: path = settings::XdgUserDir("TEMPLATES"); break;
        case csidlPrograms:
        case csidlStartMenu: path = settings::XdgDataHome() + "/applications"; break;
        case csidlStartup: path = settings::XdgConfigHome() + "/autostart"; break;
        case csidlRecycleBin: path = settings::XdgDataHome() + "/Trash/files"; break;
        case csidlFonts: path = settings::XdgDataHome() + "/fonts"; break;
        // An item with an empty path is still a place, unlike nullopt. It returns here because the
        // folder check below would reject the empty path.
        case csidlMyComputer: return TItemIDList{};
        default: return std::nullopt;
    }
    if (!IsFolder(path)) return std::nullopt;
    return TItemIDList{path};
}

// ---- free routines -----------------------------------------------------------------

int KELBreakApart(const std::string& Text, const std::string& Separator, TStrings* List) {
    List->BeginUpdate();
    List->Clear();
    size_t from = 0;
    // An empty separator would be found at from again and again without moving it, so the loop
    // would never end.
    if (!Separator.empty())
        for (size_t at = Text.find(Separator); at != std::string::npos; at = Text.find(Separator, from)) {
            List->Add(Text.substr(from, at - from));
            from = at + Separator.size();
        }
    // The rest is added even when it is empty, so the list never ends up without items. "/a/b" at
    // "/" gives "", "a" and "b".
    List->Add(Text.substr(from));
    List->EndUpdate();
    return List->Count();
}

// For example "/usr/share/doc/pkg" (18 characters) with "/", "..." and a limit of 12: "usr"
// becomes "...", still 18; dropping "share" and its separator takes off 6, and "/.../doc/pkg" fits
// exactly.
std::string KELCompressString(const std::string& Text, const std::string& Separator, const std::string& Filler,
                              int MaxLength) {
    if (std::int64_t(CharCount(Text)) <= MaxLength) return Text;
    TStringList items;
    const int count = KELBreakApart(Text, Separator, &items);
    if (count <= 2) return Text;
    // The joined length is kept by arithmetic, so that the text is joined once.
    const std::int64_t separator = std::int64_t(CharCount(Separator));
    std::vector<std::string> kept = items.ToVector();
    // Signed arithmetic keeps the subtraction from wrapping around and lets a negative MaxLength
    // compare correctly.
    std::int64_t length = std::int64_t(CharCount(Text)) - std::int64_t(CharCount(kept[1])) + std::int64_t(CharCount(Filler));
    kept[1] = Filler;
    // Items after the filler leave from the front, so a window slides over them.
    size_t next = 2;
    // kept.size() - (next - 2) is the number of items left. The loop stops at three, so the first
    // item, the filler and the last item always stay, even if the result is still longer than
    // MaxLength.
    while (length > MaxLength && kept.size() - (next - 2) > 3) {
        length -= std::int64_t(CharCount(kept[next])) + separator;
        ++next;
    }
    std::string out = kept[0] + Separator + kept[1];
    for (size_t i = next; i < kept.size(); ++i) out += Separator + kept[i];
    return out;
}

void KELGetIDListFromPath(const std::string& Path, std::optional<TItemIDList>& ItemList) {
    if (!IsFolder(Path)) return;
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(Path, ec);
    if (ec) return;
    // Normalising resolves "." and ".." by text alone and can leave a slash at the end: "/a/b/../"
    // becomes "/a/" and then "/a". The root keeps its single slash.
    std::string path = absolute.lexically_normal().string();
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    ItemList = TItemIDList{path};
}

int KELBrowserCallbackProc(HWND Wnd, UINT Msg, LPARAM LParam, LPARAM Data) {
    auto* browser = reinterpret_cast<TKELFolderBrowser*>(Data);
    if (!browser) return 0;
    switch (Msg) {
        case BFFM_INITIALIZED: {
            // Kept before anything else, so SetSelectedDirectory can reach the dialog from an
            // event handler.
            browser->FDialogHandle = Wnd;
            TRect r{};
            GetWindowRect(Wnd, &r);
            // Half the screen less half the window: a 400 pixel wide dialog on a 1920 pixel screen
            // goes to 960 - 200 = 760. SWP_NOSIZE makes the two zero sizes below irrelevant.
            const int left = GetSystemMetrics(SM_CXSCREEN) / 2 - (r.Right - r.Left) / 2;
            const int top = GetSystemMetrics(SM_CYSCREEN) / 2 - (r.Bottom - r.Top) / 2;
            SetWindowPos(Wnd, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            SetWindowLongA(Wnd, GWL_USERDATA, reinterpret_cast<LONG_PTR>(browser));
            // A return path that no longer exists is not sent, and the dialog keeps its own first
            // selection.
            if (IsFolder(browser->FBrowseReturnPath)) browser->SetSelectionPath(Wnd, browser->FBrowseReturnPath);
            break;
        }
        case BFFM_SELCHANGED: {
            const auto* item = reinterpret_cast<const TItemIDList*>(LParam);
            // The path is stored first, because the status text, the OK button and the handler all
            // work from it.
            browser->FCurrentPath = item ? item->Path : std::string();
            if (browser->FBrowsePathLabel)
                browser->SetStatusText(Wnd, KELCompressString(browser->FCurrentPath, "/", "...", 35));
            // A selection without a path cannot be confirmed. OnPathChanged comes after this, so a
            // handler can still override the button's state.
            browser->EnableOK(Wnd, !browser->FCurrentPath.empty());
            if (browser->OnPathChanged) browser->OnPathChanged(browser);
            break;
        }
        default: break;
    }
    return 0;
}

// ---- TKELFolderBrowser -------------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELFolderBrowser) {
    using B = TKELFolderBrowser;
    published.add("BrowseCaption", &B::BrowseCaption, &B::SetBrowseCaption);
    published.add("BrowseReturnPath", &B::BrowseReturnPath, &B::SetBrowseReturnPath);
    published.add("BrowseFlags", &B::BrowseFlags, &B::SetBrowseFlags);
    published.add("BrowsePathLabel", &B::BrowsePathLabel, &B::SetBrowsePathLabel).Default(false);
    published.add("BrowseRoot", &B::BrowseRoot, &B::SetBrowseRoot).Default(csidlDesktopExpanded);
    published.event("BeforeBrowse", &B::BeforeBrowse);
    published.event("AfterBrowse", &B::AfterBrowse);
    published.event("OnPathChanged", &B::OnPathChanged);
}

TKELFolderBrowser::TKELFolderBrowser(TComponent* AOwner) : TKELCustomDialog(AOwner) {}

void TKELFolderBrowser::SetStatusText(HWND Wnd, const std::string& Text) {
    // SendMessageA returns only after the message is handled, so the text's pointer need not live
    // longer than this call.
    SendMessageA(Wnd, BFFM_SETSTATUSTEXT, 0, reinterpret_cast<LPARAM>(Text.c_str()));
}

void TKELFolderBrowser::SetSelectionPIDL(HWND Wnd, const TItemIDList& ItemList) {
    // WPARAM tells the dialog what the pointer is: 0 for an item, 1 for a path string as in
    // SetSelectionPath. The two must stay paired.
    SendMessageA(Wnd, BFFM_SETSELECTION, 0, reinterpret_cast<LPARAM>(&ItemList));
}

void TKELFolderBrowser::SetSelectionPath(HWND Wnd, const std::string& Path) {
    SendMessageA(Wnd, BFFM_SETSELECTION, 1, reinterpret_cast<LPARAM>(Path.c_str()));
}

void TKELFolderBrowser::EnableOK(HWND Wnd, bool Enable) { SendMessageA(Wnd, BFFM_ENABLEOK, 0, Enable ? 1 : 0); }

void TKELFolderBrowser::SetSelectedDirectory(const std::string& Path) { SetSelectionPath(FDialogHandle, Path); }

bool TKELFolderBrowser::Execute() {
    inherited::Execute();
    // Runs before any property is read, so a handler can still change caption, flags or root for
    // this run.
    if (BeforeBrowse) BeforeBrowse(this);
    TBrowseInfo info;
    // The explicit window wins, then the owning control, then the main form. The last two count
    // only if their window already exists; otherwise the dialog has no owner.
    if (FOwnerHandle && IsWindow(FOwnerHandle)) info.Owner = FOwnerHandle;
    else if (auto* control = dynamic_cast<TWinControl*>(Owner()); control && control->HandleAllocated())
        info.Owner = control->Handle();
    else if (Application && Application->MainForm() && Application->MainForm()->HandleAllocated())
        info.Owner = Application->MainForm()->Handle();
    if (FBrowseRoot != csidlDesktopExpanded) info.Root = KELShellFolderLocation(FBrowseRoot);
    info.DisplayName = &FDisplayName;
    info.Title = FBrowseCaption;
    // The limit is the last enum value; a flag added after it would be skipped until this changes.
    for (int f = 0; f <= int(bifBrowseForPrinter); ++f)
        if (FBrowseFlags.Contains(TBrowseInfoFlags(f))) info.Flags |= KELBrowseFlagValue(TBrowseInfoFlags(f));
    info.Callback = KELBrowserCallbackProc;
    info.Data = reinterpret_cast<LPARAM>(this);
    info.Image = 0;
    const std::optional<TItemIDList> chosen = KELBrowseForFolder(info);
    // On cancel the return path stays as it was, while FCurrentPath keeps the last folder
    // selected.
    if (chosen) {
        FBrowseReturnPath = chosen->Path;
        FCurrentPath = chosen->Path;
        FImageIndex = info.Image;
    }
    // Raised after a cancel too, once the results are stored.
    if (AfterBrowse) AfterBrowse(this);
    return chosen.has_value();
}

}  // namespace tamarin
