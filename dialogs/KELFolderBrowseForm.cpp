/*
 * Builds a folder tree dialog, runs it modally and returns the chosen place. KELBrowseForFolder
 * creates the form, calls Setup to put in the top places, shows it and reads the selection before
 * the form is destroyed. Deeper levels come from Fill when a node opens, and SelectPath opens
 * nodes the same way to reach a given folder. Each node's Data points at a string in FPaths, so
 * those strings must live as long as the nodes. FInfo is borrowed from the caller and must stay
 * valid while the form is in use.
 */
#include "dialogs/KELFolderBrowseForm.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "host/core/StrUtils.h"
#include "host/settings/ConfigFolder.h"
#include "host/settings/UserFolders.h"
#include "host/user/Windows.h"
#include "host/vcl/Application.h"

namespace tamarin {

namespace fs = std::filesystem;

namespace {

// The error_code overload makes a missing or unreadable path answer false instead of throwing.
bool IsFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Resolves links and dot parts so that two spellings of one folder compare equal. An empty result
// means the path could not be resolved, and callers test for that.
fs::path Canonical(const std::string& path) {
    std::error_code ec;
    fs::path c = fs::canonical(path, ec);
    return ec ? fs::path() : c;
}

// The sub-folders of a folder the tree lists, sorted ignoring case; none
// when it cannot be read.
std::vector<std::string> SubfolderNames(const std::string& path, bool firstOnly) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(path, fs::directory_options::skip_permission_denied, ec);
    // An error while stepping ends the loop but keeps the names found so far.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        std::error_code kindError;
        if (!it->is_directory(kindError)) continue;  // follows links; a dangling one is no folder
        names.push_back(std::move(name));
        // One name is enough to show that the folder can be opened, so the rest is not read.
        if (firstOnly) break;
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; });
    return names;
}

bool HasSubfolder(const std::string& path) { return !path.empty() && !SubfolderNames(path, true).empty(); }

// The root already ends in a slash: "/" and "usr" give "/usr", while "/home" and "ann" give
// "/home/ann".
std::string ChildPath(const std::string& parent, const std::string& name) {
    return parent.ends_with('/') ? parent + name : parent + "/" + name;
}

// The root has no file name part, so "/" is shown as its own path.
std::string FolderName(const std::string& path) {
    const std::string name = fs::path(path).filename().string();
    return name.empty() ? path : name;
}

// Small pictures for the tree: a folder, an open folder, a computer.
void DrawFolderImages(TImageList* images) {
    // Whatever stays fuchsia becomes transparent, so a picture must not use that colour itself.
    auto picture = [images](auto draw) {
        TBitmap bmp;
        bmp.SetSize(16, 16);
        TCanvas* c = bmp.Canvas();
        c->Brush()->SetColor(clFuchsia);
        c->FillRect({0, 0, 16, 16});
        c->Pen()->SetColor(clOlive);
        draw(c);
        images->AddMasked(&bmp, clFuchsia);
    };
    // The three pictures must be added in the order of kFolderImage, kOpenFolderImage and
    // kComputerImage, since the tree picks them by index.
    picture([](TCanvas* c) {
        c->Brush()->SetColor(clYellow);
        c->Polygon({{1, 3}, {6, 3}, {7, 5}, {14, 5}, {14, 13}, {1, 13}});
    });
    picture([](TCanvas* c) {
        c->Brush()->SetColor(clYellow);
        c->Polygon({{1, 3}, {6, 3}, {7, 5}, {12, 5}, {12, 7}, {1, 13}});
        c->Polygon({{1, 13}, {4, 7}, {15, 7}, {12, 13}});
    });
    picture([](TCanvas* c) {
        c->Pen()->SetColor(clBlack);
        c->Brush()->SetColor(clSilver);
        c->Rectangle(1, 1, 15, 11);
        c->Brush()->SetColor(clTeal);
        c->Rectangle(3, 3, 13, 9);
        c->Brush()->SetColor(clSilver);
        c->Rectangle(4, 12, 12, 15);
    });
}

}  // namespace

