// The page of the data-aware components; its sections come from their own files.
#include "apps/gallery/Gallery.h"

namespace tamarin::gallery {
namespace {

TGalleryPageRegistration dbControls({"kel-dbcontrols", "KEL DBControls", nullptr, nullptr});

}  // namespace
}  // namespace tamarin::gallery
