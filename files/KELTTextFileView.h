#pragma once
// TKELTextFileView opens a modal plain-text editor, TKELTextViewForm, with a
// "&File" menu (New, Open.., Save..., Print..., Exit) and an "&Options" menu
// (Word Wrap, Fonts..., Background...); each item shows as its menu flag
// says, also while the viewer is open. Print... prints every line of the
// editor in its font on the application's printer (host/system/Printers.h)
// once the print dialog is confirmed. The log window (dialogs/KELTLogWindow)
// uses the same form.
//
// The caption of the form names the current file and is shown in upper
// case after Open and Save; the form keeps the name as it was given or
// chosen (FileName), and Save proposes that while the caption still shows
// it, so a file is never saved under a name that differs from its own only
// in case.
#include <functional>
#include <memory>
#include <string>

#include "foundation/KELClasses.h"
#include "host/dialogs/ColorDialog.h"
#include "host/dialogs/FileDialogs.h"
#include "host/dialogs/FontDialog.h"
#include "host/dialogs/PrintDialogs.h"
#include "host/gdi/Icon.h"
#include "host/stdctrls/Memo.h"
#include "host/vcl/Forms.h"
#include "host/vcl/Menus.h"

namespace tamarin {

class TKELTextViewForm : public TForm {
    TAMARIN_CLASS(TKELTextViewForm, TForm)
public:
    explicit TKELTextViewForm(TComponent* AOwner);
    ~TKELTextViewForm() override;

    TRichEdit* RichEdit1;
    TMainMenu* MainMenu1;
    TMenuItem* File1;
    TMenuItem* Edit1;
    TMenuItem* New1;
    TMenuItem* Open1;
    TMenuItem* Save1;
    TMenuItem* N1;
    TMenuItem* Print1;
    TMenuItem* N2;
    TMenuItem* Exit1;
    TMenuItem* WordWrap1;
    TPrintDialog* PrintDialog1;
    TOpenDialog* OpenDialog1;
    TSaveDialog* SaveDialog1;
    TMenuItem* Font1;
    TMenuItem* N3;
    TFontDialog* FontDialog1;
    TMenuItem* Background1;
    TColorDialog* ColorDialog1;

    // Called with the form as Sender.
    TNotifyEvent ExitHandler;
    TNotifyEvent OpenHandler;
    TNotifyEvent SaveHandler;

    TIcon* Icon() const { return FIcon.get(); }
    // The caption and the file name it stands for, as given.
    void SetDocumentName(const std::string& name);
    // The file last opened or saved as it was chosen, or the caption as it
    // was given; empty after New.
    const std::string& FileName() const { return FFileName; }

    void New1Click(TObject* Sender);
    void Open1Click(TObject* Sender);
    void Save1Click(TObject* Sender);
    void Print1Click(TObject* Sender);
    void Exit1Click(TObject* Sender);
    void WordWrap1Click(TObject* Sender);
    void Font1Click(TObject* Sender);
    void Background1Click(TObject* Sender);

    // Loads a file into the editor (the lines before are replaced).
    void LoadFile(const std::string& fileName);

private:
    std::unique_ptr<TIcon> FIcon;
    std::string FFileName;
};

// Execute's step that loads OpenFilename: the messages for an empty name
// and a missing file, else the file into the form's editor.
void KELOpenFileOnExecute(TKELTextViewForm& form, const std::string& fileName);
class TKELTextFileView : public TKELExecComponent {
    TAMARIN_CLASS(TKELTextFileView, TKELExecComponent)
public:
    explicit TKELTextFileView(TComponent* AOwner);
    ~TKELTextFileView() override;

    // Shows the viewer modally; True.
    bool Execute() override;
    // The steps of Execute that dress a viewer form before OnExecute runs
    // (caption, editor, merged menu, menu items) and after it (handlers,
    // size, border icons, state, position); the gallery shows one so.
    void DressForm(TKELTextViewForm& form);
    void PlaceForm(TKELTextViewForm& form) const;

