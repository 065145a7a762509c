/*
 * Builds a plain-text viewer window in code and runs it modally from settings kept in a component.
 * The settings outlive each window: Execute creates a new form, dresses it, fires OnExecute,
 * places it, loads a file if asked and then shows it. Within the form, menu clicks work on the
 * editor through the form's own dialogs, and Open, Save and Exit also call the handlers taken from
 * the component's events. The form keeps the document's name apart from its caption, because Open
 * and Save turn the caption to upper case.
 */
#include "files/KELTTextFileView.h"

#include <filesystem>

#include "dialogs/KELModalSlot.h"
#include "host/core/StrUtils.h"
#include "host/dialogs/MessageDialogs.h"
#include "host/system/Printers.h"
#include "host/vcl/Application.h"

namespace tamarin {

// ---- TKELTextViewForm --------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELTextViewForm) {
    // The constructor sets the same style; the two must agree, or a stored form would come back
    // with the wrong one.
    published.redeclare("FormStyle").Default(fsStayOnTop);
}

namespace {

// Appends the new item to parent, so the order of the calls is the order in the menu. Without a
// click handler the item does nothing itself, as the top-level menus and the "-" dividers need.
TMenuItem* Item(TComponent* owner, TMenuItem* parent, const char* name, const char* caption,
                std::function<void(TObject*)> click = nullptr) {
    auto* item = new TMenuItem(owner);
    item->SetName(name);
    item->SetCaption(caption);
    item->OnClick = std::move(click);
    parent->Add(item);
    return item;
}

}  // namespace

TKELTextViewForm::TKELTextViewForm(TComponent* AOwner) : TForm(AOwner), FIcon(std::make_unique<TIcon>()) {
    SetName("TextViewForm");
    SetFormStyle(fsStayOnTop);
    // Only the size is chosen here. PlaceForm later puts the component's WindowWidth and
    // WindowHeight in its place.
    SetBounds(Left(), Top(), 378, 280);
    Font()->SetName("MS Sans Serif");
    // A negative height measures the characters themselves, without the leading above them.
    Font()->SetHeight(-10);

    RichEdit1 = new TRichEdit(this);
    RichEdit1->SetName("RichEdit1");
    RichEdit1->SetParent(this);
    RichEdit1->SetAlign(alClient);
    RichEdit1->SetPlainText(true);
    RichEdit1->SetScrollBars(ssBoth);
    RichEdit1->SetWordWrap(false);
    // Tab goes into the text instead of moving the focus.
    RichEdit1->SetWantTabs(true);
    // The selection stays visible while a dialog or the menu has the focus.
    RichEdit1->SetHideSelection(false);

    MainMenu1 = new TMainMenu(this);
    MainMenu1->SetName("MainMenu1");
    TMenuItem* root = MainMenu1->Items();
    File1 = Item(this, root, "File1", "&File");
    // Merge in DressForm goes by group index: by the VCL's rule a merged top-level item with index
    // 1 takes the place of this menu, one with index 2 that of Options, and others are put in by
    // their number.
    File1->SetGroupIndex(1);
    New1 = Item(this, File1, "New1", "&New", [this](TObject* s) { New1Click(s); });
    Open1 = Item(this, File1, "Open1", "&Open..", [this](TObject* s) { Open1Click(s); });
    Save1 = Item(this, File1, "Save1", "&Save...", [this](TObject* s) { Save1Click(s); });
    N1 = Item(this, File1, "N1", "-");
    Print1 = Item(this, File1, "Print1", "&Print...", [this](TObject* s) { Print1Click(s); });
    N2 = Item(this, File1, "N2", "-");
    Exit1 = Item(this, File1, "Exit1", "E&xit", [this](TObject* s) { Exit1Click(s); });
    Edit1 = Item(this, root, "Edit1", "&Options");
    Edit1->SetGroupIndex(2);
    WordWrap1 = Item(this, Edit1, "WordWrap1", "&Word Wrap", [this](TObject* s) { WordWrap1Click(s); });
    N3 = Item(this, Edit1, "N3", "-");
    Font1 = Item(this, Edit1, "Font1", "&Fonts...", [this](TObject* s) { Font1Click(s); });
    Background1 = Item(this, Edit1, "Background1", "Background...", [this](TObject* s) { Background1Click(s); });
    SetMenu(MainMenu1);

    PrintDialog1 = new TPrintDialog(this);
    PrintDialog1->SetName("PrintDialog1");
    PrintDialog1->SetOptions(TPrintDialogOptions{poPageNums});
    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->SetName("OpenDialog1");
    OpenDialog1->SetFilter("All Files|*.*");
    OpenDialog1->SetTitle("Open");
    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->SetName("SaveDialog1");
    SaveDialog1->SetFilter("All Files|*.*");
    // Adds to the dialog's default options instead of replacing them.
    SaveDialog1->SetOptions(SaveDialog1->Options() + ofPathMustExist);
    SaveDialog1->SetTitle("Save");
    FontDialog1 = new TFontDialog(this);
    FontDialog1->SetName("FontDialog1");
    ColorDialog1 = new TColorDialog(this);
    ColorDialog1->SetName("ColorDialog1");
    ColorDialog1->SetOptions(TColorDialogOptions{cdSolidColor});
}

