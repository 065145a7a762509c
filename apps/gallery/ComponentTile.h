#pragma once
// A non-visual component shown on a gallery page: a raised tile with the
// component's name and class and one line per chosen published property, as
// the form file would write its value (a string list as its lines).
#include <initializer_list>
#include <string_view>

#include "host/vcl/Forms.h"

namespace tamarin::gallery {

// The tile at (x, y), width wide and as high as its lines need; returns its height.
int ComponentTile(TForm& form, TWinControl& parent, int x, int y, int width, const TComponent& component,
                  std::initializer_list<std::string_view> properties);

}  // namespace tamarin::gallery
