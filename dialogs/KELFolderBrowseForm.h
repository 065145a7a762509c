#pragma once
// The library's own folder-selection dialog and the call that runs it,
// KELBrowseForFolder, which the folder browser component builds on.
//
// The dialog shows the title, an optional status line, a tree of folders
// and OK / Cancel. The tree holds only folders, filled one level at a time
// when a node opens; folders whose names start with a dot are left out.
// A folder that cannot be read shows without children, and a symbolic link
// that leads back to the folder itself or to one above it shows without
// children, so the tree never loops. Without a root the tree starts with
// the desktop folder (when there is one apart from home), home and
// "Computer", a place without a path that holds the file system's root.
//
// It talks to its caller through the browse callback: BFFM_INITIALIZED once
// the window is up, BFFM_SELCHANGED (LParam: the TItemIDList of the new
// selection) whenever the selection changes. The caller steers it with
// messages to its window: BFFM_SETSTATUSTEXT (LParam: const char* text),
// BFFM_ENABLEOK (LParam: enable), BFFM_SETSELECTION (WParam 1: LParam a
// const char* path; WParam 0: LParam a const TItemIDList*).
#include <deque>
#include <optional>
#include <string>

#include "host/stdctrls/StdButtons.h"
#include "host/stdctrls/StdLabel.h"
#include "host/stdctrls/TreeView.h"
#include "host/vcl/Forms.h"

namespace tamarin {

// A place of the browser's namespace: a folder by its path, or (empty
// path) the computer, which has none.
struct TItemIDList {
    std::string Path;
    bool operator==(const TItemIDList&) const = default;
};

inline constexpr UINT BFFM_INITIALIZED = 1;
inline constexpr UINT BFFM_SELCHANGED = 2;
inline constexpr UINT BFFM_SETSTATUSTEXT = 0x464;
inline constexpr UINT BFFM_ENABLEOK = 0x465;
inline constexpr UINT BFFM_SETSELECTION = 0x466;

inline constexpr UINT BIF_RETURNONLYFSDIRS = 0x1;
inline constexpr UINT BIF_DONTGOBELOWDOMAIN = 0x2;
inline constexpr UINT BIF_STATUSTEXT = 0x4;
inline constexpr UINT BIF_RETURNFSANCESTORS = 0x8;
inline constexpr UINT BIF_BROWSEFORCOMPUTER = 0x1000;
inline constexpr UINT BIF_BROWSEFORPRINTER = 0x2000;

using TBrowseCallback = std::function<int(HWND Wnd, UINT Msg, LPARAM LParam, LPARAM Data)>;

struct TBrowseInfo {
    HWND Owner = nullptr;               // the dialog's owner window, when one
    std::optional<TItemIDList> Root;    // none: the whole namespace
    std::string* DisplayName = nullptr; // receives the chosen item's name
    std::string Title;
    UINT Flags = 0;  // BIF_STATUSTEXT shows the status line; BIF_RETURNONLYFSDIRS
                     // enables OK only for folders with a path
    TBrowseCallback Callback;
    LPARAM Data = 0;
    int Image = 0;  // receives the chosen item's picture index
};

// Runs the dialog modally; the chosen item, or none when it was cancelled.
std::optional<TItemIDList> KELBrowseForFolder(TBrowseInfo& info);

// The indexes of the pictures the dialog's tree uses.
inline constexpr int kFolderImage = 0, kOpenFolderImage = 1, kComputerImage = 2;

class TKELFolderBrowseForm : public TForm {
    TAMARIN_CLASS(TKELFolderBrowseForm, TForm)
public:
    explicit TKELFolderBrowseForm(TComponent* AOwner);
    ~TKELFolderBrowseForm() override;

    // Fills the tree for info and keeps its callback.
    void Setup(TBrowseInfo& info);

    TLabel* TitleLabel() const { return FTitle; }
    TLabel* StatusLabel() const { return FStatus; }
    TTreeView* Tree() const { return FTree; }
    TButton* OkButton() const { return FOk; }
    TButton* CancelButton() const { return FCancel; }
    // The item of a node of the tree.
    TItemIDList ItemOf(const TTreeNode* node) const;
    // Selects the folder at path (opening the nodes above it); false when
    // no node of the tree leads there.
    bool SelectPath(const std::string& path);

    void Dispatch(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    // The tree may go before the form (freed by another parent it was put on).
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TTreeNode* AddPlace(TTreeNode* parent, const std::string& text, const std::string& path, int image);
    void Fill(TTreeNode* node);
    void SelectionChanged(TTreeNode* node);
    void Shown();

    TLabel* FTitle;
    TLabel* FStatus;
    TTreeView* FTree;
    TButton* FOk;
    TButton* FCancel;
    TImageList* FImages;
    std::deque<std::string> FPaths;  // node Data points here; empty: no path
    TBrowseInfo* FInfo = nullptr;
    bool FInitialized = false;
};

}  // namespace tamarin
