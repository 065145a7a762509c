// The library's dialogs' palette page; its groups are sections of their own.
#include "apps/gallery/Gallery.h"

namespace tamarin::gallery {
namespace {
TGalleryPageRegistration kelDialogs({"kel-dialogs", "KEL Dialogs", nullptr, nullptr});
}  // namespace
}  // namespace tamarin::gallery
