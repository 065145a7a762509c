// The library's file components' palette page; its groups are sections of their own.
#include "apps/gallery/Gallery.h"

namespace tamarin::gallery {
namespace {
TGalleryPageRegistration kelFiles({"kel-files", "KEL Files", nullptr, nullptr});
}  // namespace
}  // namespace tamarin::gallery
