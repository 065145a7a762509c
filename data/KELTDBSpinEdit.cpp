/*
 * Registers TKELDBSpinEdit and publishes About, with a getter and no setter.
 */
#include "data/KELTDBSpinEdit.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELDBSpinEdit) { published.add("About", &TKELDBSpinEdit::About); }

}  // namespace tamarin
