#pragma once
// A tile for a component that shows nothing on a form of its own: a raised
// panel with the component's class name in bold and one line per property
// worth seeing ("Name: value").
#include <string>
#include <utility>
#include <vector>

#include "host/stdctrls/ExtPanel.h"
#include "host/vcl/Forms.h"

namespace tamarin::gallery {

using TTileLines = std::vector<std::pair<std::string, std::string>>;

// The tile at (x, y) on parent, w wide and as high as its lines need.
TPanel* ComponentTile(TForm& form, TWinControl* parent, int x, int y, int w, const std::string& className,
                      const TTileLines& lines);

}  // namespace tamarin::gallery
