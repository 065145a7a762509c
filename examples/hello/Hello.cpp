// A first program: a form with a label, an edit and a button that greets
// whoever is named in the edit. With a display it opens a real window; with
// --png FILE (or without a display) it runs on the headless backend instead,
// types a name, presses the button, answers the greeting and writes a picture
// of the form.
#include <iostream>
#include <memory>
#include <string>

#include "host/backend/headless/HeadlessBackend.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/vcl/Vcl.h"

using namespace tamarin;

namespace {

// Everything the program shows: the form owns its controls.
std::unique_ptr<TForm> BuildForm() {
    auto form = std::make_unique<TForm>(Application);
    form->SetCaption("Hello");
    form->SetClientWidth(280);
    form->SetClientHeight(110);
    form->SetPosition(poScreenCenter);

    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    label->SetBounds(12, 14, 0, 0);
    label->SetCaption("&Your name:");

    auto* edit = new TEdit(form.get());
    edit->SetName("NameEdit");
    edit->SetParent(form.get());
    edit->SetBounds(12, 34, 256, 24);
    label->SetFocusControl(edit);

    auto* greet = new TButton(form.get());
    greet->SetParent(form.get());
    greet->SetBounds(12, 72, 90, 25);
    greet->SetCaption("&Greet");
    greet->SetDefault(true);
    greet->OnClick = [edit](TObject*) {
        const std::string name = edit->Text().empty() ? "world" : edit->Text();
        MessageDlg("Hello, " + name + "!", mtInformation, TMsgDlgButtons{mbOK}, 0);
    };
    return form;
}

int RunHeadless(const std::string& png) {
    THeadlessBackend backend;
    std::unique_ptr<TForm> form = BuildForm();
    form->Show();
    backend.Type("Ada");
    std::string shown;
    backend.OnDialog("Information", [&](THeadlessDialog& d) {
        shown = d.Text();
        d.PressButton("OK");
    });
    backend.Keys("Enter");  // the default button
    std::cout << shown << "\n";
    backend.SaveFormPng(form.get(), png, true);
    std::cout << "wrote " << png << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 3 && std::string(argv[1]) == "--png") return RunHeadless(argv[2]);
        if (argc != 1 || !TSdlBackend::Available()) return RunHeadless("hello.png");
        TSdlBackend backend;
        std::unique_ptr<TForm> form = BuildForm();
        Application->SetMainForm(form.get());
        form->Show();
        Application->Run();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "hello: " << e.what() << "\n";
        return 1;
    }
}
