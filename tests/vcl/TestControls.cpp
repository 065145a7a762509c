// The class entries of the test controls, so that form files can name them.
#include "tests/vcl/TestControls.h"

namespace tamarin::testing {

TAMARIN_REGISTER_CLASS(TTestBox) {
    published.promote({"Align", "Caption", "Color", "Font", "ParentColor", "ParentFont", "TabOrder",
                       "TabStop", "Visible", "OnClick", "OnKeyDown"});
}

TAMARIN_REGISTER_CLASS(TTestShape) {
    published.promote({"Align", "Caption", "Color", "ParentColor", "Visible", "OnClick"});
}

}  // namespace tamarin::testing
