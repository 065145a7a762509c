/*
 * Builds the window with title, file name, bar and Cancel, and refreshes it on each report; a
 * click on Cancel is only remembered, for the operation to ask about between items.
 */
#include "host/dialogs/FileOperationProgress.h"

#include "host/vcl/Application.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TFileOperationProgress) {}

TFileOperationProgress::TFileOperationProgress(TComponent* AOwner, const std::string& title, bool showFiles,
                                               int total)
    : TForm(AOwner), FShowFiles(showFiles) {
    SetBorderStyle(bsDialog);
    SetCaption(title);
    SetPosition(poScreenCenter);
    SetClientWidth(kWidth);
    SetClientHeight(kHeight);
    auto* heading = new TLabel(this);
    heading->SetParent(this);
    heading->SetBounds(12, 10, kWidth - 24, 16);
    heading->SetCaption(title);
    FFile = new TLabel(this);
    FFile->SetParent(this);
    FFile->SetBounds(12, 30, kWidth - 24, 16);
    FFile->SetCaption("");
    FBar = new TProgressBar(this);
    FBar->SetParent(this);
    FBar->SetBounds(12, 54, kWidth - 24, 16);
    // A total of 0 or less becomes 1, so the bar's range is never empty.
    FBar->SetMax(total > 0 ? total : 1);
    FCancel = new TButton(this);
    FCancel->SetParent(this);
    FCancel->SetBoundsRect(kCancelBounds);
    FCancel->SetCaption("Cancel");
    FCancel->SetCancel(true);
    FCancel->OnClick = [this](TObject*) { FCancelled = true; };
}

void TFileOperationProgress::Report(const std::string& name, int done) {
    if (FShowFiles) FFile->SetCaption(name);
    FBar->SetPosition(done);
    // Shown with the first report, so an operation that ends before it opens no window.
    if (!Visible()) Show();
    // Lets the window paint and a click on Cancel arrive while the operation holds the thread.
    Application->ProcessMessages();
}

}  // namespace tamarin
