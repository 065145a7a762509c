/*
 * Builds small modal forms out of labels, buttons and an edit, runs them and hands back the
 * answer. A message goes through CreateMessageDialog, which has LayOutMessageDialog measure the
 * text, place the controls and report the client size, then sizes and centres the form;
 * MessageDlgPos and ShowMessagePos move it if asked, show it modally and free it. Input queries
 * take a separate path through RunInputQuery, which does its own layout. Both paths derive their
 * spacing from the form's font by way of TDialogMetrics, so the dialogs scale with it. The order
 * measure, size, centre, show matters, because each step uses the result of the one before.
 */
#include "host/dialogs/MessageDialogs.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "host/gdi/Arithmetic.h"
#include "host/gdi/DeviceContext.h"
#include "host/gdi/TextLayout.h"
#include "host/system/Sound.h"
#include "host/vcl/Application.h"
#include "host/vcl/Clipbrd.h"
#include "host/vcl/ControlText.h"
#include "host/vcl/Screen.h"
#include "host/stdctrls/StdButtons.h"
#include "host/stdctrls/StdEdit.h"
#include "host/stdctrls/StdLabel.h"

namespace tamarin {

namespace {

constexpr WORD kHelpContext = 0x0001;  // HELP_CONTEXT of the help command

// The average character width and the line height of font: the dialog
// units every measure of these dialogs is given in (x in quarters of the
// average width, y in eighths of the line height).
TPoint DialogUnits(TFont* font) {
    // The sample has 52 letters, so dividing by 26 gives twice the average width, and adding 1
    // before halving rounds to the nearest pixel. A width of 338 gives 13, then (13 + 1) / 2 = 7
    // for an average of 6.5.
    const TSize size = MeasureText(font, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {(size.cx / 26 + 1) / 2, size.cy};
}

// Converts dialog units to pixels for one font. With an average width of 8 and a line height of
// 16, X(50) is 50 * 8 / 4 = 100 and Y(14) is 14 * 16 / 8 = 28. The units are measured once, in the
// constructor, so a later change of the font is not followed.
struct TDialogMetrics {
    explicit TDialogMetrics(TFont* font) : Units(DialogUnits(font)) {}
    int X(int units) const { return MulDiv(units, Units.x, 4); }
    int Y(int units) const { return MulDiv(units, Units.y, 8); }
    TPoint Units;
};

// Text laid out as DrawText lays it out in font (DT_CALCRECT): rect keeps
// its left and top and gets the extent.
void MeasureTextRect(TFont* font, const std::string& text, TRect& rect, unsigned format) {
    // A memory DC is enough here, since DT_CALCRECT only computes the rectangle and draws nothing.
    HDC dc = CreateCompatibleDC(nullptr);
    {
        TCanvas canvas;
        canvas.SetHandle(dc);
        canvas.SetFont(font);
        canvas.TextRect(rect, text, format | DT_CALCRECT);
        // The canvas lets go of the DC before its scope ends, so that it no longer refers to the
        // handle when DeleteDC destroys it.
        canvas.SetHandle(nullptr);
    }
    DeleteDC(dc);
}

// The caption without its accelerator marks ("&&" stays one '&').
std::string WithoutAccelerators(const std::string& caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Skips the mark and lets the next line copy whatever follows it, which is how "&&" yields
        // one '&' and "Yes to &All" yields "Yes to All". A lone '&' at the end has nothing after
        // it, so the loop stops there and drops it.
        if (caption[i] == '&' && ++i == caption.size()) break;
        out += caption[i];
    }
    return out;
}

// Falls back from the application's title to the program name kept by the C library, then to a
// fixed word, so the result is not empty.
std::string ApplicationTitle() {
    const std::string& title = Application->Title();
    if (!title.empty()) return title;
    const char* name = program_invocation_short_name;
    return name && *name ? name : "tamarin";
}

struct TButtonKind {
    TMsgDlgBtn Button;
    const char* Name;
    const char* Caption;
    TModalResult Result;
};

// The order of the rows is the order of the buttons from left to right, since the layout walks
// this table and not the caller's set. Help carries mrNone, so pressing it sets no modal result
// and the dialog stays open.
constexpr TButtonKind kButtonKinds[] = {
    {mbYes, "Yes", "&Yes", mrYes},
    {mbNo, "No", "&No", mrNo},
    {mbOK, "OK", "OK", mrOk},
    {mbCancel, "Cancel", "Cancel", mrCancel},
    {mbAbort, "Abort", "&Abort", mrAbort},
    {mbRetry, "Retry", "&Retry", mrRetry},
    {mbIgnore, "Ignore", "&Ignore", mrIgnore},
    {mbAll, "All", "&All", mrAll},
    {mbNoToAll, "NoToAll", "N&o to All", mrNoToAll},
    {mbYesToAll, "YesToAll", "Yes to &All", mrYesToAll},
    {mbHelp, "Help", "&Help", mrNone},
};

std::uint32_t BeepOf(TMsgDlgType type) {
    switch (type) {
        case mtWarning: return MB_ICONEXCLAMATION;
        case mtError: return MB_ICONHAND;
        case mtInformation: return MB_ICONASTERISK;
        case mtConfirmation: return MB_ICONQUESTION;
        case mtCustom: break;
    }
    return MB_OK;
}

// Enter answers OK, else Yes, else Retry; Escape answers Cancel, else No,
// else OK (so a dialog with OK alone also closes with Escape).
TMsgDlgBtn DefaultButtonOf(TMsgDlgButtons buttons) {
    // The first match in this order wins, however the set was written: mbYesNoCancel has no OK, so
    // Yes is chosen.
    for (TMsgDlgBtn b : {mbOK, mbYes, mbRetry})
        if (buttons.Contains(b)) return b;
    return mbHelp;  // none: Help never is the default
}

TMsgDlgBtn CancelButtonOf(TMsgDlgButtons buttons) {
    // The same kind of search with its own priority: mbOKCancel gives Cancel, while a set of Yes
    // and No gives No.
    for (TMsgDlgBtn b : {mbCancel, mbNo, mbOK})
        if (buttons.Contains(b)) return b;
    return mbHelp;
}

// Uses the form's current outer size, so call it only after the client size has been set.
void CentreOnScreen(TForm* form) {
    form->SetBounds((Screen->Width() - form->Width()) / 2, (Screen->Height() - form->Height()) / 2, form->Width(),
                    form->Height());
}

}  // namespace

// ---- the icons ---------------------------------------------------------------

void DrawMessageIcon(TCanvas* c, int left, int top, TMsgDlgType type) {
    // The shapes below are given in the icon's own 32x32 coordinates; at and bar shift them by
    // left and top. Bars are filled with the brush alone, their right and bottom edges excluded,
    // so bar(14, 10, 18, 22) covers 4 by 12 pixels. The canvas's pen and brush are changed and not
    // restored.
    auto at = [&](int x, int y) { return TPoint{left + x, top + y}; };
    auto bar = [&](int x1, int y1, int x2, int y2) { c->FillRect({left + x1, top + y1, left + x2, top + y2}); };
    c->Pen()->SetStyle(psSolid);
    c->Pen()->SetWidth(1);
    c->Brush()->SetStyle(bsSolid);
    switch (type) {
        case mtWarning:
            c->Pen()->SetColor(clBlack);
            c->Brush()->SetColor(clYellow);
            c->Polygon({at(15, 1), at(16, 1), at(31, 29), at(30, 30), at(1, 30), at(0, 29)});
            c->Brush()->SetColor(clBlack);
            bar(14, 10, 18, 22);
            bar(14, 24, 18, 28);
            break;
        case mtError:
            c->Pen()->SetColor(clMaroon);
            c->Brush()->SetColor(clRed);
            c->Ellipse(left + 1, top + 1, left + 31, top + 31);
            c->Pen()->SetColor(clWhite);
            // The cross needs a thicker pen than the outlines; the width goes back to 1 after the
            // strokes.
            c->Pen()->SetWidth(3);
            c->MoveTo(left + 10, top + 10);
            c->LineTo(left + 22, top + 22);
            c->MoveTo(left + 21, top + 10);
            c->LineTo(left + 9, top + 22);
            c->Pen()->SetWidth(1);
            break;
        case mtInformation:
            c->Pen()->SetColor(clNavy);
            c->Brush()->SetColor(clBlue);
            c->Ellipse(left + 1, top + 1, left + 31, top + 31);
            c->Brush()->SetColor(clWhite);
            bar(14, 7, 18, 11);
            bar(14, 13, 18, 25);
            bar(12, 13, 14, 15);
            bar(12, 23, 20, 25);
            break;
        case mtConfirmation: {
            c->Pen()->SetColor(clNavy);
            c->Brush()->SetColor(clWhite);
            c->Ellipse(left + 1, top + 1, left + 31, top + 27);
            c->Polygon({at(8, 23), at(13, 25), at(6, 31)});  // the balloon's tail
            // The question mark, built of bars so that it never depends on a font.
            c->Brush()->SetColor(clBlue);
            // Top, left end, right side, two steps of the curve down to the stem, and the dot. The
            // stem ends before row 19 and the dot starts at row 20, which leaves one row between
            // them.
            bar(12, 6, 20, 9);
            bar(10, 8, 13, 12);
            bar(19, 8, 22, 14);
            bar(16, 13, 20, 16);
            bar(14, 15, 18, 19);
            bar(14, 20, 18, 23);
            break;
        }
        case mtCustom: break;
    }
}

TMessageIcon::TMessageIcon(TComponent* AOwner) : TGraphicControl(AOwner) { SetBounds(0, 0, 32, 32); }

void TMessageIcon::SetIconType(TMsgDlgType value) {
    // Setting the same type again returns early and so causes no repaint.
    if (value == FIconType) return;
    FIconType = value;
    Invalidate();
}

void TMessageIcon::Paint() { DrawMessageIcon(Canvas(), 0, 0, FIconType); }

// ---- the message form ----------------------------------------------------------

TMessageForm::TMessageForm(TComponent* AOwner) : TForm(AOwner) {
    SetBorderStyle(bsDialog);
    // Lets the form's KeyDown see keys before the focused button does; without it Ctrl+C would not
    // reach the form while a button has the focus.
    SetKeyPreview(true);
}

void TMessageForm::DoShow() {
    // Depends on FDialogType, which CreateMessageDialog sets before the form can be shown.
    MessageBeep(BeepOf(FDialogType));
    TForm::DoShow();
}

void TMessageForm::KeyDown(WORD& Key, TShiftState Shift) {
    // The shift state must be Ctrl alone, so Ctrl+Shift+C goes on to the inherited handler.
    // Zeroing Key marks the stroke as handled.
    if (Shift == TShiftState{ssCtrl} && (Key == 'C' || Key == VK_INSERT)) {
        Clipboard()->SetAsText(DialogText());
        Key = 0;
        return;
    }
    TForm::KeyDown(Key, Shift);
}

// Reads the text back from the controls rather than from stored copies. Label and buttons are
// collected separately, so their relative order among the controls does not matter; the icon
// matches neither test and is skipped. For Yes and No the button line reads "Yes   No   ".
std::string TMessageForm::DialogText() const {
    const std::string rule = "---------------------------\n";
    std::string message, buttons;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (auto* label = dynamic_cast<TLabel*>(c)) message = label->Caption();
        else if (dynamic_cast<TButton*>(c)) buttons += WithoutAccelerators(c->Caption()) + "   ";
    }
    return rule + Caption() + "\n" + rule + message + "\n" + rule + buttons + "\n" + rule;
}

