// The library's system components' first palette page; its groups are sections of their own.
#include "apps/gallery/Gallery.h"

namespace tamarin::gallery {
namespace {
TGalleryPageRegistration kelSystem1({"kel-system-1", "KEL System/1", nullptr, nullptr});
}  // namespace
}  // namespace tamarin::gallery
