// The message box of the library with its icon and buttons, and the
// selection query's form with its list, each laid out as its dialog lays
// it out, under a caption strip like the dialog's title bar, on the
// "KEL Dialogs" page.
#include <algorithm>

#include "apps/gallery/DialogFrame.h"
#include "apps/gallery/Gallery.h"
#include "dialogs/KELTMessages.h"
#include "host/stdctrls/ExtPanel.h"

namespace tamarin::gallery {
namespace {

void BuildMessages(TForm& form, TWinControl& area) {
    const int gap = 12;

    TKELMsgBox box(nullptr);
    box.Caption()->SetVector({"The report has changed.", "Save it before closing?"});
    box.SetMessageType(mtConfirmation);
    box.SetButtons(mbYesNoCancel);
    std::string text;
    for (int i = 0; i < box.Caption()->Count(); ++i) text += box.Caption()->Get(i) + '\r';
    // Laid out once to learn its size, then for real inside its frame.
    auto* probe = new TPanel(&form);
    const TSize boxClient = LayOutMessageDialog(probe, text, box.MessageType(), box.Buttons());
    delete probe;
    TPanel* boxBody = DialogFrame(form, area, gap, gap, MessageDialogCaption(box.MessageType()), boxClient);
    LayOutMessageDialog(boxBody, text, box.MessageType(), box.Buttons());

    TKELMsgSelect select(nullptr);
    select.SetHeader("Choose a printer");
    select.SetQuestion("Print the report on:");
    select.Items()->SetVector({"Office laser", "Colour inkjet", "Plotter"});
    select.SetReturn("Colour inkjet");
    // The client width of a dialog frame 280 wide.
    const int selectWidth = kMsgSelectFormWidth - 6;
    const int selectLeft = 2 * gap + boxClient.cx + 2;
    TPanel* selectBody = DialogFrame(form, area, selectLeft, gap, select.Header(), {selectWidth, 100});
    TMsgSelectParts parts;
    const int height = LayOutSelectParts(&form, selectBody, select, parts);
    // The selection form's own font.
    for (TControl* c : {static_cast<TControl*>(parts.Label), static_cast<TControl*>(parts.Combo),
                        static_cast<TControl*>(parts.OkButton), static_cast<TControl*>(parts.CancelButton)}) {
        c->Font()->SetName("MS Sans Serif");
        c->Font()->SetSize(8);
        c->Font()->SetStyle({fsBold});
    }
    selectBody->SetHeight(height);
    selectBody->Parent()->SetHeight(height + 20);

    area.SetClientWidth(selectLeft + selectWidth + 2 + gap);
    area.SetClientHeight(gap + std::max(boxClient.cy, height) + 20 + gap);
}

TGallerySectionRegistration messagesSection({"kel-dialogs", "messages", BuildMessages, nullptr});

}  // namespace
}  // namespace tamarin::gallery
