#pragma once
// The message dialogs of the palette: TKELMsgBox (a message box that tells
// the pressed button through Return and one event per button), TKELMsgDlg
// (a one-line text query) and TKELMsgSelect (a text query whose answer is
// typed or picked from a drop-down list, on a form built in code). Each
// sounds its Sound first (TKELCustomDialog) and answers modally.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/KELClasses.h"
#include "host/dialogs/MessageDialogs.h"
#include "host/stdctrls/Buttons.h"
#include "host/stdctrls/ComboBox.h"
#include "host/stdctrls/StdLabel.h"

namespace tamarin {

class TKELMsgBox : public TKELCustomDialog {
    TAMARIN_CLASS(TKELMsgBox, TKELCustomDialog)
public:
    static constexpr const char* DesignMessage = "Place your message here";

    // Created in the designer (an owner in design mode), the box holds one
    // line of sample text.
    explicit TKELMsgBox(TComponent* AOwner);
    ~TKELMsgBox() override;

    // Shows the lines of Caption, each ended by a carriage return, at the
    // default place (YPosition -1) or with its top-left corner at
    // (XPosition, YPosition); stores the modal result in Return and fires the
    // event of that result. True.
    bool Execute() override;

    TStrings* Caption() const { return FMess.get(); }
    void SetMess(TStrings* Value);
    TMsgDlgButtons Buttons() const { return FButtons; }
    void SetButtons(TMsgDlgButtons Value) { FButtons = Value; }
    std::uint16_t Return() const { return FReturn; }
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int Value) { FHelpContext = Value; }
    TMsgDlgType MessageType() const { return FMessageType; }
    void SetMessageType(TMsgDlgType Value) { FMessageType = Value; }
    // The text the last Execute showed.
    const std::string& MessageText() const { return FMessageText; }
    int XPosition() const { return FXPos; }
    // -1 also sets YPosition to -1.
    void SetXPos(int Value);
    int YPosition() const { return FYPos; }
    // -1 also sets XPosition to -1.
    void SetYPos(int Value);

    TNotifyEvent OnYes;
    TNotifyEvent OnNo;
    TNotifyEvent OnOk;
    TNotifyEvent OnCancel;
    TNotifyEvent OnAll;
    TNotifyEvent OnRetry;
    TNotifyEvent OnIgnore;
    TNotifyEvent OnAbort;

private:
    std::unique_ptr<TStringList> FMess;
    TMsgDlgButtons FButtons{mbOK, mbCancel};
    std::uint16_t FReturn = 0;
    int FHelpContext = 0;
    TMsgDlgType FMessageType = mtInformation;
    std::string FMessageText;
    int FXPos = -1;
    int FYPos = -1;
};

class TKELMsgDlg : public TKELCustomDialog {
    TAMARIN_CLASS(TKELMsgDlg, TKELCustomDialog)
public:
    explicit TKELMsgDlg(TComponent* AOwner);

    // Asks with InputQuery (caption Header, prompt Question, value Return);
    // OK stores the text in Return and fires OnOk, else OnCancel fires and
    // Return stays. Whether OK was pressed.
    bool Execute() override;

    const std::string& Header() const { return FHeader; }
    void SetHeader(const std::string& Value) { FHeader = Value; }
    const std::string& Return() const { return FReturn; }
    void SetReturn(const std::string& Value) { FReturn = Value; }
    const std::string& Question() const { return FQuestion; }
    void SetQuestion(const std::string& Value) { FQuestion = Value; }

    TNotifyEvent OnOk;
    TNotifyEvent OnCancel;

private:
    std::string FHeader = "Heading";
    std::string FReturn = "Default Return";
    std::string FQuestion = "Question";
};

class TKELMsgSelect;

// The controls of the selection form, laid out by LayOutSelectParts.
struct TMsgSelectParts {
    TLabel* Label = nullptr;
    TComboBox* Combo = nullptr;
    TBitBtn* OkButton = nullptr;
    TBitBtn* CancelButton = nullptr;
};
inline constexpr int kMsgSelectFormWidth = 280, kMsgSelectFormHeight = 160;
inline constexpr int kMsgSelectButtonWidth = 77, kMsgSelectButtonHeight = 27;
// Puts the question, the combo box (holding the query's Return and Items,
// the matching item selected) and OK and Cancel on parent (owner: owner),
// laid out for parent's client width; returns the client height they need.
int LayOutSelectParts(TComponent* owner, TWinControl* parent, const TKELMsgSelect& query, TMsgSelectParts& parts);
// The selection form of query, owned by the application, not shown.
std::unique_ptr<TForm> CreateSelectForm(const TKELMsgSelect& query, TMsgSelectParts& parts);

class TKELMsgSelect : public TKELCustomDialog {
    TAMARIN_CLASS(TKELMsgSelect, TKELCustomDialog)
public:
    explicit TKELMsgSelect(TComponent* AOwner);
    ~TKELMsgSelect() override;

    // Shows the selection form; OK stores the combo box's text (typed or
    // picked) in Return and fires OnOk, else OnCancel fires and Return stays.
    // Whether OK was pressed.
    bool Execute() override;

    const std::string& Header() const { return FHeader; }
    void SetHeader(const std::string& Value) { FHeader = Value; }
    const std::string& Return() const { return FReturn; }
    void SetReturn(const std::string& Value) { FReturn = Value; }
    const std::string& Question() const { return FQuestion; }
    void SetQuestion(const std::string& Value) { FQuestion = Value; }
    TStrings* Items() const { return FItems.get(); }
    void SetItems(TStrings* Value);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value) { FSorted = Value; }

    TNotifyEvent OnOk;
    TNotifyEvent OnCancel;

private:
    std::string FHeader = "Heading";
    std::string FReturn;
    std::string FQuestion = "Question";
    bool FSorted = false;
    std::unique_ptr<TStringList> FItems;
};

}  // namespace tamarin
