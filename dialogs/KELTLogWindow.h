#pragma once
// TKELLogWindow opens a modal, always-on-top window with a plain-text
// editor in which the application collects log lines (Log) while the window
// is shown, typically from OnExecute or from timers and messages that run
// during the modal loop. Its "&File" menu shows Clear, Save..., Print... and
// Exit when FileMenu is set. The window, TKELLogWindowForm, is the text
// viewer's form (files/KELTTextFileView.h) with its menu cut down.
//
// Log appends at the cost of the new line, whatever the log holds already,
// and scrolls the new line into view.
#include <memory>
#include <string>

#include "files/KELTTextFileView.h"

namespace tamarin {

class TKELLogWindowForm : public TKELTextViewForm {
    TAMARIN_CLASS(TKELLogWindowForm, TKELTextViewForm)
public:
    explicit TKELLogWindowForm(TComponent* AOwner);
};

class TKELLogWindow : public TKELCustomDialog {
    TAMARIN_CLASS(TKELLogWindow, TKELCustomDialog)
public:
    explicit TKELLogWindow(TComponent* AOwner);
    ~TKELLogWindow() override;

    // Shows the window modally; True.
    bool Execute() override;
    // The steps of Execute that dress a window before OnExecute runs
    // (caption, editor, menu) and after it (handlers, size, icon, border
    // icons, state, position); the gallery shows one so.
    void DressForm(TKELLogWindowForm& form) const;
    void PlaceForm(TKELLogWindowForm& form) const;
    // While the window is shown: adds text as the editor's new last line and
    // repaints the editor at once. Otherwise nothing happens.
    void Log(const std::string& text);
    // While the window is shown: empties the editor. Otherwise nothing happens.
    void Clear();

    const std::string& LogWindowCaption() const { return FLogWindowCaption; }
    void SetLogWindowCaption(const std::string& Value) { FLogWindowCaption = Value; }
    const std::string& OpenFilename() const { return FOpenFilename; }
    void SetOpenFilename(const std::string& Value) { FOpenFilename = Value; }
    TColor LogWindowColor() const { return FLogWindowColor; }
    void SetLogWindowColor(TColor Value) { FLogWindowColor = Value; }
    TFont* LogWindowFonts() const { return FLogWindowFonts.get(); }
    void Setfont(TFont* Value) { FLogWindowFonts->Assign(Value); }
    bool FileMenu() const { return FFileMenu; }
    void SetMenuFile(bool Value) { FFileMenu = Value; }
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
    bool Readonly() const { return FReadonly; }
    void SetReadonly(bool Value) { FReadonly = Value; }
    TIcon* LogWindowIcon() const { return FLogWindowIcon.get(); }
    void SetIco(TIcon* Value) { FLogWindowIcon->Assign(Value); }
    TWindowState Windowstate() const { return FWindowstate; }
    void SetWindowstate(TWindowState Value) { FWindowstate = Value; }

    // The window while Execute shows it, else nullptr.
    TKELLogWindowForm* LogForm() const { return static_cast<TKELLogWindowForm*>(FForm); }

    TNotifyEvent OnSaveFile;
    TNotifyEvent OnExit;
    TNotifyEvent OnExecute;

private:
    std::string FLogWindowCaption;
    std::string FOpenFilename;
    TColor FLogWindowColor = TColor(0xFFFFFF);
    std::unique_ptr<TFont> FLogWindowFonts;
    bool FFileMenu = true;
    bool FOpenFileOnExecute = false;
    TPosition FWindowPosition = poDesigned;
    int FWindowHeight = 300;
    int FWindowWidth = 300;
    TBorderIcons FBorderIcons;
    bool FReadonly = false;
    std::unique_ptr<TIcon> FLogWindowIcon;
    TWindowState FWindowstate = wsNormal;
    TKELTextViewForm* FForm = nullptr;
};

}  // namespace tamarin
