/*
 * Runs the window in which the user picks files to open or save. Setup copies the request, builds
 * and places the controls and lists the first folder, so it has to run before the methods that use
 * them. Folder moves go through Navigate, which refills the look-in combo and calls Relist; Relist
 * fills FEntries and the list box in the same order, so one index serves both. Confirm turns the
 * edit's text into a move, a mask or paths, and paths must pass Finish and Acceptable before
 * FChosen and the modal result are set.
 */
#include "host/dialogs/FileDialogForm.h"

#include <algorithm>
#include <system_error>
#include <unistd.h>

#include "host/core/Exceptions.h"
#include "host/core/StrUtils.h"
#include "host/vcl/Application.h"
#include "host/stdctrls/ComboBox.h"
#include "host/stdctrls/ExtImage.h"
#include "host/stdctrls/ExtPanel.h"
#include "host/stdctrls/ListBox.h"
#include "host/stdctrls/StdButtons.h"
#include "host/stdctrls/StdEdit.h"
#include "host/stdctrls/StdLabel.h"

namespace tamarin {

namespace fs = std::filesystem;

namespace {

// Setup widens the form by this plus an 8 pixel margin and Layout takes the same amount off again,
// so both have to use the one constant.
constexpr int PreviewWidth = 124;
constexpr int RowHeight = 18;

// Decides in Confirm whether typed text filters the list instead of naming a file; a ';' alone
// does not make it a mask.
bool HasMask(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

// Splits at ';', trims each piece and drops empty ones. For "*.c;*.h" the first end is 3, so start
// becomes 4; the second end is clamped to the size 7, and start 8 ends the loop. Blank text gives
// an empty vector, which SetMasks turns into "*".
std::vector<std::string> SplitMasks(const std::string& text) {
    std::vector<std::string> masks;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        std::string mask = Trim(text.substr(start, end - start));
        if (!mask.empty()) masks.push_back(mask);
        start = end + 1;
    }
    return masks;
}

// The error_code overload keeps a failed query from throwing; a path that can't be examined counts
// as no folder.
bool IsFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// Follows symbolic links, so a link whose target is gone counts as missing. Errors also give
// false.
bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

// Read-only: no write permission for anyone, or none for this process.
bool IsReadOnlyFile(const fs::path& p) {
    // Both tests are needed: access() grants root writing even when no write bit is set, while the
    // bits alone say nothing about whether this process is one of those allowed. A failed status
    // query counts as not read-only.
    std::error_code ec;
    const fs::perms perms = fs::status(p, ec).permissions();
    if (ec) return false;
    constexpr fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (perms & anyWrite) == fs::perms::none || ::access(p.c_str(), W_OK) != 0;
}

// "a" "b c" d -> a, b c, d
std::vector<std::string> SplitQuotedNames(const std::string& text) {
    std::vector<std::string> names;
    std::string plain;
    // Text outside quotes is collected as one trimmed name, so a plain b c stays a single name and
    // blanks between quoted names vanish.
    auto flushPlain = [&] {
        std::string t = Trim(plain);
        if (!t.empty()) names.push_back(t);
        plain.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '"') {
            plain += text[i];
            continue;
        }
        flushPlain();
        // Without a closing quote the name runs to the end of the text. An empty pair "" adds no
        // name, and i lands on the closing quote so that the loop goes on behind it.
        const std::size_t close = text.find('"', i + 1);
        const std::size_t end = close == std::string::npos ? text.size() : close;
        if (end > i + 1) names.push_back(text.substr(i + 1, end - i - 1));
        i = end;
    }
    flushPlain();
    return names;
}

// A single name stays bare, so it reads the same in the edit with or without multi-select. Two
// names a and b become "a" "b", the notation SplitQuotedNames takes apart.
std::string JoinQuoted(const std::vector<std::string>& names) {
    if (names.size() == 1) return names.front();
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "\"" : " \"") + n + "\"";
    return out;
}

}  // namespace

// Sets just the frame; the controls depend on the options and are made in Setup.
TFileDialogForm::TFileDialogForm(TComponent* AOwner) : TForm(AOwner) {
    SetDialogFrame(*this);
}