std::string MessageDialogCaption(TMsgDlgType type) {
    switch (type) {
        case mtWarning: return "Warning";
        case mtError: return "Error";
        case mtInformation: return "Information";
        case mtConfirmation: return "Confirm";
        case mtCustom: break;
    }
    return ApplicationTitle();
}

TSize LayOutMessageDialog(TWinControl* parent, const std::string& Msg, TMsgDlgType DlgType,
                          TMsgDlgButtons Buttons) {
    TFont* font = parent->Font();
    const TDialogMetrics du(font);
    const int hMargin = du.X(8), vMargin = du.Y(8), hSpacing = du.X(10), vSpacing = du.Y(10);
    const int buttonSpacing = du.X(4), buttonHeight = du.Y(14);

    // Only the width is a limit going in; the measurement replaces it with the extent of the text.
    // DT_NOPREFIX must agree with SetShowAccelChar(false) on the label below: both treat '&' as an
    // ordinary character, so the measured and the drawn text match.
    TRect text{0, 0, Screen->Width() / 2, 0};
    MeasureTextRect(font, Msg, text, DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX);

    int buttonWidth = du.X(50);
    int buttonCount = 0;
    for (const TButtonKind& kind : kButtonKinds) {
        if (!Buttons.Contains(kind.Button)) continue;
        ++buttonCount;
        // All buttons share the width of the widest caption plus padding, and are at least 50
        // units wide. The marks are stripped first because they take no room on the button.
        buttonWidth = std::max(buttonWidth, MeasureText(font, WithoutAccelerators(kind.Caption)).cx + du.X(8));
    }
    const bool hasIcon = DlgType != mtCustom;
    const int iconTextWidth = text.Right + (hasIcon ? 32 + hSpacing : 0);
    const int iconTextHeight = std::max(hasIcon ? 32 : 0, int(text.Bottom));
    // One gap fewer than there are buttons: three of 100 pixels with gaps of 8 need 300 + 16 =
    // 316. The max keeps an empty set at 0 instead of a negative width.
    const int groupWidth = buttonCount * buttonWidth + std::max(0, buttonCount - 1) * buttonSpacing;
    // The wider of the message row and the button row decides the width. With 8x16 font units, an
    // icon and one line of text, the height is 32 + 20 + 28 + 2 * 16 = 112.
    const TSize client{std::max(iconTextWidth, groupWidth) + 2 * hMargin,
                       iconTextHeight + vSpacing + buttonHeight + 2 * vMargin};

    if (hasIcon) {
        auto* icon = new TMessageIcon(parent);
        icon->SetName("Image");
        icon->SetIconType(DlgType);
        icon->SetBounds(hMargin, vMargin, 32, 32);
        icon->SetParent(parent);
    }
    auto* message = new TLabel(parent);
    message->SetName("Message");
    message->SetShowAccelChar(false);
    message->SetWordWrap(true);
    message->SetAutoSize(false);
    message->SetCaption(Msg);
    // The difference is the room taken by the icon and its gap, or 0 without an icon, so the text
    // then starts right at the margin.
    message->SetBounds(iconTextWidth - text.Right + hMargin, vMargin, text.Right, text.Bottom);
    message->SetParent(parent);

    const TMsgDlgBtn defaultButton = DefaultButtonOf(Buttons), cancelButton = CancelButtonOf(Buttons);
    int x = (client.cx - groupWidth) / 2;
    const int y = iconTextHeight + vMargin + vSpacing;
    for (const TButtonKind& kind : kButtonKinds) {
        if (!Buttons.Contains(kind.Button)) continue;
        auto* button = new TButton(parent);
        button->SetName(kind.Name);
        button->SetCaption(kind.Caption);
        button->SetModalResult(kind.Result);
        if (kind.Button == defaultButton) button->SetDefault(true);
        if (kind.Button == cancelButton) button->SetCancel(true);
        if (kind.Button == mbHelp)
            button->OnClick = [button](TObject*) {
                auto* form = dynamic_cast<TMessageForm*>(GetParentForm(button));
                Application->HelpCommand(kHelpContext, form ? form->HelpContext() : 0);
            };
        button->SetBounds(x, y, buttonWidth, buttonHeight);
        button->SetParent(parent);
        if (kind.Button == defaultButton)
            if (auto* form = dynamic_cast<TCustomForm*>(parent)) form->SetActiveControl(button);
        x += buttonWidth + buttonSpacing;
    }
    return client;
}

