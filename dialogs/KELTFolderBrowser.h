#pragma once
// TKELFolderBrowser: the library's folder-selection dialog
// (dialogs/KELFolderBrowseForm.h), centred on the screen, starting at a
// chosen shell folder, optionally showing the current path shortened as its
// status text, with events before and after browsing and on every change of
// selection.
//
// Shell folders map to this system's places: the desktop, documents and
// templates folders to the user's folders of the desktop's user-dirs file;
// programs and the start menu to $XDG_DATA_HOME/applications, startup to
// $XDG_CONFIG_HOME/autostart, the recycle bin to $XDG_DATA_HOME/Trash/files,
// fonts to $XDG_DATA_HOME/fonts, the computer to the place that holds the
// file system's root. A folder this system has no place for (control panel,
// printers, favourites, recent, send-to, network), or whose place does not
// exist, starts the dialog at the whole namespace, as csidlDesktopExpanded.
//
// Paths are shortened for the status text at "/", this system's separator.
// The flags about domains, computers, printers and file-system ancestors
// narrow nothing: this namespace holds none of those.
#include <optional>
#include <string>

#include "dialogs/KELFolderBrowseForm.h"
#include "foundation/KELClasses.h"
#include "host/core/Strings.h"

namespace tamarin {

TAMARIN_ENUM(TBrowseRoots, csidlDesktop, csidlDesktopExpanded, csidlPrograms, csidlControlPanel, csidlPrinters,
             csidlPersonal, csidlFavorites, csidlStartup, csidlRecent, csidlSendto, csidlRecycleBin, csidlStartMenu,
             csidlDesktopDirectory, csidlMyComputer, csidlNetwork, csidlNetworkNeighborhood, csidlFonts,
             csidlTemplates)
TAMARIN_ENUM(TBrowseInfoFlags, bifFileSystemDirsOnly, bifDontGoBelowDomain, bifStatusText, bifFileSystemAncestors,
             bifBrowseForComputer, bifBrowseForPrinter)
TAMARIN_SET(TBrowseInfoFlagSet, TBrowseInfoFlags)

// The shell folder number of a root (-1 for csidlDesktopExpanded) and the
// shell flag of a browse flag.
int KELShellFolderNumber(TBrowseRoots Root);
UINT KELBrowseFlagValue(TBrowseInfoFlags Flag);
// The place a root starts at; none for the whole namespace.
std::optional<TItemIDList> KELShellFolderLocation(TBrowseRoots Root);

class TKELFolderBrowser : public TKELCustomDialog {
    TAMARIN_CLASS(TKELFolderBrowser, TKELCustomDialog)
public:
    explicit TKELFolderBrowser(TComponent* AOwner);

    // True when the user chose a folder.
    bool Execute() override;

    const std::string& BrowseCaption() const { return FBrowseCaption; }
    void SetBrowseCaption(const std::string& Value) { FBrowseCaption = Value; }
    const std::string& BrowseReturnPath() const { return FBrowseReturnPath; }
    void SetBrowseReturnPath(const std::string& Value) { FBrowseReturnPath = Value; }
    TBrowseInfoFlagSet BrowseFlags() const { return FBrowseFlags; }
    void SetBrowseFlags(TBrowseInfoFlagSet Value) { FBrowseFlags = Value; }
    bool BrowsePathLabel() const { return FBrowsePathLabel; }
    void SetBrowsePathLabel(bool Value) { FBrowsePathLabel = Value; }
    TBrowseRoots BrowseRoot() const { return FBrowseRoot; }
    void SetBrowseRoot(TBrowseRoots Value) { FBrowseRoot = Value; }

    // The dialog's owner when it names an existing window.
    HWND OwnerHandle() const { return FOwnerHandle; }
    void SetOwnerHandle(HWND Value) { FOwnerHandle = Value; }
    // The open (or last) dialog's window; 0 before the first run.
    HWND DialogHandle() const { return FDialogHandle; }
    // The folder selected while the dialog is open; the chosen one after a
    // successful run.
    const std::string& CurrentPath() const { return FCurrentPath; }
    const std::string& DisplayName() const { return FDisplayName; }
    int ImageIndex() const { return FImageIndex; }

    void SetStatusText(HWND Wnd, const std::string& Text);
    void SetSelectionPIDL(HWND Wnd, const TItemIDList& ItemList);
    void SetSelectionPath(HWND Wnd, const std::string& Path);
    void EnableOK(HWND Wnd, bool Enable);
    // SetSelectionPath on the dialog of the current or the last run.
    void SetSelectedDirectory(const std::string& Path);

    TNotifyEvent BeforeBrowse;
    TNotifyEvent AfterBrowse;
    TNotifyEvent OnPathChanged;

private:
    friend int KELBrowserCallbackProc(HWND Wnd, UINT Msg, LPARAM LParam, LPARAM Data);
    HWND FDialogHandle = nullptr;
    std::string FBrowseCaption;
    HWND FOwnerHandle = nullptr;
    std::string FDisplayName;
    int FImageIndex = 0;
    std::string FBrowseReturnPath;
    std::string FCurrentPath;
    TBrowseInfoFlagSet FBrowseFlags{bifFileSystemDirsOnly, bifStatusText};
    bool FBrowsePathLabel = false;
    TBrowseRoots FBrowseRoot = csidlDesktopExpanded;
};

// Splits Text at every Separator into List (cleared first); the number of
// items. "C:\A\B" at "\" gives C:, A and B; a trailing separator gives an
// empty last item; an empty separator gives the whole text as one item.
int KELBreakApart(const std::string& Text, const std::string& Separator, TStrings* List);
// Text when it is at most MaxLength characters long or has at most 2 items;
// otherwise the second item becomes Filler and the items after it go, one
// at a time, until the joined text fits or 3 items are left.
std::string KELCompressString(const std::string& Text, const std::string& Separator, const std::string& Filler,
                              int MaxLength);
// When Path is an existing folder, its item; otherwise ItemList unchanged.
void KELGetIDListFromPath(const std::string& Path, std::optional<TItemIDList>& ItemList);
// The dialog's callback; Data is the TKELFolderBrowser.
int KELBrowserCallbackProc(HWND Wnd, UINT Msg, LPARAM LParam, LPARAM Data);

}  // namespace tamarin
