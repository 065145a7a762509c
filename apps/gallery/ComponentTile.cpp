/*
 * Builds text tiles for components that have no look of their own. ComponentTile turns each chosen
 * property into rows of text, looked up by name in the class's published properties, and TextTile
 * lays the rows out under a bold title. The height returned lets a caller place the next tile
 * below.
 */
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
    if (p && p->Kind() == TTypeKind::Class) {
        rows.push_back(std::string(name) + " =");
        // A string list gets one row per line; an object of another class keeps just the heading
        // row.
        if (auto* lines = dynamic_cast<TStrings*>(std::get<TObject*>(p->Get(component))))
            for (int i = 0; i < lines->Count(); ++i) rows.push_back("    " + lines->Strings(i));
        return;
    }
    rows.push_back(PropertyLine(component, name));
}
}  // namespace

std::string PropertyLine(const TComponent& component, std::string_view name) {
    const TPropInfo* p = component.ClassType().FindProperty(name);
    // An unknown name shows up as "Name = ?" on the tile instead of stopping the page.
    if (!p) return std::string(name) + " = ?";
    return std::string(name) + " = " + FormValueText(*p->Type, p->Get(component));
}

TPanel* TextTile(TForm& form, TWinControl& parent, int x, int y, int width, int height, const std::string& title,
                 const std::vector<std::string>& lines) {
    constexpr int kLine = 16;
    // The first row starts at 28 and 6 pixels stay free below the last one: three lines give 8 +
    // 20 + 48 + 6 = 82.
    if (height <= 0) height = 8 + 20 + int(lines.size()) * kLine + 6;
    auto* tile = Put<TPanel>(form, &parent, x, y, width, height);
    tile->SetCaption("");
    tile->SetBevelOuter(bvRaised);
    auto* heading = Note(form, tile, 6, 6, title);
    heading->Font()->SetStyle({fsBold});
    int row = 28;
    for (const std::string& text : lines) {
        auto* line = Note(form, tile, 10, row, text);
        // Automatic sizing goes off first, so that the bounds hold and a long text cannot run past
        // the tile; the line ends 6 pixels before its right edge.
        line->SetAutoSize(false);
        line->SetBounds(10, row, width - 16, kLine);
        row += kLine;
    }
    return tile;
}

int ComponentTile(TForm& form, TWinControl& parent, int x, int y, int width, const TComponent& component,
                  std::initializer_list<std::string_view> properties) {
    std::vector<std::string> rows;
    for (std::string_view name : properties) AddRows(rows, component, name);
    return TextTile(form, parent, x, y, width, 0, component.Name() + ": " + component.ClassName(), rows)->Height();
}

}  // namespace tamarin::gallery