TForm* CreateMessageDialog(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons) {
    // The unique_ptr frees the half-built form if the layout throws; release then passes it to the
    // caller, who must delete it.
    auto form = std::make_unique<TMessageForm>(Application);
    form->FDialogType = DlgType;
    form->SetCaption(MessageDialogCaption(DlgType));
    const TSize client = LayOutMessageDialog(form.get(), Msg, DlgType, Buttons);
    form->SetClientWidthValue(client.cx);
    form->SetClientHeightValue(client.cy);
    CentreOnScreen(form.get());
    return form.release();
}

int MessageDlgPos(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx, int X, int Y) {
    std::unique_ptr<TForm> form(CreateMessageDialog(Msg, DlgType, Buttons));
    // The cast holds because CreateMessageDialog always builds a TMessageForm behind its TForm
    // pointer.
    static_cast<TMessageForm*>(form.get())->SetHelpContext(HelpCtx);
    // Each axis is decided by itself, and any negative value keeps the centred one: X = 100 with Y
    // = -1 moves the form to left 100 and leaves its top alone.
    form->SetBounds(X >= 0 ? X : form->Left(), Y >= 0 ? Y : form->Top(), form->Width(), form->Height());
    return form->ShowModal();
}

int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx) {
    return MessageDlgPos(Msg, DlgType, Buttons, HelpCtx, -1, -1);
}