// Creates a new set of controls on each call, so it is meant to run once per form. The order
// matters: the controls must exist before Layout places them, and FMasks must be set before
// Navigate lists the folder.
void TFileDialogForm::Setup(const TFileDialogSetup& setup) {
    FSetup = setup;
    SetName(FSetup.Kind == TFileDialogKind::Save ? "SaveDialogForm" : "OpenDialogForm");
    SetCaption(FSetup.Title);
    if (FSetup.Options.Contains(ofEnableSizing)) SetBorderStyle(bsSizeable);
    BuildControls();
    // Gives 430 without a preview and 430 + 124 + 8 = 562 with one. The height grows by 26, from
    // 252 to 278, when the read-only box or the help button needs the extra row that Layout
    // reserves.
    SetClientWidthValue(430 + (FSetup.Preview ? PreviewWidth + 8 : 0));
    SetClientHeightValue(FSetup.Options.Contains(ofHideReadOnly) && !FSetup.Options.Contains(ofShowHelp) ? 252 : 278);
    OnResize = [this](TObject*) { Layout(); };
    Layout();

    // Keeps the filter combo's OnSelect from relisting while its items are added, before there is
    // a folder to list.
    FFilling = true;
    for (const TFileFilter& f : FSetup.Filters) FFilterCombo->Items()->Add(f.Description);
    const int count = int(FSetup.Filters.size());
    // Turns the 1-based FilterIndex into a 0-based combo index. With three filters 2 gives 1,
    // while 0 or 5 falls back to the first filter. Without filters the combo is left unselected
    // and disabled, and the mask "*" lists each file.
    const int index = FSetup.FilterIndex >= 1 && FSetup.FilterIndex <= count ? FSetup.FilterIndex - 1 : 0;
    FFilterCombo->SetItemIndex(count ? index : -1);
    FFilterCombo->SetEnabled(count > 0);
    FFilling = false;
    FMasks = count ? FSetup.Filters[std::size_t(index)].Masks : std::vector<std::string>{"*"};
    FNameEdit->SetText(FSetup.FileName);
    Navigate(FSetup.Folder);
    if (FSetup.Preview && !FSetup.FileName.empty()) ShowPreview(FFolder / FSetup.FileName);
    SetActiveControl(FNameEdit);
    // Set last, so that the Navigate call above does not report the starting folder as a change
    // made by the user.
    FReady = true;
}