TKELTextViewForm::~TKELTextViewForm() = default;

// Sets name and caption together, so they start out equal; Save1Click relies on that to tell
// whether the caption was changed afterwards.
void TKELTextViewForm::SetDocumentName(const std::string& name) {
    FFileName = name;
    SetCaption(name);
}

// With name and caption both empty, the next Save proposes no name.
void TKELTextViewForm::New1Click(TObject*) {
    RichEdit1->Clear();
    SetDocumentName("");
}

void TKELTextViewForm::LoadFile(const std::string& fileName) { RichEdit1->Lines()->LoadFromFile(fileName); }

void TKELTextViewForm::Open1Click(TObject*) {
    if (OpenDialog1->Execute()) {
        RichEdit1->Clear();
        LoadFile(OpenDialog1->FileName());
        SetDocumentName(OpenDialog1->FileName());
        // The handler runs once the text and the name are in place, but before the caption goes to
        // upper case, so it can read FileName or set a caption of its own.
        if (OpenHandler) OpenHandler(this);
    }
    // Runs after a cancelled dialog too; FFileName keeps its case either way.
    SetCaption(AnsiUpperCase(Caption()));
}

void TKELTextViewForm::Save1Click(TObject*) {
    // The caption shows the name in upper case; the name to propose is the
    // one it stands for, unless the caption was changed since.
    const bool named = Caption() == FFileName || Caption() == AnsiUpperCase(FFileName);
    // With FFileName "Notes.txt", a caption of "Notes.txt" or "NOTES.TXT" proposes "Notes.txt",
    // while a caption changed to "Draft" proposes "Draft".
    SaveDialog1->SetFileName(named ? FFileName : Caption());
    if (SaveDialog1->Execute()) {
        RichEdit1->Lines()->SaveToFile(SaveDialog1->FileName());
        SetDocumentName(SaveDialog1->FileName());
        // By now the file is written and FileName is the new name.
        if (SaveHandler) SaveHandler(this);
    }
    SetCaption(AnsiUpperCase(Caption()));
}

void TKELTextViewForm::Print1Click(TObject*) {
    if (!PrintDialog1->Execute()) return;
    const std::vector<std::string> lines = RichEdit1->Lines()->ToVector();
    TPrinterText printed;
    AssignPrn(printed);
    printed.Rewrite();
    // Set after Rewrite has opened the document and before the first line, so the whole printout
    // uses the editor's font.
    printed.AssignedPrinter()->Canvas()->Font()->Assign(RichEdit1->Font());
    for (const std::string& line : lines) printed.Writeln(line);
    printed.CloseFile();
}

void TKELTextViewForm::Exit1Click(TObject*) {
    // Called before Close, while the form and its text are still there to read. Closing the window
    // by its frame does not pass through here.
    if (ExitHandler) ExitHandler(this);
    Close();
}

void TKELTextViewForm::WordWrap1Click(TObject*) {
    // The tick on the menu item is the state; tick and editor are set from one value and so stay
    // in step.
    const bool wrap = !WordWrap1->Checked();
    WordWrap1->SetChecked(wrap);
    RichEdit1->SetWordWrap(wrap);
}

void TKELTextViewForm::Font1Click(TObject*) {
    // The dialog starts from the editor's present font, and the editor changes only when the
    // dialog is confirmed.
    FontDialog1->Font()->Assign(RichEdit1->Font());
    if (FontDialog1->Execute()) RichEdit1->Font()->Assign(FontDialog1->Font());
}