void ShowMessagePos(const std::string& Msg, int X, int Y) {
    // mtCustom gives a dialog without an icon, captioned with the application's title.
    std::unique_ptr<TForm> form(CreateMessageDialog(Msg, mtCustom, {mbOK}));
    form->SetBounds(X >= 0 ? X : form->Left(), Y >= 0 ? Y : form->Top(), form->Width(), form->Height());
    form->ShowModal();
}

void ShowMessage(const std::string& Msg) { ShowMessagePos(Msg, -1, -1); }

// ---- input queries ---------------------------------------------------------------

namespace {

bool RunInputQuery(const std::string& caption, const std::string& prompt, std::string& value, char32_t passwordChar) {
    auto form = std::make_unique<TForm>(Application);
    form->SetBorderStyle(bsDialog);
    form->SetCaption(caption);
    const TDialogMetrics du(form->Font());
    const int margin = du.X(8);

    auto* label = new TLabel(form.get());
    label->SetName("Prompt");
    label->SetCaption(prompt);
    label->SetLeft(margin);
    label->SetTop(du.Y(8));
    label->SetParent(form.get());
    // A long prompt widens the dialog, up to the width of the screen.
    const int promptWidth = MeasureText(form->Font(), WithoutAccelerators(prompt)).cx;
    const int clientWidth =
        std::clamp(promptWidth + 2 * margin, du.X(180), std::max(du.X(180), Screen->Width() - 2 * margin));
    form->SetClientWidthValue(clientWidth);

    // No length limit: a longer value must come back whole on OK.
    auto* edit = new TEdit(form.get());
    edit->SetName("Value");
    edit->SetBounds(margin, du.Y(19), clientWidth - 2 * margin, edit->Height());
    edit->SetParent(form.get());
    edit->SetPasswordChar(passwordChar);
    edit->SetText(value);
    // An accelerator in the prompt moves the focus to the edit, as a label cannot take it itself.
    label->SetFocusControl(edit);

    const int buttonWidth = du.X(50), buttonHeight = du.Y(14), gap = du.X(4);
    const int top = edit->Top() + edit->Height() + du.Y(15);
    // Centres the two buttons and their gap as one group: in a client width of 360 with buttons of
    // 100 and a gap of 8, x starts at (360 - 200 - 8) / 2 = 76 and the second button stands at
    // 184.
    int x = (clientWidth - 2 * buttonWidth - gap) / 2;
    for (TModalResult result : {mrOk, mrCancel}) {
        auto* button = new TButton(form.get());
        button->SetName(result == mrOk ? "OK" : "Cancel");
        button->SetCaption(result == mrOk ? "OK" : "Cancel");
        button->SetModalResult(result);
        button->SetDefault(result == mrOk);
        button->SetCancel(result == mrCancel);
        button->SetBounds(x, top, buttonWidth, buttonHeight);
        button->SetParent(form.get());
        x += buttonWidth + gap;
    }
    form->SetClientHeightValue(top + buttonHeight + du.Y(13));
    CentreOnScreen(form.get());
    form->SetActiveControl(edit);
    // With the old value selected, the first character typed replaces it.
    edit->SelectAll();
    // Leaves before value is touched, which InputBox relies on. On OK the text is read while the
    // form still exists; the unique_ptr frees it on return.
    if (form->ShowModal() != mrOk) return false;
    value = edit->Text();
    return true;
}

}  // namespace

bool InputQuery(const std::string& ACaption, const std::string& APrompt, std::string& Value) {
    return RunInputQuery(ACaption, APrompt, Value, 0);
}

bool InputQuery(const std::string& ACaption, const std::string& APrompt, std::string& Value, char32_t PasswordChar) {
    return RunInputQuery(ACaption, APrompt, Value, PasswordChar);
}

std::string InputBox(const std::string& ACaption, const std::string& APrompt, const std::string& ADefault) {
    std::string value = ADefault;
    // The result can be ignored, since a cancelled query leaves value holding ADefault.
    InputQuery(ACaption, APrompt, value);
    return value;
}

TAMARIN_REGISTER_CLASS(TMessageIcon) {
    published.promote("Align");
    // The default stated here equals the initial value of FIconType; change the two together.
    published.add("IconType", &TMessageIcon::IconType, &TMessageIcon::SetIconType).Default(mtInformation);
    published.promote({"ParentShowHint", "ShowHint", "Visible", "OnClick", "OnDblClick"});
}
TAMARIN_REGISTER_CLASS(TMessageForm) {}

}  // namespace tamarin
