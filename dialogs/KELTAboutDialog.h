#pragma once
// TKELAboutDialog: an application's "About" box with its picture and title,
// a version line, and a list that switches between two sets of lines (the
// about lines and the system lines) by its second button, which always
// names the set it will show next.
//
// TKELAboutInfoForm is built per run (owner: the application), shown
// modally and freed; AboutInfoForm() is it while it shows.
#include <memory>
#include <string>

#include "foundation/KELClasses.h"
#include "host/core/Strings.h"
#include "host/stdctrls/Buttons.h"
#include "host/stdctrls/ExtImage.h"
#include "host/stdctrls/ExtPanel.h"
#include "host/stdctrls/ListBox.h"
#include "host/stdctrls/StdLabel.h"
#include "host/vcl/Forms.h"

namespace tamarin {

class TKELAboutInfoForm : public TForm {
    TAMARIN_CLASS(TKELAboutInfoForm, TForm)
public:
    static constexpr const char* SystemCaption = "System Information";
    static constexpr const char* AboutCaption = "About Information";

    explicit TKELAboutInfoForm(TComponent* AOwner);

    // The two sets of lines (not owned); the list shows the first when the
    // form shows.
    void SetLines(const TStrings* actual, const TStrings* system);

    TPanel* Panel1;  // the lowered face filling the form
    TPanel* Panel2;  // around the picture
    TImage* Image1;
    TPanel* Panel3;  // around the title and version
    TLabel* Label1;
    TLabel* Label2;
    TPanel* Panel4;  // around the list
    TListBox* ListBox1;
    TPanel* Panel5;  // around the buttons
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;

    void BitBtn2Click(TObject* Sender);

private:
    void Shown();
    void ShowLines(const TStrings* lines);
    const TStrings* FActual = nullptr;
    const TStrings* FSystem = nullptr;
};

class TKELAboutDialog : public TKELCustomDialog {
    TAMARIN_CLASS(TKELAboutDialog, TKELCustomDialog)
public:
    explicit TKELAboutDialog(TComponent* AOwner);
    ~TKELAboutDialog() override;

    // Shows the box modally; True.
    bool Execute() override;
    // Gives form the font, lines and version line Execute shows.
    void Dress(TKELAboutInfoForm& form) const;

    TStrings* ActualInformation() const { return FActualInformation.get(); }
    void SetActualInformation(TStrings* Value) { FActualInformation->Assign(Value); }
    TStrings* SystemInformation() const { return FSystemInformation.get(); }
    void SetSystemInformation(TStrings* Value) { FSystemInformation->Assign(Value); }
    const std::string& VersionDescription() const { return FVersionDescription; }
    void SetVersionDescription(const std::string& Value) { FVersionDescription = Value; }
    TFont* Fonts() const { return FFonts.get(); }
    void SetFonts(TFont* Value) { FFonts->Assign(Value); }

    TKELAboutInfoForm* AboutInfoForm() const { return FAboutInfoForm; }

private:
    std::unique_ptr<TStringList> FActualInformation;
    std::unique_ptr<TStringList> FSystemInformation;
    std::string FVersionDescription = "Version 1.0";
    std::unique_ptr<TFont> FFonts;
    TKELAboutInfoForm* FAboutInfoForm = nullptr;
};

// The picture the library shows for an application, 32 x 32.
void KELDrawApplicationPicture(TBitmap* bmp);

}  // namespace tamarin
