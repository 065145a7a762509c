// The login form of the password dialog and of the database login, each
// laid out as its dialog lays it out, under a caption strip like the
// dialog's title bar, on the "KEL Dialogs" page.
#include "apps/gallery/DialogFrame.h"
#include "apps/gallery/Gallery.h"
#include "data/KELTDBPasswordDlg.h"
#include "dialogs/KELTPasswordDlg.h"
#include "host/stdctrls/ExtPanel.h"

namespace tamarin::gallery {
namespace {

// A frame at (x, y) with a title strip and the login form's parts; returns
// the parts to fill in.
TPasswordParts LoginFrame(TForm& form, TWinControl& area, int x, int y, const std::string& caption) {
    TPanel* body = DialogFrame(form, area, x, y, caption, {kPasswordFormWidth, kPasswordFormHeight});
    return LayOutPasswordParts(&form, body);
}

void BuildLogins(TForm& form, TWinControl& area) {
    const int gap = 12;
    area.SetClientWidth(2 * (kPasswordFormWidth + 2) + 3 * gap);
    area.SetClientHeight(kPasswordFormHeight + 20 + 2 * gap);

    TKELPasswordDlg password(nullptr);
    TPasswordFormLook look;
    look.EditCaption = password.EditCaption();
    look.DialogCaption = password.DialogCaption();
    look.PasswordChar = password.Passwordchar();
    TPasswordParts simple = LoginFrame(form, area, gap, gap, look.DialogCaption);
    DressPasswordParts(simple, look);
    simple.PASS->SetText("SECRET");

    TKELDBPasswordDlg database(nullptr);
    look.EditCaption = database.EditCaption();
    look.DialogCaption = database.DialogCaption();
    look.ShowUser = true;
    TPasswordParts login = LoginFrame(form, area, 2 * gap + kPasswordFormWidth + 2, gap, look.DialogCaption);
    DressPasswordParts(login, look);
    login.USER->SetText("ADMIN");
    login.PASS->SetText("SECRET");
}

TGallerySectionRegistration loginSection({"kel-dialogs", "login", BuildLogins, nullptr});

}  // namespace
}  // namespace tamarin::gallery
