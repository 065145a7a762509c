#pragma once
// The file dialogs: TOpenDialog, TSaveDialog and TOpenPictureDialog, over
// the real file system (their form is TFileDialogForm, FileDialogForm.h).
//
// Filter: "Text files|*.txt;*.text|All files|*" — description and masks in
// turns, a trailing '|' allowed; FilterIndex (1-based) picks the one shown
// first and reports the one the user chose. Masks match case-insensitively
// with '*' and '?'.
//
// Where the dialog starts: the folder of FileName when FileName names one
// that exists (the name part goes into the edit), else InitialDir when it
// exists, else the current folder.
//
// What the user confirms, the dialog returns: FileName (the full path of
// the first file) and Files (the full path of every file; several with
// ofAllowMultiSelect). Unless ofNoChangeDir is set, the current folder of
// the process then becomes the folder of the files, as classically.
#include <memory>
#include <string>
#include <vector>

#include "host/core/Strings.h"
#include "host/dialogs/CommonDialog.h"

namespace tamarin {

TAMARIN_ENUM(TOpenOption, ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate,
             ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt,
             ofShareAware, ofNoReadOnlyReturn, ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames,
             ofOldStyleDialog, ofNoDereferenceLinks, ofEnableIncludeNotify, ofEnableSizing)
TAMARIN_SET(TOpenOptions, TOpenOption)

// One entry of a Filter: its description and its masks.
struct TFileFilter {
    std::string Description;
    std::vector<std::string> Masks;
    bool operator==(const TFileFilter&) const = default;
};
// The entries of a Filter text; a description without masks is left out.
std::vector<TFileFilter> ParseFileFilter(const std::string& filter);
// Whether a file name matches one mask ('*' any run, '?' one character,
// ASCII letters in either case).
bool MatchesFileMask(const std::string& name, const std::string& mask);

enum class TFileDialogKind { Open, Save };

class TOpenDialog : public TCommonDialog {
    TAMARIN_CLASS(TOpenDialog, TCommonDialog)
public:
    explicit TOpenDialog(TComponent* AOwner);
    ~TOpenDialog() override;

    // Takes back FileName, Files and FilterIndex when the user does not confirm.
    bool Execute() override;
    TForm* CreateDialogForm() override;

    std::string DefaultExt() const { return FDefaultExt; }
    void SetDefaultExt(const std::string& value) { FDefaultExt = value; }
    std::string FileName() const { return FFileName; }
    void SetFileName(const std::string& value) { FFileName = value; }
    std::string Filter() const { return FFilter; }
    void SetFilter(const std::string& value) { FFilter = value; }
    int FilterIndex() const { return FFilterIndex; }
    void SetFilterIndex(int value) { FFilterIndex = value; }
    std::string InitialDir() const { return FInitialDir; }
    void SetInitialDir(const std::string& value) { FInitialDir = value; }
    TOpenOptions Options() const { return FOptions; }
    void SetOptions(TOpenOptions value) { FOptions = value; }
    // The full paths the user chose in the last confirmed run.
    TStrings* Files() const { return FFiles.get(); }

    // While the form runs: FileName follows the selection in the list and
    // FilterIndex the file type; OnCanClose sees the files about to be
    // returned in Files and FileName, and may keep the form open.
    TNotifyEvent OnFolderChange;
    TNotifyEvent OnSelectionChange;
    TNotifyEvent OnTypeChange;
    TCloseQueryEvent OnCanClose;

    virtual TFileDialogKind Kind() const { return TFileDialogKind::Open; }
    virtual bool HasPreview() const { return false; }

protected:
    std::string DefaultTitle() const override { return "Open"; }
    bool TakeResult(TForm* form) override;

private:
    std::string FDefaultExt;
    std::string FFileName;
    std::string FFilter;
    int FFilterIndex = 1;
    std::string FInitialDir;
    TOpenOptions FOptions{ofHideReadOnly};
    std::unique_ptr<TStringList> FFiles;
};

class TSaveDialog : public TOpenDialog {
    TAMARIN_CLASS(TSaveDialog, TOpenDialog)
public:
    using TOpenDialog::TOpenDialog;
    TFileDialogKind Kind() const override { return TFileDialogKind::Save; }

protected:
    std::string DefaultTitle() const override { return "Save As"; }
};

// An open dialog with a preview of the selected picture and its size, and
// a Filter of the picture files TPicture reads.
class TOpenPictureDialog : public TOpenDialog {
    TAMARIN_CLASS(TOpenPictureDialog, TOpenDialog)
public:
    explicit TOpenPictureDialog(TComponent* AOwner);
    static std::string DefaultPictureFilter();
    bool HasPreview() const override { return true; }
    bool IsFilterStored() const { return Filter() != DefaultPictureFilter(); }
};

// The picture dialog for saving: "Save As", "&Save" and the save dialog's
// prompts, with the preview of the picture a name would replace.
class TSavePictureDialog : public TOpenPictureDialog {
    TAMARIN_CLASS(TSavePictureDialog, TOpenPictureDialog)
public:
    using TOpenPictureDialog::TOpenPictureDialog;
    TFileDialogKind Kind() const override { return TFileDialogKind::Save; }

protected:
    std::string DefaultTitle() const override { return "Save As"; }
};

}  // namespace tamarin