TAMARIN_REGISTER_CLASS(TKELFolderBrowseForm) {
    published.redeclare("BorderIcons").Default(TBorderIcons{biSystemMenu});
    published.redeclare("BorderStyle").Default(bsDialog);
}

TKELFolderBrowseForm::TKELFolderBrowseForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("FolderBrowseForm");
    SetCaption("Browse for Folder");
    SetBorderStyle(bsDialog);
    SetBorderIcons(TBorderIcons{biSystemMenu});
    SetClientWidthValue(310);
    SetClientHeightValue(328);
    auto place = [this](TControl* c, const char* name, int x, int y, int w, int h) {
        c->SetName(name);
        c->SetParent(this);
        c->SetBounds(x, y, w, h);
    };
    FTitle = new TLabel(this);
    place(FTitle, "TitleLabel", 12, 10, 286, 28);
    FTitle->SetAutoSize(false);
    FTitle->SetWordWrap(true);
    FTitle->SetCaption("");
    FStatus = new TLabel(this);
    place(FStatus, "StatusLabel", 12, 40, 286, 16);
    FStatus->SetAutoSize(false);
    FStatus->SetCaption("");
    FImages = new TImageList(this);
    FImages->SetName("FolderImages");
    DrawFolderImages(FImages);
    FTree = new TTreeView(this);
    place(FTree, "FolderTree", 12, 60, 286, 220);
    FTree->SetImages(FImages);
    FTree->SetHideSelection(false);
    FOk = new TButton(this);
    place(FOk, "OkButton", 142, 292, 75, 25);
    FOk->SetCaption("OK");
    FOk->SetDefault(true);
    FOk->SetModalResult(mrOk);
    FCancel = new TButton(this);
    place(FCancel, "CancelButton", 223, 292, 75, 25);
    FCancel->SetCaption("Cancel");
    FCancel->SetCancel(true);
    FCancel->SetModalResult(mrCancel);
    // A node that already has children is not read again, so reopening it shows the same folders
    // even if the disk has changed.
    FTree->OnExpanding = [this](TObject*, TTreeNode* node, bool&) {
        if (node->Count() == 0) Fill(node);
    };
    FTree->OnChange = [this](TObject*, TTreeNode* node) { SelectionChanged(node); };
    OnShow = [this](TObject*) { Shown(); };
    SetActiveControl(FTree);
}

TKELFolderBrowseForm::~TKELFolderBrowseForm() {
    // The tree's handlers reach into this form; the nodes go quietly first.
    if (FTree) {
        FTree->OnChange = nullptr;
        FTree->OnExpanding = nullptr;
    }
}

void TKELFolderBrowseForm::Notification(TComponent* AComponent, TOperation Operation) {
    TForm::Notification(AComponent, Operation);
    // Lets the destructor see that the tree is already gone and leave its handlers alone.
    if (Operation == opRemove && AComponent == FTree) FTree = nullptr;
}

void TKELFolderBrowseForm::CreateParams(TCreateParams& Params) {
    TForm::CreateParams(Params);
    // Read when the window is created, so FInfo must be set by then. An owner handle that is no
    // longer a window is ignored.
    if (FInfo && FInfo->Owner && IsWindow(FInfo->Owner)) Params.WndParent = FInfo->Owner;
}

// A null node gives the same empty path as the computer node, so callers that must tell them apart
// check the node itself.
TItemIDList TKELFolderBrowseForm::ItemOf(const TTreeNode* node) const {
    if (!node || !node->Data()) return {};
    return {*static_cast<const std::string*>(node->Data())};
}

TTreeNode* TKELFolderBrowseForm::AddPlace(TTreeNode* parent, const std::string& text, const std::string& path,
                                           int image) {
    // A deque keeps its elements in place when it grows at the end, so the addresses already
    // handed to nodes stay valid. A vector could move them.
    FPaths.push_back(path);
    TTreeNode* node = FTree->Items()->AddChildObject(parent, text, &FPaths.back());
    node->SetImageIndex(image);
    node->SetSelectedIndex(image == kFolderImage ? kOpenFolderImage : image);
    // Shows the expand mark without filling the node. A place without a path, the computer, always
    // gets it.
    node->SetHasChildren(path.empty() || HasSubfolder(path));
    return node;
}

