#pragma once
// The machine the gallery's pictures describe: fixed facts, installed while
// a page is rendered, so that system information shows the same every run.
#include "host/system/SystemFacts.h"

namespace tamarin::gallery {

TFixedSystemFacts GalleryMachine();

}  // namespace tamarin::gallery
