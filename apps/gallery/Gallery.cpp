#include "apps/gallery/Gallery.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "host/backend/headless/HeadlessBackend.h"
#include "host/core/Exceptions.h"
#include "host/vcl/Application.h"
#include "host/vcl/Forms.h"

namespace tamarin::gallery {

namespace {

std::vector<TGalleryPage>& Registry() {
    static std::vector<TGalleryPage> pages;
    return pages;
}

}  // namespace

TGalleryPageRegistration::TGalleryPageRegistration(TGalleryPage page) {
    Registry().push_back(std::move(page));
}

std::vector<TGalleryPage> GalleryPages() {
    std::vector<TGalleryPage> pages = Registry();
    std::sort(pages.begin(), pages.end(),
              [](const TGalleryPage& a, const TGalleryPage& b) { return a.Name < b.Name; });
    return pages;
}

TForm* BuildGalleryForm(const TGalleryPage& page) {
    auto form = std::make_unique<TForm>(Application);
    form->SetName("Gallery");
    form->SetCaption(page.Caption);
    form->SetPosition(poScreenCenter);
    page.Build(*form);
    return form.release();
}

std::vector<std::string> RenderGallery(const std::string& dir, const std::vector<std::string>& only) {
    std::vector<TGalleryPage> pages = GalleryPages();
    for (const std::string& name : only) {
        if (std::none_of(pages.begin(), pages.end(), [&](const TGalleryPage& p) { return p.Name == name; }))
            throw EInvalidOperation("The gallery has no page \"" + name + "\"");
    }
    std::filesystem::create_directories(dir);
    std::vector<std::string> written;
    for (const TGalleryPage& page : pages) {
        if (!only.empty() && std::find(only.begin(), only.end(), page.Name) == only.end()) continue;
        THeadlessBackend backend;
        std::unique_ptr<TForm> form(BuildGalleryForm(page));
        form->Show();
        backend.Pump();
        if (page.Pose) page.Pose(*form, backend);
        const std::string path = (std::filesystem::path(dir) / (page.Name + ".png")).string();
        backend.SaveFormPng(form.get(), path, true);
        written.push_back(path);
    }
    return written;
}

}  // namespace tamarin::gallery
