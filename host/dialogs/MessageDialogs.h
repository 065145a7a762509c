#pragma once
// Message dialogs (MessageDlg, ShowMessage and the form behind them) and
// input queries (InputQuery, InputBox): small modal forms built in code,
// shown, answered and freed in one call.
#include <string>

#include "host/vcl/Forms.h"
#include "host/vcl/GraphicControl.h"

namespace tamarin {

TAMARIN_ENUM(TMsgDlgType, mtWarning, mtError, mtInformation, mtConfirmation, mtCustom)
TAMARIN_ENUM(TMsgDlgBtn, mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll,
             mbHelp)
TAMARIN_SET(TMsgDlgButtons, TMsgDlgBtn)

inline constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline constexpr TMsgDlgButtons mbYesAllNoAllCancel{mbYes, mbYesToAll, mbNo, mbNoToAll, mbCancel};
inline constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline constexpr TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};
inline constexpr TMsgDlgButtons mbAbortIgnore{mbAbort, mbIgnore};

// The 32x32 picture of a message type, drawn in code: a yellow triangle
// with '!', a red disc with a white cross, a blue disc with 'i', a white
// balloon with a blue '?'. mtCustom draws nothing.
void DrawMessageIcon(TCanvas* canvas, int left, int top, TMsgDlgType type);

// The icon of a message dialog as a control.
class TMessageIcon : public TGraphicControl {
    TAMARIN_CLASS(TMessageIcon, TGraphicControl)
public:
    explicit TMessageIcon(TComponent* AOwner);
    TMsgDlgType IconType() const { return FIconType; }
    void SetIconType(TMsgDlgType value);

protected:
    void Paint() override;

private:
    TMsgDlgType FIconType = mtInformation;
};

// The form CreateMessageDialog builds: the icon ("Image"), the message in a
// word-wrapped label ("Message") and one button per requested answer, named
// after it ("Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore", "All",
// "NoToAll", "YesToAll", "Help"). Showing it plays the message beep of its
// type. Ctrl+C copies the caption, the message and the button captions.
class TMessageForm : public TForm {
    TAMARIN_CLASS(TMessageForm, TForm)
public:
    explicit TMessageForm(TComponent* AOwner);
    TMsgDlgType DialogType() const { return FDialogType; }
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int value) { FHelpContext = value; }
    // The dialog's text as Ctrl+C puts it on the clipboard.
    std::string DialogText() const;

protected:
    void DoShow() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;

private:
    friend TForm* CreateMessageDialog(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons);
    TMsgDlgType FDialogType = mtCustom;
    int FHelpContext = 0;
};

// The caption of a message dialog of type: "Warning", "Error",
// "Information", "Confirm", or the application's title for mtCustom.
std::string MessageDialogCaption(TMsgDlgType type);

// Puts the controls of a message dialog on parent (and owned by it): the
// icon, the message wrapped to at most half the screen's width, and the
// buttons centred in a row below; the default button becomes the active
// control when parent is a form. Returns the client size they need.
TSize LayOutMessageDialog(TWinControl* parent, const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons);
// A message dialog, owned by the application, not shown, centred on the
// screen. The caller shows it with ShowModal and frees it.
TForm* CreateMessageDialog(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons);
// Shows a message dialog centred on the screen and returns the modal result
// of the button chosen (mrCancel when the window was closed). The form is
// freed before it returns.
int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx);
// As MessageDlg, with the dialog's top-left corner at the screen point
// (X, Y); an X or Y of -1 keeps the centred coordinate.
int MessageDlgPos(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx, int X, int Y);
// A message with an OK button, captioned with the application's title.
void ShowMessage(const std::string& Msg);
void ShowMessagePos(const std::string& Msg, int X, int Y);

// Asks for one line of text: the prompt, an edit holding Value (all
// selected), OK (default) and Cancel. OK stores the edit's text in Value
// and returns true; Cancel, Escape or closing returns false and leaves
// Value as it was.
bool InputQuery(const std::string& ACaption, const std::string& APrompt, std::string& Value);
// The same for secrets: the edit shows PasswordChar for every character and
// gives nothing to the clipboard.
bool InputQuery(const std::string& ACaption, const std::string& APrompt, std::string& Value, char32_t PasswordChar);
// InputQuery that returns the edited text, or ADefault when cancelled.
std::string InputBox(const std::string& ACaption, const std::string& APrompt, const std::string& ADefault);

}  // namespace tamarin
