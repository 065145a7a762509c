#pragma once
// The hint editor: a dialog that edits a hint's two parts apart, the text of
// the hint box and, after "|", the status-bar text; and TKELHintProperty,
// which edits the Hint of one or more components with it.
#include <string>
#include <vector>

#include "host/stdctrls/ExtPanel.h"
#include "host/stdctrls/Memo.h"
#include "host/stdctrls/StdButtons.h"
#include "host/stdctrls/StdEdit.h"
#include "host/stdctrls/StdLabel.h"
#include "host/vcl/Forms.h"

namespace tamarin {

class TKELHintEditForm : public TForm {
    TAMARIN_CLASS(TKELHintEditForm, TForm)
public:
    explicit TKELHintEditForm(TComponent* AOwner);

    TMemo* HINTBOX;      // at most 255 characters, no word wrap
    TEdit* Statusbar;    // one line of at most 100 characters
    TButton* OkButton;
    TButton* CancelButton;
    TButton* BitBtn1;    // "&About"

    // Shows what the editor is for.
    void BitBtn1Click(TObject* Sender);

protected:
    // Selects the whole hint-box text.
    void Activate() override;
};

// The text before the first "|" and the text after it; a hint without "|"
// is all hint-box text.
struct TKELHintParts {
    std::string HintBox;
    std::string Statusbar;
};
TKELHintParts KELSplitHint(const std::string& Hint);
// The hint-box text, followed by "|" and the status-bar text when there is one.
std::string KELJoinHint(const TKELHintParts& Parts);

// Shows the editor (owned by the application) for Hint; on "Ok" Hint gets
// the edited value and the answer is true, "Cancel" leaves it.
bool KELEditHint(std::string& Hint);

// The editor of the string property named "Hint" of every component: Edit
// shows the first component's hint and sets the result on all of them.
class TKELHintProperty {
public:
    explicit TKELHintProperty(std::vector<TPersistent*> Components) : FComponents(std::move(Components)) {}
    std::string GetValue() const;
    void SetValue(const std::string& Value);
    void Edit();

private:
    std::vector<TPersistent*> FComponents;
};

}  // namespace tamarin
