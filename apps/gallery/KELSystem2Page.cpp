// The library's system components' second palette page; its groups are sections of their own.
#include "apps/gallery/Gallery.h"

namespace tamarin::gallery {
namespace {
TGalleryPageRegistration kelSystem2({"kel-system-2", "KEL System/2", nullptr, nullptr});
}  // namespace
}  // namespace tamarin::gallery
