// Loads Progress.tfm, binds its handler by name and runs it: in a real
// window when there is a display, or with --png FILE on the headless backend,
// where it presses Step three times and writes a picture of the form.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "controls/KELTGauge.h"
#include "controls/KELTLed.h"
#include "host/backend/headless/HeadlessBackend.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/core/FormFiles.h"
#include "host/vcl/Vcl.h"

using namespace tamarin;

namespace {

std::unique_ptr<TForm> LoadProgressForm(const std::string& formFile) {
    // The handler is looked up by the name the form file gives it; it finds
    // its controls through the form that owns the button pressed.
    TEventTable events;
    events.Add("StepButtonClick", TNotifyEvent([](TObject* sender) {
        TComponent* form = static_cast<TComponent*>(sender)->Owner();
        auto* gauge = static_cast<TKELGauge*>(form->FindComponent("Gauge"));
        auto* led = static_cast<TKELLed*>(form->FindComponent("DoneLed"));
        auto* label = static_cast<TLabel*>(form->FindComponent("StepLabel"));
        gauge->SetPercentage(std::min(100, gauge->Percentage() + 25));
        led->SetLedisOn(gauge->Percentage() == 100);
        label->SetCaption(std::to_string(gauge->Percentage()) + " % done.");
    }));
    TFormReadOptions options;
    options.Resolver = events.Resolver();
    auto* form = dynamic_cast<TForm*>(LoadFormFile(formFile, Application, options));
    if (!form) throw std::runtime_error(formFile + " does not hold a form");
    return std::unique_ptr<TForm>(form);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string formFile = (std::filesystem::path(argv[0]).parent_path() / "Progress.tfm").string();
        if (argc == 3 && std::string(argv[1]) == "--png") {
            THeadlessBackend backend;
            std::unique_ptr<TForm> form = LoadProgressForm(formFile);
            form->Show();
            auto* step = static_cast<TButton*>(form->FindComponent("StepButton"));
            for (int i = 0; i < 3; ++i) backend.Click(step);
            backend.SaveFormPng(form.get(), argv[2]);
            std::cout << static_cast<TLabel*>(form->FindComponent("StepLabel"))->Caption() << "\n";
            return 0;
        }
        if (!TSdlBackend::Available()) {
            std::cerr << "progress: no display; try --png FILE\n";
            return 1;
        }
        TSdlBackend backend;
        std::unique_ptr<TForm> form = LoadProgressForm(formFile);
        Application->SetMainForm(form.get());
        form->Show();
        Application->Run();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "progress: " << e.what() << "\n";
        return 1;
    }
}
