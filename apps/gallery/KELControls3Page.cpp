// The library's third palette page of controls; its groups are sections of their own.
#include "apps/gallery/Gallery.h"

namespace tamarin::gallery {
namespace {
TGalleryPageRegistration kelControls3({"kel-controls-3", "KEL Controls/3", nullptr, nullptr});
}  // namespace
}  // namespace tamarin::gallery
