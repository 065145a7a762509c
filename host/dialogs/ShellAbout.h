#pragma once
// The system's "About" box (ShellAboutA): the application text's part
// before the first '#' is the title, the part after it the first line;
// then the system's name (PRETTY_NAME of /etc/os-release, read as a file),
// its kernel and machine (uname), the additional text and an OK button.
#include <string>
#include <string_view>

#include "host/user/UserTypes.h"
#include "host/vcl/Forms.h"

namespace tamarin {

struct TShellAboutFacts {
    std::string SystemName;  // "Debian GNU/Linux 12 (bookworm)"
    std::string Kernel;      // "Linux 6.1.0"
    std::string Machine;     // "x86_64"
};

// The system's name in an os-release text: PRETTY_NAME, else NAME and
// VERSION, else "Linux". Values may be quoted; quotes and escapes go.
std::string OsReleaseName(std::string_view text);
// uname and the os-release file at path (/usr/lib/os-release when the
// default path cannot be read); only the first 64 KiB of the file are read.
TShellAboutFacts ReadShellAboutFacts(const std::string& osReleasePath = "/etc/os-release");

// Puts the box's parts on parent (and owned by it), named FirstLine,
// SystemName, Kernel, Rule, Info and OK; returns the client size they need.
TSize LayOutShellAbout(TWinControl* parent, const std::string& firstLine, const std::string& otherStuff,
                       const TShellAboutFacts& facts);

class TShellAboutForm : public TForm {
    TAMARIN_CLASS(TShellAboutForm, TForm)
public:
    explicit TShellAboutForm(TComponent* AOwner);
    // Puts the parts on the form and sizes it.
    void LayOut(const std::string& firstLine, const std::string& otherStuff, const TShellAboutFacts& facts);
};

// The title and the first line of an application text.
void SplitAboutText(std::string_view app, std::string& title, std::string& firstLine);

// Shows the box modally; TRUE. owner and icon are not used.
int ShellAboutA(HWND owner, const std::string& app, const std::string& otherStuff, HICON icon);

}  // namespace tamarin
