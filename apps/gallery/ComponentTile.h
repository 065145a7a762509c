#pragma once
// A non-visual component shown on a gallery page: a raised tile with the
// component's name and class and one line per chosen published property, as
// the form file would write its value (a string list as its lines).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "host/stdctrls/ExtPanel.h"

#include "host/vcl/Forms.h"

namespace tamarin::gallery {

// A raised tile at (x, y) with title in bold and one line of text each below;
// height 0 makes it as high as its lines need.
TPanel* TextTile(TForm& form, TWinControl& parent, int x, int y, int width, int height, const std::string& title,
                 const std::vector<std::string>& lines);
// "Name = value" of a published property as the form file would write it.
std::string PropertyLine(const TComponent& component, std::string_view name);

// The tile at (x, y), width wide and as high as its lines need; returns its height.
int ComponentTile(TForm& form, TWinControl& parent, int x, int y, int width, const TComponent& component,
                  std::initializer_list<std::string_view> properties);

}  // namespace tamarin::gallery