void TKELTextViewForm::Background1Click(TObject*) {
    ColorDialog1->SetColor(RichEdit1->Color());
    if (ColorDialog1->Execute()) RichEdit1->SetColor(ColorDialog1->Color());
}

// Only the text is loaded: caption and FileName stay as they were and OpenHandler is not called,
// unlike in Open1Click. The error_code overload of exists returns false instead of throwing, so a
// path that cannot be checked gives the second message.
void KELOpenFileOnExecute(TKELTextViewForm& form, const std::string& fileName) {
    std::error_code ec;
    if (fileName.empty()) ShowMessage("Please specify a File to open");
    else if (!std::filesystem::exists(fileName, ec)) ShowMessage("File to open does not exist");
    else form.LoadFile(fileName);
}

// ---- TKELTextFileView --------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELTextFileView) {
    using V = TKELTextFileView;
    published.add("EditorCaption", &V::EditorCaption, &V::SetEditorCaption);
    published.add("OpenFilename", &V::OpenFilename, &V::SetOpenFilename);
    published.add("EditColor", &V::EditColor, &V::SetEditColor);
    published.event("OnOpenFile", &V::OnOpenFile);
    published.event("OnSaveFile", &V::OnSaveFile);
    published.event("OnExit", &V::OnExit);
    published.event("OnExecute", &V::OnExecute);
    published.add("EditFonts", &V::EditFonts, &V::Setfont);
    // Each flag has its own instance of the Flag and SetFlag templates, since a property needs a
    // getter and setter without an index. All of them end in SetMenuFlag.
    published.add("MenuFile", &V::Flag<V::mfFile>, &V::SetFlag<V::mfFile>);
    published.add("MenuOptions", &V::Flag<V::mfOptions>, &V::SetFlag<V::mfOptions>);
    published.add("MenuNew", &V::Flag<V::mfNew>, &V::SetFlag<V::mfNew>);
    published.add("MenuOpen", &V::Flag<V::mfOpen>, &V::SetFlag<V::mfOpen>);
    published.add("MenuSave", &V::Flag<V::mfSave>, &V::SetFlag<V::mfSave>);
    published.add("MenuPrint", &V::Flag<V::mfPrint>, &V::SetFlag<V::mfPrint>);
    published.add("MenuExit", &V::Flag<V::mfExit>, &V::SetFlag<V::mfExit>);
    published.add("MenuWordWrap", &V::Flag<V::mfWordWrap>, &V::SetFlag<V::mfWordWrap>);
    published.add("MenuFont", &V::Flag<V::mfFont>, &V::SetFlag<V::mfFont>);
    published.add("MenuBackground", &V::Flag<V::mfBackground>, &V::SetFlag<V::mfBackground>);
    published.add("MenuDividers", &V::Flag<V::mfDividers>, &V::SetFlag<V::mfDividers>);
    published.add("OpenFileOnExecute", &V::OpenFileOnExecute, &V::SetOpenFileOnExecute);
    published.add("WindowPosition", &V::WindowPosition, &V::SetWindowPosition);
    published.add("WindowHeight", &V::WindowHeight, &V::SetWindowHeight);
    published.add("WindowWidth", &V::WindowWidth, &V::SetWindowWidth);
    published.add("BorderIcons", &V::BorderIcons, &V::SetBordericons);
    // The component's own empty menu is not stored; any other value, null included, counts as
    // stored.
    published.add("Menus", &V::Menus, &V::SetMenu).Stored(&V::IsMenusStored);
    published.add("Windowstate", &V::Windowstate, &V::SetWindowstate);
    published.add("Icon", &V::Icon, &V::SetIcon);
    published.add("Readonly", &V::Readonly, &V::SetReadonly);
}

// FMenus takes its pointer from FOwnMenu, which works because the class declares FOwnMenu first;
// members are initialized in the order of declaration. The own menu has no owner, so the
// unique_ptr alone frees it.
TKELTextFileView::TKELTextFileView(TComponent* AOwner)
    : TKELExecComponent(AOwner),
      FEditFonts(std::make_unique<TFont>()),
      FOwnMenu(std::make_unique<TMainMenu>(nullptr)),
      FMenus(FOwnMenu.get()),
      FIcon(std::make_unique<TIcon>()) {
    // The array has no initializer in the class, so its values would be undefined without this
    // loop.
    for (bool& flag : FMenuFlags) flag = true;
}

TKELTextFileView::~TKELTextFileView() = default;

