/*
 * Shows a modal text window that the program can write lines into. Execute puts a new form in
 * FForm, dresses it, calls OnExecute, places it, loads the file if asked and then blocks until the
 * window closes. Log and Clear reach the form only through FForm and do nothing without one, so
 * OnExecute is the first chance to write. The order of these steps decides which properties a
 * handler can still change for the same run.
 */
#include "dialogs/KELTLogWindow.h"

#include "dialogs/KELModalSlot.h"
#include "host/stdctrls/StdEdit.h"
#include "host/vcl/Application.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELLogWindowForm) {}

TKELLogWindowForm::TKELLogWindowForm(TComponent* AOwner) : TKELTextViewForm(AOwner) { SetName("LogWindowForm"); }

// No property declares a default: every value is written.
TAMARIN_REGISTER_CLASS(TKELLogWindow) {
    using W = TKELLogWindow;
    published.add("LogWindowCaption", &W::LogWindowCaption, &W::SetLogWindowCaption);
    published.add("OpenFilename", &W::OpenFilename, &W::SetOpenFilename);
    published.add("LogWindowColor", &W::LogWindowColor, &W::SetLogWindowColor);
    published.event("OnSaveFile", &W::OnSaveFile);
    published.event("OnExit", &W::OnExit);
    published.event("OnExecute", &W::OnExecute);
    published.add("LogWindowFonts", &W::LogWindowFonts, &W::Setfont);
    published.add("FileMenu", &W::FileMenu, &W::SetMenuFile);
    published.add("OpenFileOnExecute", &W::OpenFileOnExecute, &W::SetOpenFileOnExecute);
    published.add("WindowPosition", &W::WindowPosition, &W::SetWindowPosition);
    published.add("WindowHeight", &W::WindowHeight, &W::SetWindowHeight);
    published.add("WindowWidth", &W::WindowWidth, &W::SetWindowWidth);
    published.add("BorderIcons", &W::BorderIcons, &W::SetBordericons);
    published.add("Readonly", &W::Readonly, &W::SetReadonly);
    published.add("LogWindowIcon", &W::LogWindowIcon, &W::SetIco);
    published.add("Windowstate", &W::Windowstate, &W::SetWindowstate);
}

TKELLogWindow::TKELLogWindow(TComponent* AOwner)
    : TKELCustomDialog(AOwner), FLogWindowFonts(std::make_unique<TFont>()), FLogWindowIcon(std::make_unique<TIcon>()) {}

TKELLogWindow::~TKELLogWindow() = default;

void TKELLogWindow::Log(const std::string& text) {
    if (!FForm) return;
    TRichEdit* editor = FForm->RichEdit1;
    editor->Lines()->Add(text);
    // The caret to the end, which brings the new line into view.
    editor->Perform(EM_SETSEL, WPARAM(0x7FFFFFFF), LPARAM(-1));
    // Repaints at once, so a line appears even while the program is too busy to handle messages.
    editor->Refresh();
}

void TKELLogWindow::Clear() {
    if (FForm) FForm->RichEdit1->Clear();
}

void TKELLogWindow::DressForm(TKELLogWindowForm& form) const {
    // A plain starting state, so that PlaceForm sets width and height on a normal window; the
    // chosen state and position replace these two later.
    form.SetWindowState(wsNormal);
    form.SetPosition(poDesigned);
    form.SetFormStyle(fsStayOnTop);
    form.Refresh();
    form.SetDocumentName(FLogWindowCaption);
    form.RichEdit1->Font()->Assign(FLogWindowFonts.get());
    form.RichEdit1->SetColor(FLogWindowColor);
    for (TMenuItem* item : {form.File1, form.New1, form.Save1, form.Print1, form.Exit1}) item->SetVisible(FFileMenu);
    // Hidden whatever FFileMenu says: this window offers no opening or editing from the menu, and
    // PlaceForm clears the open handler to match.
    for (TMenuItem* item : {form.Edit1, form.Open1, form.N1, form.N2}) item->SetVisible(false);
    form.RichEdit1->SetReadOnly(FReadonly);
    form.New1->SetCaption("&Clear");
}

void TKELLogWindow::PlaceForm(TKELLogWindowForm& form) const {
    // Read after OnExecute, so a handler may still change the events, size, icon, state and
    // position for this run. Caption, font, colour and menu were already taken by DressForm.
    form.ExitHandler = OnExit;
    form.SetWidth(FWindowWidth);
    form.SetHeight(FWindowHeight);
    form.SaveHandler = OnSaveFile;
    form.OpenHandler = nullptr;
    form.Icon()->Assign(FLogWindowIcon.get());
    form.SetBorderIcons(FBorderIcons);
    form.SetWindowState(FWindowstate);
    form.SetPosition(FWindowPosition);
}

bool TKELLogWindow::Execute() {
    inherited::Execute();
    auto form = std::make_unique<TKELLogWindowForm>(Application);
    // Declared after the form and so destroyed before it: the slot is done with FForm while the
    // form still exists.
    const TKELFormSlot<TKELTextViewForm> shown(FForm, form.get());
    DressForm(*form);
    if (OnExecute) OnExecute(this);
    PlaceForm(*form);
    // Loaded before ShowModal blocks, so the text is there when the window appears.
    if (FOpenFileOnExecute) KELOpenFileOnExecute(*form, FOpenFilename);
    form->ShowModal();
    // True however the window was closed.
    return true;
}

}  // namespace tamarin
