// Another instance of an application, for the single-instance tests. Its
// form is read from a form file holding a TKELOnlyOne, as an application's
// would be; what happens is written to standard output, a line each.
//
//   tests_formsys_helper serve TITLE
//       counts without a limit, shows its main form minimised, writes
//       "ready", and writes "restored" and ends once another instance has
//       brought it back to the front.
//   tests_formsys_helper check TITLE ALLOWED ACTION
//       writes "exceeded N" from OnInstancesExceeded, then "alive" when the
//       check let the process go on.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/backend/headless/HeadlessBackend.h"
#include "host/core/FormFiles.h"
#include "host/user/User.h"
#include "host/vcl/Vcl.h"
#include "system/KELTOnlyOne.h"

using namespace tamarin;

namespace {

std::string FormText(const std::string& allowed, const std::string& action) {
    return "object Form1: TForm\n"
           "  BorderStyle = bsNone\n"
           "  Left = 20\n  Top = 20\n  Width = 120\n  Height = 80\n"
           "  object OnlyOne1: TKELOnlyOne\n"
           "    AllowedInstances = " + allowed + "\n"
           "    ActionOnExceed = " + action + "\n"
           "    OnInstancesExceeded = Exceeded\n"
           "  end\n"
           "end\n";
}

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    alarm(30);  // never outlives a test that lost track of it
    if (argc < 3) return 2;
    const std::string role = argv[1];
    THeadlessBackend backend;
    TApplication app(nullptr);
    app.SetTitle(argv[2]);
    auto* form = app.CreateForm<TForm>();
    TEventTable events;
    events.Add<void(TObject*, int)>("Exceeded", [](TObject*, int n) { Say("exceeded " + std::to_string(n)); });
    TFormReadOptions options;
    options.Resolver = events.Resolver();
    if (role == "serve") {
        ReadComponentTextInto(FormText("99", "appNone"), form, options);
        form->Show();
        ShowWindow(form->Handle(), SW_MINIMIZE);
        Say(IsIconic(form->Handle()) ? "ready" : "not minimised");
        while (IsIconic(form->Handle())) {
            WaitMessage();
            app.ProcessMessages();
        }
        Say("restored");
        return 0;
    }
    if (role == "check" && argc == 5) {
        ReadComponentTextInto(FormText(argv[3], argv[4]), form, options);
        Say("alive");
        return 0;
    }
    return 2;
}