// Controls for options that are off are not created and their pointers stay null; Layout,
// ReadOnlyChecked and ShowPreview rely on that. Positions given here are provisional, since Layout
// sets the final ones.
void TFileDialogForm::BuildControls() {
    const bool save = FSetup.Kind == TFileDialogKind::Save;
    FLookInLabel = AddDialogLabel(this, this, "LookInLabel", save ? "Save &in:" : "Look &in:", 8, 12);
    FLookIn = new TComboBox(this);
    FLookIn->SetName("LookInCombo");
    FLookIn->SetStyle(csDropDownList);
    FLookIn->SetDropDownCount(12);
    FLookIn->SetParent(this);
    FLookIn->OnSelect = [this](TObject*) {
        const int i = FLookIn->ItemIndex();
        // The items are full paths, so the chosen text can be passed on as it is. It becomes a
        // separate path object before Navigate clears the items it came from.
        if (!FFilling && i >= 0) Navigate(FLookIn->Items()->Get(i));
    };
    FLookInLabel->SetFocusControl(FLookIn);
    FUp = AddDialogButton(this, this, "UpButton", "Up one level", {});
    FUp->OnClick = [this](TObject*) { UpOneLevel(); };

    FList = new TListBox(this);
    FList->SetName("FileList");
    FList->SetStyle(lbOwnerDrawFixed);
    FList->SetItemHeight(RowHeight);
    FList->SetMultiSelect(FSetup.Options.Contains(ofAllowMultiSelect));
    FList->SetParent(this);
    FList->OnDrawItem = [this](TWinControl*, int index, TRect rect, TOwnerDrawState) { DrawEntry(index, rect); };
    FList->OnClick = [this](TObject*) { ListClicked(); };
    FList->OnDblClick = [this](TObject*) { ListDoubleClicked(); };
    FList->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
        // Set by ListDoubleClicked; empty on an ordinary click. The folder is moved to a local and
        // the field cleared before Navigate, so that one double click causes one move. The clear()
        // is needed because a moved-from path has no guaranteed content.
        if (FEnterOnRelease.empty()) return;
        const fs::path folder = std::move(FEnterOnRelease);
        FEnterOnRelease.clear();
        Navigate(folder);
    };
    FList->OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
        // Backspace in the list goes to the parent folder; zeroing the key marks it as handled.
        if (key == VK_BACK) {
            UpOneLevel();
            key = 0;
        }
    };

    FNameLabel = AddDialogLabel(this, this, "FileNameLabel", "File &name:", 8, 0);
    FNameEdit = new TEdit(this);
    FNameEdit->SetName("FileNameEdit");
    FNameEdit->SetParent(this);
    FNameLabel->SetFocusControl(FNameEdit);
    FOpen = AddDialogButton(this, this, "OpenButton", save ? "&Save" : "&Open", {});
    // Return triggers this button, which is why Confirm first looks at whether the list has the
    // focus.
    FOpen->SetDefault(true);
    FOpen->OnClick = [this](TObject*) { Confirm(); };

    FFilterLabel = AddDialogLabel(this, this, "FilterLabel", save ? "Save as &type:" : "Files of &type:", 8, 0);
    FFilterCombo = new TComboBox(this);
    FFilterCombo->SetName("FilterCombo");
    FFilterCombo->SetStyle(csDropDownList);
    FFilterCombo->SetParent(this);
    FFilterCombo->OnSelect = [this](TObject*) {
        const int i = FFilterCombo->ItemIndex();
        // Also ignores an index without a filter behind it. The list is refiltered before
        // TypeChanged is sent, so a handler already finds the new names and index.
        if (FFilling || i < 0 || i >= int(FSetup.Filters.size())) return;
        SetMasks(FSetup.Filters[std::size_t(i)].Masks);
        Tell(FSetup.TypeChanged);
    };
    FFilterLabel->SetFocusControl(FFilterCombo);
    FCancelButton = AddDialogButton(this, this, "CancelButton", "Cancel", {}, mrCancel);
    FCancelButton->SetCancel(true);

    if (!FSetup.Options.Contains(ofHideReadOnly)) {
        FReadOnly = new TCheckBox(this);
        FReadOnly->SetName("ReadOnlyCheck");
        FReadOnly->SetCaption("Open as &read-only");
        FReadOnly->SetChecked(FSetup.Options.Contains(ofReadOnly));
        FReadOnly->SetParent(this);
    }
    if (FSetup.Options.Contains(ofShowHelp)) {
        FHelp = AddDialogButton(this, this, "HelpButton", "&Help", {});
        FHelp->OnClick = [this](TObject*) { ShowDialogHelp(FSetup.HelpContext); };
    }
    if (FSetup.Preview) {
        FPreviewPanel = new TPanel(this);
        FPreviewPanel->SetName("PreviewPanel");
        FPreviewPanel->SetCaption("");
        FPreviewPanel->SetBevelOuter(bvLowered);
        FPreviewPanel->SetParent(this);
        FPreviewImage = new TImage(this);
        FPreviewImage->SetName("PreviewImage");
        FPreviewImage->SetParent(FPreviewPanel);
        FPreviewSize = AddDialogLabel(this, this, "PreviewSizeLabel", "(None)", 0, 0);
        // A fixed width lets the centred text sit in the middle of the area Layout gives it; an
        // auto-sized label would shrink to its caption.
        FPreviewSize->SetAutoSize(false);
        FPreviewSize->SetAlignment(taCenter);
    }
}

// Measures from the right and bottom edges, so resizing stretches the list and the edits while the
// buttons keep their size. At 430 by 252 without extras, right is 430, buttonLeft 347 and
// listBottom 188, making the list 414 by 150. The extra row and the preview are subtracted first,
// so the main part keeps the same numbers at 278 high or 562 wide.
void TFileDialogForm::Layout() {
    const int w = ClientWidth(), h = ClientHeight();
    const bool extraRow = FReadOnly || FHelp;
    const int bottom = h - (extraRow ? 26 : 0);
    const int right = w - (FSetup.Preview ? PreviewWidth + 8 : 0);
    const int buttonLeft = right - 83;
    FLookIn->SetBounds(76, 8, right - 76 - 104, FLookIn->Height());
    FUp->SetBounds(right - 98, 7, 90, 23);
    const int listBottom = bottom - 64;
    // The minimum of 22 keeps one row visible when the form is made very low.
    FList->SetBounds(8, 38, right - 16, std::max(RowHeight + 4, listBottom - 38));
    const int nameTop = bottom - 56;
    FNameLabel->SetTop(nameTop + 4);
    FNameEdit->SetBounds(96, nameTop, buttonLeft - 8 - 96, 21);
    FOpen->SetBounds(buttonLeft, nameTop - 1, 75, 23);
    const int typeTop = bottom - 29;
    FFilterLabel->SetTop(typeTop + 4);
    FFilterCombo->SetBounds(96, typeTop, buttonLeft - 8 - 96, FFilterCombo->Height());
    FCancelButton->SetBounds(buttonLeft, typeTop - 1, 75, 23);
    if (FReadOnly) FReadOnly->SetBounds(96, h - 24, 160, 17);
    if (FHelp) FHelp->SetBounds(buttonLeft, h - 27, 75, 23);
    if (FPreviewPanel) {
        // The 22 pixels taken off hold the size label below: a gap of 4, its height of 16 and 2 to
        // spare, so its bottom stays level with the list.
        FPreviewPanel->SetBounds(right, 38, PreviewWidth, std::max(40, listBottom - 38 - 22));
        FPreviewSize->SetBounds(right, FPreviewPanel->Top() + FPreviewPanel->Height() + 4, PreviewWidth, 16);
    }
}