void TKELFolderBrowseForm::Setup(TBrowseInfo& info) {
    FInfo = &info;
    FTitle->SetCaption(info.Title);
    FStatus->SetVisible((info.Flags & BIF_STATUSTEXT) != 0);
    TTreeNodes* items = FTree->Items();
    items->BeginUpdate();
    // The nodes go before the strings their Data points at.
    items->Clear();
    FPaths.clear();
    auto addComputer = [this] {
        TTreeNode* computer = AddPlace(nullptr, "Computer", "", kComputerImage);
        // Added at once because Fill does nothing for a node without a path.
        AddPlace(computer, "File System", "/", kFolderImage);
        return computer;
    };
    if (info.Root) {
        const std::string& path = info.Root->Path;
        TTreeNode* root = path.empty() ? addComputer() : AddPlace(nullptr, FolderName(path), path, kFolderImage);
        items->EndUpdate();
        // A single root opens straight away, which reads its first level through OnExpanding.
        root->Expand(false);
        return;
    }
    const std::string home = settings::UserHomeFolder();
    const std::string desktop = settings::XdgUserDir("DESKTOP");
    // Comparing the resolved paths leaves out the desktop when it is the home folder itself, even
    // if it is reached through a link.
    if (IsFolder(desktop) && Canonical(desktop) != Canonical(home)) AddPlace(nullptr, "Desktop", desktop, kFolderImage);
    if (IsFolder(home)) AddPlace(nullptr, "Home", home, kFolderImage);
    addComputer();
    items->EndUpdate();
}

void TKELFolderBrowseForm::Fill(TTreeNode* node) {
    const std::string path = ItemOf(node).Path;
    if (path.empty()) return;
    // The folders above this one, by what they really are: a link to any of
    // them would lead the tree round in a circle.
    std::vector<fs::path> chain;
    // The chain includes the node itself. With /a/b opened below the file system's root it holds
    // /a/b, /a and /, so a link in /a/b that leads to /a gets no expand mark.
    for (const TTreeNode* n = node; n; n = n->Parent())
        if (const std::string p = ItemOf(n).Path; !p.empty()) chain.push_back(Canonical(p));
    TTreeNodes* items = FTree->Items();
    items->BeginUpdate();
    for (const std::string& name : SubfolderNames(path, false)) {
        const std::string child = ChildPath(path, name);
        TTreeNode* added = AddPlace(node, name, child, kFolderImage);
        std::error_code ec;
        if (fs::is_symlink(child, ec)) {
            const fs::path target = Canonical(child);
            if (target.empty() || std::find(chain.begin(), chain.end(), target) != chain.end())
                added->SetHasChildren(false);
        }
    }
    items->EndUpdate();
}

// Picks the closest starting place, then walks down by name. For /home/ann/docs both "/" (one path
// part) and a home of /home/ann (three parts) hold the target; home wins, is opened, and its child
// "docs" is selected.
bool TKELFolderBrowseForm::SelectPath(const std::string& path) {
    const fs::path target = Canonical(path);
    if (target.empty() || !IsFolder(target)) return false;
    // The place of the tree whose folder holds the target most closely.
    TTreeNode* best = nullptr;
    fs::path bestPath;
    auto consider = [&](TTreeNode* node) {
        const std::string p = ItemOf(node).Path;
        if (p.empty()) return;
        const fs::path c = Canonical(p);
        if (c.empty()) return;
        // Compares whole path parts, so /home/ann does not count as holding /home/anna. Only when
        // all parts of c are matched does the place hold the target.
        auto [end, _] = std::mismatch(c.begin(), c.end(), target.begin(), target.end());
        if (end != c.end()) return;
        if (!best || std::distance(c.begin(), c.end()) > std::distance(bestPath.begin(), bestPath.end())) {
            best = node;
            bestPath = c;
        }
    };
    for (TTreeNode* top = FTree->Items()->GetFirstNode(); top; top = top->GetNextSibling()) {
        consider(top);
        // The computer has no path to compare, so its children stand in for it.
        if (ItemOf(top).Path.empty())
            for (int i = 0; i < top->Count(); ++i) consider(top->Item(i));
    }
    if (!best) return false;
    TTreeNode* node = best;
    for (const fs::path& part : target.lexically_relative(bestPath)) {
        // The relative path is "." when the target is the place itself, and there is nothing to
        // walk down.
        if (part == ".") continue;
        // Opening the node fills it through OnExpanding, so there are children to search by name.
        node->Expand(false);
        TTreeNode* next = nullptr;
        for (int i = 0; i < node->Count() && !next; ++i)
            if (node->Item(i)->Text() == part.string()) next = node->Item(i);
        if (!next) break;  // a hidden folder: the nearest shown one above it
        node = next;
    }
    FTree->SetSelected(node);
    return true;
}

