#include "apps/gallery/ComponentTile.h"

#include <string>
#include <vector>

#include "apps/gallery/GalleryBuild.h"
#include "host/core/FormFiles.h"
#include "host/core/Strings.h"
#include "host/stdctrls/ExtPanel.h"

namespace tamarin::gallery {

namespace {
// The rows of one property: "Name = value", or for a string list its name
// and then each line indented.
void AddRows(std::vector<std::string>& rows, const TComponent& component, std::string_view name) {
    const TPropInfo* p = component.ClassType().FindProperty(name);
    if (!p) {
        rows.push_back(std::string(name) + " = ?");
        return;
    }
    const TValue value = p->Get(component);
    if (p->Kind() != TTypeKind::Class) {
        rows.push_back(std::string(name) + " = " + FormValueText(*p->Type, value));
        return;
    }
    rows.push_back(std::string(name) + " =");
    if (auto* lines = dynamic_cast<TStrings*>(std::get<TObject*>(value)))
        for (int i = 0; i < lines->Count(); ++i) rows.push_back("    " + lines->Strings(i));
}
}  // namespace

int ComponentTile(TForm& form, TWinControl& parent, int x, int y, int width, const TComponent& component,
                  std::initializer_list<std::string_view> properties) {
    constexpr int kLine = 16;
    std::vector<std::string> rows;
    for (std::string_view name : properties) AddRows(rows, component, name);
    const int height = 8 + 20 + int(rows.size()) * kLine + 6;
    auto* tile = Put<TPanel>(form, &parent, x, y, width, height);
    tile->SetCaption("");
    auto* title = Note(form, tile, 6, 6, component.Name() + ": " + component.ClassName());
    title->Font()->SetStyle({fsBold});
    int row = 28;
    for (const std::string& text : rows) {
        auto* line = Note(form, tile, 10, row, text);
        line->SetAutoSize(false);
        line->SetBounds(10, row, width - 16, kLine);
        row += kLine;
    }
    return height;
}

}  // namespace tamarin::gallery
