// The message dialogs side by side: every icon, the button sets and a
// wrapped message, each laid out as its dialog form lays it out, under a
// caption strip like the dialog's title bar.
#include "apps/gallery/DialogFrame.h"
#include "apps/gallery/Gallery.h"

#include <algorithm>

#include "host/stdctrls/ExtPanel.h"
#include "host/vcl/Forms.h"
#include "host/dialogs/MessageDialogs.h"

namespace tamarin::gallery {
namespace {

// One dialog to show: the type decides its caption and is passed with the buttons and text to the
// layout. Message points to a string literal, so nothing has to free it.
struct TSample {
    TMsgDlgType Type;
    TMsgDlgButtons Buttons;
    const char* Message;
};

const TSample kSamples[] = {
    {mtWarning, mbYesNoCancel, "Save changes to report.txt before closing?"},
    {mtError, mbAbortRetryIgnore, "The disk in drive A: is not ready."},
    {mtInformation, TMsgDlgButtons{mbOK, mbHelp}, "The backup finished: 214 files were copied."},
    {mtConfirmation, mbYesAllNoAllCancel, "Replace the existing file letter.doc?"},
    {mtCustom, TMsgDlgButtons{mbOK},
     "A custom message carries the application's title and no icon. Its text wraps when it is long, "
     "at half the width of the screen, and an & stays an ampersand."},
};

// Places the samples two to a row. x and y are the corner of the next frame, rowHeight the tallest
// frame of the current row, and width the rightmost edge so far.
void Build(TForm& form) {
    form.SetBorderStyle(bsSingle);
    const int gap = 12;
    int x = gap, y = gap, rowHeight = 0, width = 0;
    int column = 0;
    for (const TSample& sample : kSamples) {
        // The frame starts with an empty body because the size is known only after the layout,
        // which returns it. Frame sizes may be read only after SizeDialogFrame has applied it.
        TPanel* body = DialogFrame(form, form, x, y, MessageDialogCaption(sample.Type), {0, 0});
        SizeDialogFrame(body, LayOutMessageDialog(body, sample.Message, sample.Type, sample.Buttons));
        TWinControl* frame = body->Parent();
        rowHeight = std::max(rowHeight, frame->Height());
        width = std::max(width, x + frame->Width());
        // After the second frame the row is closed: y moves down by the taller of the two plus the
        // gap, and rowHeight starts again at 0.
        if (++column == 2) {
            column = 0;
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        } else {
            x += frame->Width() + gap;
        }
    }
    // Five samples leave the fifth alone in an open third row, so rowHeight still holds its height
    // and has to be added to y.
    form.SetClientWidthValue(width + gap);
    form.SetClientHeightValue(y + rowHeight + gap);
}

const TGalleryPageRegistration kRegistration{{"std-messages", "Message dialogs", Build, nullptr}};

}  // namespace
}  // namespace tamarin::gallery