// ---- listing -------------------------------------------------------------------

bool TFileDialogForm::Navigate(const fs::path& folder) {
    // Works on the text of the path, without the disk: "a/../b" becomes "b" even where a is a
    // symbolic link.
    fs::path target = folder.lexically_normal();
    // The root has no relative part and so is left as "/".
    if (target.has_relative_path() && !target.has_filename()) target = target.parent_path();  // "a/b/" -> "a/b"
    // Tested before any member changes, so a refused move leaves the folder, list and combo as
    // they were.
    if (!IsFolder(target)) {
        DialogWarning(target.string() + "\nThe folder does not exist.\nCheck the path and try again.");
        return false;
    }
    // Must be compared before FFolder is overwritten. Going to the current folder again still
    // rereads it, but sends no FolderChanged.
    const bool changed = target != FFolder;
    FFolder = target;
    FillLookIn();
    Relist();
    if (FReady && changed) Tell(FSetup.FolderChanged);
    return true;
}

void TFileDialogForm::UpOneLevel() {
    // The parent of "/" is "/" itself, so nothing happens at the root; a relative path of one part
    // has no parent at all.
    if (FFolder.has_parent_path() && FFolder.parent_path() != FFolder) Navigate(FFolder.parent_path());
}

// Collects the folder and its ancestors, then reverses them. For "/home/u" the combo shows "/",
// "/home" and "/home/u" with the last one selected.
void TFileDialogForm::FillLookIn() {
    std::vector<std::string> chain;
    for (fs::path p = FFolder;; p = p.parent_path()) {
        chain.push_back(p.string());
        // The root is its own parent, so without the second test the loop would never end.
        if (!p.has_parent_path() || p.parent_path() == p) break;
    }
    std::reverse(chain.begin(), chain.end());
    // Guards the combo's OnSelect, which would otherwise call Navigate and come back here while
    // the items are being rebuilt.
    FFilling = true;
    FLookIn->Items()->BeginUpdate();
    FLookIn->Items()->Clear();
    for (const std::string& s : chain) FLookIn->Items()->Add(s);
    FLookIn->Items()->EndUpdate();
    FLookIn->SetItemIndex(int(chain.size()) - 1);
    FFilling = false;
    FUp->SetEnabled(chain.size() > 1);
}