    const std::string& EditorCaption() const { return FEditorCaption; }
    void SetEditorCaption(const std::string& Value) { FEditorCaption = Value; }
    const std::string& OpenFilename() const { return FOpenFilename; }
    void SetOpenFilename(const std::string& Value) { FOpenFilename = Value; }
    TColor EditColor() const { return FEditColor; }
    void SetEditColor(TColor Value) { FEditColor = Value; }
    TFont* EditFonts() const { return FEditFonts.get(); }
    void Setfont(TFont* Value) { FEditFonts->Assign(Value); }

    // The menu flags: each stores its value and shows or hides its item(s)
    // of the open viewer at once.
    enum TMenuFlag {
        mfFile, mfOptions, mfNew, mfOpen, mfSave, mfPrint, mfExit, mfWordWrap, mfFont, mfBackground, mfDividers,
        mfCount
    };
    bool MenuFlag(TMenuFlag flag) const { return FMenuFlags[flag]; }
    void SetMenuFlag(TMenuFlag flag, bool Value);
    // The same, one published property per flag (MenuFile ... MenuDividers).
    template <TMenuFlag F>
    bool Flag() const { return FMenuFlags[F]; }
    template <TMenuFlag F>
    void SetFlag(bool Value) { SetMenuFlag(F, Value); }

    bool OpenFileOnExecute() const { return FOpenFileOnExecute; }
    void SetOpenFileOnExecute(bool Value) { FOpenFileOnExecute = Value; }
    TPosition WindowPosition() const { return FWindowPosition; }
    void SetWindowPosition(TPosition Value) { FWindowPosition = Value; }
    int WindowHeight() const { return FWindowHeight; }
    void SetWindowHeight(int Value) { FWindowHeight = Value; }
    int WindowWidth() const { return FWindowWidth; }
    void SetWindowWidth(int Value) { FWindowWidth = Value; }
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBordericons(TBorderIcons Value) { FBorderIcons = Value; }
    // The menu merged into the viewer's; an empty one of the component's
    // own until another is given. SetMenu only replaces the reference.
    TMainMenu* Menus() const { return FMenus; }
    void SetMenu(TMainMenu* Value);
    bool IsMenusStored() const { return FMenus != FOwnMenu.get(); }
    TWindowState Windowstate() const { return FWindowstate; }
    void SetWindowstate(TWindowState Value) { FWindowstate = Value; }
    TIcon* Icon() const { return FIcon.get(); }
    void SetIcon(TIcon* Value) { FIcon->Assign(Value); }
    bool Readonly() const { return FReadonly; }
    void SetReadonly(bool Value) { FReadonly = Value; }

    // The viewer while Execute shows it, else nullptr.
    TKELTextViewForm* ViewForm() const { return FForm; }

    TNotifyEvent OnOpenFile;
    TNotifyEvent OnSaveFile;
    TNotifyEvent OnExit;
    TNotifyEvent OnExecute;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void ApplyMenuFlag(TKELTextViewForm& form, TMenuFlag flag) const;

    std::string FEditorCaption;
    std::string FOpenFilename;
    TColor FEditColor = TColor(0xFFFFFF);
    std::unique_ptr<TFont> FEditFonts;
    bool FMenuFlags[mfCount];
    bool FOpenFileOnExecute = false;
    TPosition FWindowPosition = poDesigned;
    int FWindowHeight = 300;
    int FWindowWidth = 300;
    TBorderIcons FBorderIcons;
    std::unique_ptr<TMainMenu> FOwnMenu;
    TMainMenu* FMenus;
    TWindowState FWindowstate = wsNormal;
    std::unique_ptr<TIcon> FIcon;
    bool FReadonly = false;
    TKELTextViewForm* FForm = nullptr;
};

}  // namespace tamarin
