/*
 * Connects the dialog components to the form that runs them, and holds the filter parsing and mask
 * matching. CreateDialogForm turns the component's properties into a setup whose callbacks write
 * back to the component while the form is open. TakeResult stores the final choice, and Execute
 * undoes the interim writes when the dialog isn't confirmed. The picture dialog adds its own
 * default filter.
 */
#include "host/dialogs/FileDialogs.h"

#include <filesystem>
#include <system_error>

#include "host/core/StrUtils.h"
#include "host/vcl/Application.h"
#include "host/dialogs/FileDialogForm.h"
#include "host/stdctrls/ListBox.h"

namespace tamarin {

namespace fs = std::filesystem;

namespace {

// Folds ASCII letters alone, so the bytes of other characters in UTF-8 names are compared exactly.
char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// An empty path gives false, which lets callers pass an unset folder or the missing parent of a
// bare file name.
bool IsFolder(const fs::path& p) {
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

// If the absolute path can't be formed, as when the current folder is gone, the path is used as
// given.
fs::path AbsoluteFolder(const fs::path& p) {
    std::error_code ec;
    fs::path a = fs::absolute(p, ec);
    return (ec ? p : a).lexically_normal();
}

}  // namespace

// Reads pairs of description and masks: "Text|*.txt;*.md|All|*" gives Text with two masks and All
// with one. A description left without a partner is ignored.
std::vector<TFileFilter> ParseFileFilter(const std::string& filter) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Empty parts in the middle are kept, since dropping them would shift the pairs; a bar at the
    // very end adds no part.
    while (start < filter.size()) {
        const std::size_t bar = std::min(filter.find('|', start), filter.size());
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<TFileFilter> filters;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        TFileFilter f;
        f.Description = parts[i];
        std::size_t from = 0;
        const std::string& masks = parts[i + 1];
        while (from <= masks.size()) {
            const std::size_t semi = std::min(masks.find(';', from), masks.size());
            std::string mask = Trim(masks.substr(from, semi - from));
            if (!mask.empty()) f.Masks.push_back(mask);
            from = semi + 1;
        }
        // A pair without masks is left out, so a FilterIndex counts the filters that remain.
        if (!f.Masks.empty()) filters.push_back(std::move(f));
    }
    return filters;
}

bool MatchesFileMask(const std::string& name, const std::string& mask) {
    if (mask == "*.*") return true;  // classically every name, with or without a dot
    // Greedy match with one back-track point for the last '*'.
    std::size_t n = 0, m = 0, starAt = std::string::npos, resumeAt = 0;
    // The whole name must match. For "a.tar.gz" and "*.gz", the '*' first takes nothing; each
    // mismatch lets it take one more character and retries from there, until ".gz" fits at
    // position 5. Remembering the last '*' is enough, as an earlier one never needs to take more.
    while (n < name.size()) {
        // The extra test for '*' keeps it a wildcard even when the name itself contains that
        // character.
        if (m < mask.size() && (mask[m] == '?' || (mask[m] != '*' && FoldCase(mask[m]) == FoldCase(name[n])))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starAt = m++;
            resumeAt = n;
        } else if (starAt != std::string::npos) {
            m = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    // Stars left over match nothing, but any other remaining mask character means the name was too
    // short: "a?" doesn't match "a".
    return m == mask.size();
}

// ---- TOpenDialog ---------------------------------------------------------------

TOpenDialog::TOpenDialog(TComponent* AOwner) : TCommonDialog(AOwner), FFiles(std::make_unique<TStringList>()) {}

TOpenDialog::~TOpenDialog() = default;

// The callbacks change the file name, filter index and file list while the form runs, so copies
// are taken first and put back unless the dialog is confirmed.
bool TOpenDialog::Execute() {
    const std::string fileName = FFileName;
    const int filterIndex = FFilterIndex;
    TStringList files;
    files.Assign(FFiles.get());
    const bool confirmed = TCommonDialog::Execute();
    if (!confirmed) {
        FFileName = fileName;
        FFilterIndex = filterIndex;
        FFiles->Assign(&files);
    }
    return confirmed;
}

TForm* TOpenDialog::CreateDialogForm() {
    TFileDialogSetup setup;
    setup.Kind = Kind();
    setup.Title = EffectiveTitle();
    setup.Filters = ParseFileFilter(FFilter);
    setup.FilterIndex = FFilterIndex;
    setup.DefaultExt = FDefaultExt;
    setup.Options = FOptions;
    setup.Preview = HasPreview();
    setup.HelpContext = HelpContext();
    const fs::path given(FFileName);
    // "/home/u/a.txt" starts in /home/u with a.txt in the edit. A bare "a.txt" has no parent and
    // starts in InitialDir or, failing that, the current folder. A name whose folder is missing
    // goes into the edit whole.
    if (!FFileName.empty() && IsFolder(given.parent_path())) {
        setup.Folder = AbsoluteFolder(given.parent_path());
        setup.FileName = given.filename().string();
    } else {
        std::error_code ec;
        setup.Folder = IsFolder(FInitialDir) ? AbsoluteFolder(FInitialDir) : fs::current_path(ec);
        setup.FileName = FFileName;
    }
    if (!IsFolder(setup.Folder)) setup.Folder = fs::path("/");  // the current folder was removed
    // Owned by the unique_ptr until Setup has finished, so an exception there frees the form. The
    // callbacks use the plain pointer f and this, so both must outlive the calls.
    auto form = std::make_unique<TFileDialogForm>(Application);
    TFileDialogForm* f = form.get();
    setup.FolderChanged = [this] {
        if (OnFolderChange) OnFolderChange(this);
    };
    setup.SelectionChanged = [this, f] {
        const int i = f->FileList()->ItemIndex();
        // Updated before the event, so a handler reads the newly selected file; a folder leaves
        // FFileName as it was.
        if (i >= 0 && !f->IsFolderAt(i)) FFileName = (f->Folder() / f->ListedNames()[std::size_t(i)]).string();
        if (OnSelectionChange) OnSelectionChange(this);
    };
    setup.TypeChanged = [this, f] {
        FFilterIndex = f->ChosenFilterIndex();
        if (OnTypeChange) OnTypeChange(this);
    };
    // Shows the handler the files about to be returned through the normal properties, and puts the
    // old values back if it refuses. Finish passes at least one file, so front() is valid.
    setup.CanClose = [this](const std::vector<std::string>& chosen) {
        if (!OnCanClose) return true;
        const std::string fileName = FFileName;
        TStringList files;
        files.Assign(FFiles.get());
        FFileName = chosen.front();
        FFiles->Clear();
        for (const std::string& file : chosen) FFiles->Add(file);
        bool canClose = true;
        OnCanClose(this, canClose);
        if (!canClose) {
            FFileName = fileName;
            FFiles->Assign(&files);
        }
        return canClose;
    };
    form->Setup(setup);
    return form.release();
}

// Without chosen files it returns false and changes nothing.
bool TOpenDialog::TakeResult(TForm* form) {
    auto* f = As<TFileDialogForm>(form);
    if (f->ChosenFiles().empty()) return false;
    FFiles->Clear();
    for (const std::string& file : f->ChosenFiles()) FFiles->Add(file);
    FFileName = f->ChosenFiles().front();
    FFilterIndex = f->ChosenFilterIndex();
    if (f->ReadOnlyChecked()) FOptions.Include(ofReadOnly);
    else FOptions.Exclude(ofReadOnly);
    std::string ext = fs::path(FFileName).extension().string();
    // Drops the dot, because DefaultExt is written without one. With DefaultExt "txt", "a.md" sets
    // ofExtensionDifferent and "a.TXT" clears it.
    if (!ext.empty()) ext.erase(0, 1);
    if (!FDefaultExt.empty() && !SameText(ext, FDefaultExt)) FOptions.Include(ofExtensionDifferent);
    else FOptions.Exclude(ofExtensionDifferent);
    // The current folder belongs to the whole process, so relative paths used elsewhere in the
    // program resolve differently afterwards unless ofNoChangeDir is set.
    if (!FOptions.Contains(ofNoChangeDir)) {
        std::error_code ec;
        fs::current_path(fs::path(FFileName).parent_path(), ec);  // a folder that went away keeps the old one
    }
    return true;
}

// ---- TOpenPictureDialog --------------------------------------------------------

TOpenPictureDialog::TOpenPictureDialog(TComponent* AOwner) : TOpenDialog(AOwner) {
    SetFilter(DefaultPictureFilter());
}

// Descriptions and masks alternate as ParseFileFilter expects; the first pair covers all three
// extensions and is the one FilterIndex 1 selects.
std::string TOpenPictureDialog::DefaultPictureFilter() {
    return "All (*.bmp;*.png;*.ico)|*.bmp;*.png;*.ico|Bitmaps (*.bmp)|*.bmp|PNG images (*.png)|*.png|"
           "Icons (*.ico)|*.ico";
}

TAMARIN_REGISTER_CLASS(TOpenDialog) {
    published.add("DefaultExt", &TOpenDialog::DefaultExt, &TOpenDialog::SetDefaultExt);
    published.add("FileName", &TOpenDialog::FileName, &TOpenDialog::SetFileName);
    published.add("Filter", &TOpenDialog::Filter, &TOpenDialog::SetFilter);
    published.add("FilterIndex", &TOpenDialog::FilterIndex, &TOpenDialog::SetFilterIndex).Default(1);
    published.add("InitialDir", &TOpenDialog::InitialDir, &TOpenDialog::SetInitialDir);
    published.add("Options", &TOpenDialog::Options, &TOpenDialog::SetOptions).Default(TOpenOptions{ofHideReadOnly});
    published.add("Title", &TOpenDialog::Title, &TOpenDialog::SetTitle);
    published.event("OnCanClose", &TOpenDialog::OnCanClose).Type("TCloseQueryEvent");
    published.event("OnFolderChange", &TOpenDialog::OnFolderChange);
    published.event("OnSelectionChange", &TOpenDialog::OnSelectionChange);
    published.event("OnTypeChange", &TOpenDialog::OnTypeChange);
}

TAMARIN_REGISTER_CLASS(TSaveDialog) {}

TAMARIN_REGISTER_CLASS(TOpenPictureDialog) {
    // TOpenDialog already publishes Filter; here it gets its own stored test, as the constructor
    // gives it a value from the start.
    published.redeclare("Filter").Stored(&TOpenPictureDialog::IsFilterStored);
}

TAMARIN_REGISTER_CLASS(TSavePictureDialog) {}

}  // namespace tamarin
