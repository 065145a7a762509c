#pragma once
// The window a file operation shows while it works: its title, the file at
// hand (not with a simple progress), a progress bar and Cancel. It is not
// modal: the operation shows it, updates it after each file, and lets the
// message loop run so that Cancel can be pressed.
#include <string>

#include "host/stdctrls/ProgressBar.h"
#include "host/stdctrls/StdButtons.h"
#include "host/stdctrls/StdLabel.h"
#include "host/vcl/Forms.h"

namespace tamarin {

class TFileOperationProgress : public TForm {
    TAMARIN_CLASS(TFileOperationProgress, TForm)
public:
    static constexpr int kWidth = 360, kHeight = 120;
    // Cancel in client coordinates.
    static constexpr TRect kCancelBounds{272, 84, 347, 107};

    TFileOperationProgress(TComponent* AOwner, const std::string& title, bool showFiles, int total);

    // Shows name as the item being worked on and done as items finished;
    // then runs the message loop once.
    void Report(const std::string& name, int done);
    bool Cancelled() const { return FCancelled; }

private:
    TLabel* FFile;
    TProgressBar* FBar;
    TButton* FCancel;
    bool FShowFiles;
    bool FCancelled = false;
};

}  // namespace tamarin
