// The data-aware controls' palette page; its groups are sections of their own.
#include "apps/gallery/Gallery.h"

namespace tamarin::gallery {
namespace {
TGalleryPageRegistration dbControls({"kel-dbcontrols", "KEL DBControls", nullptr, nullptr});
}  // namespace
}  // namespace tamarin::gallery
