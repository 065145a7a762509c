#pragma once
// TFileDialogForm: the form of the file dialogs. A "Look in" combo of the
// current folder and its ancestors with an "Up one level" button, the list
// of the folder's sub-folders then its files (each group sorted ignoring
// case, dot-files left out, files filtered by the chosen masks), the file
// name edit with the Open (Save) button, the "Files of type" combo with
// Cancel, and, as the options ask, a read-only check box, a help button and
// (picture dialogs) a preview of the selected picture.
//
// Confirming (the Open button, Return, a double click on a file) reads the
// edit as the classic dialog does: empty with a folder selected enters it;
// a folder path enters that folder; a mask ("*.txt", "docs/*.md") filters
// the list; anything else names the file(s), checked against the options
// before the form closes with mrOk.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/dialogs/FileDialogs.h"

namespace tamarin {

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TImage;
class TLabel;
class TListBox;
class TPanel;

struct TFileDialogSetup {
    TFileDialogKind Kind = TFileDialogKind::Open;
    std::string Title;
    std::filesystem::path Folder;  // where the list starts (must exist)
    std::string FileName;          // put into the edit
    std::vector<TFileFilter> Filters;
    int FilterIndex = 1;  // 1-based
    std::string DefaultExt;
    TOpenOptions Options;
    bool Preview = false;
    int HelpContext = 0;
    // What the owning dialog hears while the form runs: another folder,
    // another selection in the list, another file type, and the files about
    // to be returned (false keeps the form open).
    std::function<void()> FolderChanged, SelectionChanged, TypeChanged;
    std::function<bool(const std::vector<std::string>& files)> CanClose;
};

class TFileDialogForm : public TForm {
    TAMARIN_CLASS(TFileDialogForm, TForm)
public:
    explicit TFileDialogForm(TComponent* AOwner);
    // Builds the controls for setup.
    void Setup(const TFileDialogSetup& setup);

    // ---- state ----
    const std::filesystem::path& Folder() const { return FFolder; }
    // The names listed, folders first (IsFolderAt tells which).
    std::vector<std::string> ListedNames() const;
    bool IsFolderAt(int index) const;
    // After mrOk: the chosen files (full paths), the filter and read-only box.
    const std::vector<std::string>& ChosenFiles() const { return FChosen; }
    int ChosenFilterIndex() const;
    bool ReadOnlyChecked() const;

    // ---- actions, as the controls do them ----
    // Lists folder (it must exist); false, with a message, when it does not.
    bool Navigate(const std::filesystem::path& folder);
    void UpOneLevel();
    void Confirm();

    // ---- controls ----
    TComboBox* LookInCombo() const { return FLookIn; }
    TButton* UpButton() const { return FUp; }
    TListBox* FileList() const { return FList; }
    TEdit* FileNameEdit() const { return FNameEdit; }
    TComboBox* FilterCombo() const { return FFilterCombo; }
    TButton* OpenButton() const { return FOpen; }
    TButton* CancelButton() const { return FCancelButton; }
    TCheckBox* ReadOnlyCheck() const { return FReadOnly; }
    TPanel* PreviewPanel() const { return FPreviewPanel; }
    TImage* PreviewImage() const { return FPreviewImage; }
    TLabel* PreviewSizeLabel() const { return FPreviewSize; }

private:
    struct TEntry {
        std::string Name;
        bool Folder = false;
    };
    void BuildControls();
    void Layout();
    void FillLookIn();
    void Relist();
    void SetMasks(std::vector<std::string> masks);
    void ListClicked();
    void ListDoubleClicked();
    void ShowPreview(const std::filesystem::path& file);
    static void Tell(const std::function<void()>& event) {
        if (event) event();
    }
    void DrawEntry(int index, TRect rect);
    // The names in the edit: one, or several quoted ones with multi-select.
    std::vector<std::string> NamesInEdit() const;
    // Checks a chosen path against the options; false after telling the user.
    bool Acceptable(std::filesystem::path& path, const std::string& typed);
    bool Finish(std::vector<std::filesystem::path> paths, const std::vector<std::string>& typed);

    TFileDialogSetup FSetup;
    std::filesystem::path FFolder;
    std::filesystem::path FEnterOnRelease;  // a folder double-clicked in the list
    std::vector<TEntry> FEntries;
    std::vector<std::string> FMasks;
    std::vector<std::string> FChosen;
    bool FFilling = false;
    bool FReady = false;  // set up: folder changes are the user's

    TLabel* FLookInLabel = nullptr;
    TComboBox* FLookIn = nullptr;
    TButton* FUp = nullptr;
    TListBox* FList = nullptr;
    TLabel* FNameLabel = nullptr;
    TEdit* FNameEdit = nullptr;
    TButton* FOpen = nullptr;
    TLabel* FFilterLabel = nullptr;
    TComboBox* FFilterCombo = nullptr;
    TButton* FCancelButton = nullptr;
    TCheckBox* FReadOnly = nullptr;
    TButton* FHelp = nullptr;
    TPanel* FPreviewPanel = nullptr;
    TImage* FPreviewImage = nullptr;
    TLabel* FPreviewSize = nullptr;
};

}  // namespace tamarin