// Rereads the folder from disk. FEntries and the list items must be filled in the same order,
// because drawing, clicking and confirming use the list index directly on FEntries.
void TFileDialogForm::Relist() {
    FEntries.clear();
    // A read error ends the loop without throwing, and the names found so far are still shown.
    std::error_code ec;
    for (fs::directory_iterator it(FFolder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        // Kept apart from ec so that one entry with an unreadable type doesn't stop the listing;
        // it is then treated as a file.
        std::error_code typeError;
        const bool folder = it->is_directory(typeError);
        // Masks apply to files alone; folders stay listed so that the user can still move around
        // under "*.txt".
        if (!folder && std::none_of(FMasks.begin(), FMasks.end(),
                                    [&](const std::string& m) { return MatchesFileMask(name, m); }))
            continue;
        FEntries.push_back({name, folder});
    }
    std::sort(FEntries.begin(), FEntries.end(), [](const TEntry& a, const TEntry& b) {
        if (a.Folder != b.Folder) return a.Folder;
        const int c = AnsiCompareText(a.Name, b.Name);
        // Names that differ just in case compare as equal above, so the exact comparison gives
        // them a fixed order: "README" comes before "Readme".
        return c != 0 ? c < 0 : a.Name < b.Name;
    });
    FList->Items()->BeginUpdate();
    FList->Items()->Clear();
    for (const TEntry& e : FEntries) FList->Items()->Add(e.Name);
    FList->Items()->EndUpdate();
}

void TFileDialogForm::SetMasks(std::vector<std::string> masks) {
    // An empty mask list would hide all files, so it is replaced by "*".
    FMasks = masks.empty() ? std::vector<std::string>{"*"} : std::move(masks);
    Relist();
}

// Same order as the list box, so a position here can be passed to IsFolderAt.
std::vector<std::string> TFileDialogForm::ListedNames() const {
    std::vector<std::string> names;
    for (const TEntry& e : FEntries) names.push_back(e.Name);
    return names;
}

// Accepts any index, including the -1 of a list without a current item, which gives false.
bool TFileDialogForm::IsFolderAt(int index) const {
    return index >= 0 && index < int(FEntries.size()) && FEntries[std::size_t(index)].Folder;
}

int TFileDialogForm::ChosenFilterIndex() const {
    // Back to the 1-based numbering of the setup: combo index 0 gives 1. With nothing selected, as
    // when there are no filters, the index given at setup is returned unchanged.
    return FFilterCombo->ItemIndex() >= 0 ? FFilterCombo->ItemIndex() + 1 : FSetup.FilterIndex;
}

bool TFileDialogForm::ReadOnlyChecked() const {
    // Without the check box the option passed in is handed back, so hiding the box doesn't change
    // the setting.
    return FReadOnly ? FReadOnly->Checked() : FSetup.Options.Contains(ofReadOnly);
}

// ---- drawing -------------------------------------------------------------------

void TFileDialogForm::DrawEntry(int index, TRect rect) {
    TCanvas* c = FList->Canvas();
    // Clears the row first, so an index outside FEntries is left blank.
    c->FillRect(rect);
    if (index < 0 || index >= int(FEntries.size())) return;
    // Centres an icon 14 pixels high: in a row of 18 it starts 2 below the top.
    const int x = rect.Left + 2, y = rect.Top + (rect.Bottom - rect.Top - 14) / 2;
    c->Pen()->SetColor(clBlack);
    if (FEntries[std::size_t(index)].Folder) {
        c->Brush()->SetColor(TColor(0x0080E0F0));  // the manila of a folder
        c->Polygon({{x, y + 2}, {x + 6, y + 2}, {x + 7, y + 4}, {x + 15, y + 4}, {x + 15, y + 13}, {x, y + 13}});
    } else {
        // A page with its upper right corner cut off; the grey lines then draw the folded corner.
        c->Brush()->SetColor(clWhite);
        c->Polygon({{x + 2, y}, {x + 9, y}, {x + 13, y + 4}, {x + 13, y + 13}, {x + 2, y + 13}});
        c->Pen()->SetColor(clGray);
        c->MoveTo(x + 9, y);
        c->LineTo(x + 9, y + 4);
        c->LineTo(x + 14, y + 4);
    }
    const bool selected = FList->Selected(index);
    c->Brush()->SetColor(selected ? clHighlight : FList->Color());
    c->Font()->SetColor(selected ? clHighlightText : FList->Font()->Color());
    // The text area starts 20 pixels in, so the highlight leaves the icon in its own colours.
    TRect text{x + 20, rect.Top, rect.Right, rect.Bottom};
    c->FillRect(text);
    // Measures a fixed sample with a tall letter and a descender, so all names sit at the same
    // height whatever letters they contain.
    c->TextRect(text, text.Left + 2, rect.Top + (rect.Bottom - rect.Top - c->TextHeight("Wg")) / 2,
                FEntries[std::size_t(index)].Name);
}

// ---- the user's choices --------------------------------------------------------

void TFileDialogForm::ListClicked() {
    std::vector<std::string> files;
    for (int i = 0; i < int(FEntries.size()); ++i)
        if (FList->Selected(i) && !FEntries[std::size_t(i)].Folder) files.push_back(FEntries[std::size_t(i)].Name);
    if (!files.empty()) FNameEdit->SetText(JoinQuoted(files));
    Tell(FSetup.SelectionChanged);
    if (FSetup.Preview) {
        // The preview follows the current item, even with several selected; on a folder the
        // previous picture stays.
        const int i = FList->ItemIndex();
        if (i >= 0 && !IsFolderAt(i)) ShowPreview(FFolder / FEntries[std::size_t(i)].Name);
    }
}

void TFileDialogForm::ListDoubleClicked() {
    // A file goes through Confirm, which takes the name from the edit, so it depends on
    // ListClicked having put it there.
    const int i = FList->ItemIndex();
    if (i < 0 || i >= int(FEntries.size())) return;
    // A folder is entered once the button is up: the list would otherwise
    // select under the still pressed mouse in the new folder's items.
    if (FEntries[std::size_t(i)].Folder) FEnterOnRelease = FFolder / FEntries[std::size_t(i)].Name;
    else Confirm();
}

void TFileDialogForm::ShowPreview(const fs::path& file) {
    // The image exists just when the setup asked for a preview.
    if (!FPreviewImage) return;
    TPicture picture;
    bool loaded = false;
    if (IsFolder(file) || !Exists(file)) {
        loaded = false;
    } else {
        try {
            picture.LoadFromFile(file.string());
            // Sizes of zero are refused here, which also keeps the divisions below from dividing
            // by zero.
            loaded = picture.Width() > 0 && picture.Height() > 0;
        } catch (const std::exception&) {
            loaded = false;  // not a picture we read: no preview
        }
    }
    if (!loaded) {
        // Removes the previous picture, so it can't be taken for the new selection.
        FPreviewImage->Picture()->SetGraphic(nullptr);
        FPreviewSize->SetCaption("(None)");
        return;
    }
    FPreviewImage->SetPicture(&picture);
    // Fit inside the panel's bevel, keeping the proportions; small pictures keep their size.
    const int boxW = FPreviewPanel->ClientWidth() - 4, boxH = FPreviewPanel->ClientHeight() - 4;
    int w = picture.Width(), h = picture.Height();
    if (w > boxW || h > boxH) {
        // Compares the proportions by cross-multiplying, in 64 bits because the products may
        // exceed an int. In a box of 120 by 120, a 400 x 300 picture gives 48000 > 36000, so the
        // width becomes 120 and the height 300 * 120 / 400 = 90. The max keeps a very long, thin
        // picture at least 1 pixel thick.
        if (std::int64_t(w) * boxH > std::int64_t(h) * boxW) {
            h = std::max(1, int(std::int64_t(h) * boxW / w));
            w = boxW;
        } else {
            w = std::max(1, int(std::int64_t(w) * boxH / h));
            h = boxH;
        }
    }
    FPreviewImage->SetStretch(true);
    // Centres the picture in the box; the 120 by 90 result lands at left 2, top 17.
    FPreviewImage->SetBounds(2 + (boxW - w) / 2, 2 + (boxH - h) / 2, w, h);
    // Shows the picture's real size, not the scaled one.
    FPreviewSize->SetCaption(IntToStr(picture.Width()) + " x " + IntToStr(picture.Height()));
}

std::vector<std::string> TFileDialogForm::NamesInEdit() const {
    const std::string text = FNameEdit->Text();
    // Quotes separate names just with multi-select; otherwise they are part of the single name.
    // Unquoted text is one name even when it contains blanks.
    if (FSetup.Options.Contains(ofAllowMultiSelect) && text.find('"') != std::string::npos)
        return SplitQuotedNames(text);
    std::string t = Trim(text);
    if (t.empty()) return {};
    return {t};
}

void TFileDialogForm::Confirm() {
    // Return in the list enters the folder selected there.
    const int selected = FList->ItemIndex();
    // With several items selected this is skipped, and the names in the edit are used instead.
    if (FList->Focused() && IsFolderAt(selected) && (!FList->MultiSelect() || FList->SelCount() <= 1)) {
        Navigate(FFolder / FEntries[std::size_t(selected)].Name);
        return;
    }
    const std::vector<std::string> names = NamesInEdit();
    if (names.empty()) {
        // With nothing typed, a selected folder is entered even if the focus is elsewhere;
        // otherwise the form simply stays open.
        if (IsFolderAt(selected)) Navigate(FFolder / FEntries[std::size_t(selected)].Name);
        return;
    }
    for (const std::string& name : names) {
        // A NUL would cut the path short in system calls. Several names must all lie in the
        // current folder, so none may contain a '/'; a single name may. The message goes through
        // c_str() and so shows the part before the NUL.
        if (name.find('\0') != std::string::npos || (names.size() > 1 && name.find('/') != std::string::npos)) {
            DialogWarning(std::string(name.c_str()) + "\nThe file name is not valid.");
            return;
        }
    }
    if (names.size() == 1) {
        const std::string& typed = names.front();
        const fs::path path = (FFolder / typed).lexically_normal();  // an absolute name replaces the folder
        if (HasMask(typed)) {
            const fs::path where = fs::path(typed).parent_path();
            if (!where.empty() && !Navigate(FFolder / where)) return;
            SetMasks(SplitMasks(fs::path(typed).filename().string()));
            FNameEdit->SetText(fs::path(typed).filename().string());
            return;
        }
        if (IsFolder(path)) {
            // The typed folder is cleared once entered, so a second Return doesn't apply it again
            // inside the new folder.
            if (Navigate(path)) FNameEdit->SetText("");
            return;
        }
        Finish({path}, names);
        return;
    }
    std::vector<fs::path> paths;
    // Keeps the order of names, since Finish pairs paths[i] with typed[i].
    for (const std::string& name : names) paths.push_back(FFolder / name);
    Finish(std::move(paths), names);
}

// All or nothing: the first refused path ends it with FChosen and the modal result untouched, so
// the form stays open. Acceptable may alter each path in place, and CanClose is asked about the
// altered ones.
bool TFileDialogForm::Finish(std::vector<fs::path> paths, const std::vector<std::string>& typed) {
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (!Acceptable(paths[i], typed[i])) return false;
    std::vector<std::string> files;
    for (const fs::path& p : paths) files.push_back(p.string());
    if (FSetup.CanClose && !FSetup.CanClose(files)) return false;
    FChosen = std::move(files);
    SetModalResult(mrOk);
    return true;
}

// Order matters: the extension is added first, so that the later checks and questions concern the
// file that would be returned. Path is changed in place.
bool TFileDialogForm::Acceptable(fs::path& path, const std::string& typed) {
    const TOpenOptions& o = FSetup.Options;
    // With DefaultExt "txt", "notes" becomes "notes.txt". When opening, an existing "notes" keeps
    // its name; when saving, the extension is added even if "notes" exists.
    if (!FSetup.DefaultExt.empty() && !path.has_extension() &&
        !(FSetup.Kind == TFileDialogKind::Open && Exists(path)))
        path += "." + FSetup.DefaultExt;
    const std::string shown = path.filename().string();
    // The typed text is tested as well because adding the extension to "new/" gives "new/.txt",
    // which does have a file name.
    if (!path.has_filename() || (!typed.empty() && typed.back() == '/')) {
        DialogWarning(typed + "\nThe file name is not valid.");
        return false;
    }
    if (o.Contains(ofPathMustExist) && !IsFolder(path.parent_path())) {
        DialogWarning(path.parent_path().string() + "\nThe folder does not exist.\nCheck the path and try again.");
        return false;
    }
    const bool exists = Exists(path);
    // Comes before the create question, so with both options set a missing file is refused without
    // asking.
    if (!exists && o.Contains(ofFileMustExist)) {
        DialogWarning(shown + "\nFile not found.\nPlease verify the correct file name was given.");
        return false;
    }
    if (!exists && o.Contains(ofCreatePrompt) && !DialogConfirm(shown + " does not exist.\nDo you want to create it?"))
        return false;
    if (exists && o.Contains(ofNoReadOnlyReturn) && IsReadOnlyFile(path)) {
        DialogWarning(shown + " is read-only.\nUse a different name.");
        return false;
    }
    if (exists && FSetup.Kind == TFileDialogKind::Save && o.Contains(ofOverwritePrompt) &&
        !DialogConfirm(shown + " already exists.\nDo you want to replace it?"))
        return false;
    std::error_code ec;
    // Returns the file a link points to unless ofNoDereferenceLinks is set; if it can't be
    // resolved, the link's own path is kept.
    if (exists && !o.Contains(ofNoDereferenceLinks) && fs::is_symlink(path, ec)) {
        const fs::path target = fs::canonical(path, ec);
        if (!ec) path = target;
    }
    return true;
}

// Registers the class without publishing any properties of its own.
TAMARIN_REGISTER_CLASS(TFileDialogForm) {}

}  // namespace tamarin