void TKELFolderBrowseForm::SelectionChanged(TTreeNode* node) {
    TItemIDList item = ItemOf(node);
    const bool onlyFolders = FInfo && (FInfo->Flags & BIF_RETURNONLYFSDIRS);
    // The button is set before the callback runs, so a BFFM_ENABLEOK sent from the callback has
    // the last word.
    FOk->SetEnabled(node && (!onlyFolders || !item.Path.empty()));
    // Selections made before the dialog is shown are not reported, so BFFM_INITIALIZED comes
    // first. The item is a local: the pointer is good only during the call.
    if (FInitialized && FInfo && FInfo->Callback)
        FInfo->Callback(Handle(), BFFM_SELCHANGED, reinterpret_cast<LPARAM>(&item), FInfo->Data);
}

void TKELFolderBrowseForm::Shown() {
    if (FInitialized) return;
    // Set before the callback, so that a selection the callback makes is already reported, and a
    // later showing does not repeat the start.
    FInitialized = true;
    if (FInfo && FInfo->Callback) FInfo->Callback(Handle(), BFFM_INITIALIZED, 0, FInfo->Data);
    // The first place is only a default, used when the callback has not selected anything.
    if (!FTree->Selected()) FTree->SetSelected(FTree->Items()->GetFirstNode());
}

void TKELFolderBrowseForm::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case BFFM_SETSTATUSTEXT:
            // A null text clears the status line.
            FStatus->SetCaption(Message.LParam ? reinterpret_cast<const char*>(Message.LParam) : "");
            Message.Result = 0;
            return;
        case BFFM_ENABLEOK:
            FOk->SetEnabled(Message.LParam != 0);
            Message.Result = 0;
            return;
        case BFFM_SETSELECTION: {
            bool done = false;
            // A path in LParam needs a nonzero WParam. A null LParam matches neither form and
            // gives the result 0.
            if (Message.WParam != 0 && Message.LParam) {
                done = SelectPath(reinterpret_cast<const char*>(Message.LParam));
            } else if (const auto* item = reinterpret_cast<const TItemIDList*>(Message.LParam)) {
                // An item with an empty path stands for the computer, found as the first top node
                // that has no path either.
                if (!item->Path.empty()) done = SelectPath(item->Path);
                else
                    for (TTreeNode* top = FTree->Items()->GetFirstNode(); top && !done; top = top->GetNextSibling())
                    if (ItemOf(top).Path.empty()) {
                        FTree->SetSelected(top);
                        done = true;
                    }
            }
            Message.Result = done;
            return;
        }
        default: break;
    }
    TForm::Dispatch(Message);
}

// DisplayName and Image are written only when OK was pressed with a node selected; in the other
// cases info keeps its values. The returned item is a copy of the path, so it outlives the form
// and FPaths.
std::optional<TItemIDList> KELBrowseForFolder(TBrowseInfo& info) {
    auto form = std::make_unique<TKELFolderBrowseForm>(Application);
    form->Setup(info);
    if (form->ShowModal() != mrOk) return std::nullopt;
    TTreeNode* chosen = form->Tree()->Selected();
    if (!chosen) return std::nullopt;
    if (info.DisplayName) *info.DisplayName = chosen->Text();
    info.Image = chosen->ImageIndex();
    return form->ItemOf(chosen);
}

}  // namespace tamarin