// A menu from outside can be freed before this component, so it is asked to report that, and the
// previous one is released from doing so first. The own menu lives as long as the component and
// needs no notice. Null is accepted and means nothing is merged.
void TKELTextFileView::SetMenu(TMainMenu* Value) {
    if (FMenus && FMenus != FOwnMenu.get()) FMenus->RemoveFreeNotification(this);
    FMenus = Value;
    if (FMenus && FMenus != FOwnMenu.get()) FMenus->FreeNotification(this);
}

void TKELTextFileView::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    // Clears the reference when the menu given from outside goes away, so DressForm never merges a
    // freed one. The own menu does not come back by itself.
    if (Operation == opRemove && AComponent == FMenus) FMenus = nullptr;
}

void TKELTextFileView::SetMenuFlag(TMenuFlag flag, bool Value) {
    // Stored first, because ApplyMenuFlag reads the value from the array. The flag is used as an
    // index and must be below mfCount.
    FMenuFlags[flag] = Value;
    if (FForm) ApplyMenuFlag(*FForm, flag);
}

// Takes the form as a parameter instead of using FForm, because DressForm may be given a form that
// Execute did not create.
void TKELTextFileView::ApplyMenuFlag(TKELTextViewForm& f, TMenuFlag flag) const {
    const bool on = FMenuFlags[flag];
    switch (flag) {
        case mfFile: f.File1->SetVisible(on); break;
        case mfOptions: f.Edit1->SetVisible(on); break;
        case mfNew: f.New1->SetVisible(on); break;
        case mfOpen: f.Open1->SetVisible(on); break;
        case mfSave: f.Save1->SetVisible(on); break;
        case mfPrint: f.Print1->SetVisible(on); break;
        case mfExit: f.Exit1->SetVisible(on); break;
        case mfWordWrap: f.WordWrap1->SetVisible(on); break;
        case mfFont: f.Font1->SetVisible(on); break;
        case mfBackground: f.Background1->SetVisible(on); break;
        case mfDividers:
            f.N1->SetVisible(on);
            f.N2->SetVisible(on);
            f.N3->SetVisible(on);
            break;
        // Not a flag but the number of them; listed so that the switch covers the whole enum.
        case mfCount: break;
    }
}

// Gives the form a neutral state and position for the time OnExecute runs; PlaceForm sets the real
// ones. Expects a form not dressed before, since each call merges the menu again.
void TKELTextFileView::DressForm(TKELTextViewForm& form) {
    form.SetWindowState(wsNormal);
    form.SetPosition(poDesigned);
    form.SetFormStyle(fsStayOnTop);
    form.Icon()->Assign(FIcon.get());
    form.RichEdit1->SetReadOnly(FReadonly);
    form.Refresh();
    // Makes EditorCaption the document name as well, so Save proposes it until a file is opened or
    // saved.
    form.SetDocumentName(FEditorCaption);
    form.RichEdit1->Font()->Assign(FEditFonts.get());
    form.RichEdit1->SetColor(FEditColor);
    if (FMenus) form.MainMenu1->Merge(FMenus);
    for (int flag = 0; flag < mfCount; ++flag) ApplyMenuFlag(form, TMenuFlag(flag));
}

// Runs after OnExecute, so a handler that changes the size, position, border icons or events still
// affects this run. Changes to the caption, font or colour properties wait for the next Execute.
void TKELTextFileView::PlaceForm(TKELTextViewForm& form) const {
    form.ExitHandler = OnExit;
    form.OpenHandler = OnOpenFile;
    form.SaveHandler = OnSaveFile;
    form.SetWidth(FWindowWidth);
    form.SetHeight(FWindowHeight);
    form.SetBorderIcons(FBorderIcons);
    form.SetWindowState(FWindowstate);
    form.SetPosition(FWindowPosition);
}

bool TKELTextFileView::Execute() {
    inherited::Execute();
    auto form = std::make_unique<TKELTextViewForm>(Application);
    // Declared after form and so destroyed before it: ViewForm stops naming the form before the
    // form is freed, also when an exception ends the run.
    const TKELFormSlot<TKELTextViewForm> shown(FForm, form.get());
    DressForm(*form);
    if (OnExecute) OnExecute(this);
    PlaceForm(*form);
    // Messages about the file name appear before the viewer does; the viewer then still opens,
    // without the file.
    if (FOpenFileOnExecute) KELOpenFileOnExecute(*form, FOpenFilename);
    form->ShowModal();
    return true;
}

}  // namespace tamarin
