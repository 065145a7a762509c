// The animator and the floating lists, on the "KEL Controls/2" page, and the
// floating data-aware list on "KEL DBControls". The clip is made here: a bar
// turning on a white face, from the application's clip resources.
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "controls/KELTAnimator.h"
#include "controls/KELTWinListbox.h"
#include "controls/KELTWinStringGrid.h"
#include "data/KELTWinDBListBox.h"
#include "host/backend/headless/HeadlessBackend.h"
#include "host/stdctrls/Animate.h"
#include "tests/support/AviWriter.h"

namespace tamarin::gallery {
namespace {

// BuildAnimator stores the clip under this id and PoseAnimator opens it by the same id, so both
// must use this constant.
constexpr int kClipResource = 1;
constexpr int kClipSide = 24;

// Eight frames of a bar turning about the middle; the corners are fuchsia,
// the colour a transparent animator leaves out.
std::string TurningBar() {
    testing::TAviSpec spec;
    spec.Width = spec.Height = kClipSide;
    std::vector<std::string> frames;
    for (int f = 0; f < 8; ++f)
        frames.push_back(testing::RgbFrame(kClipSide, kClipSide, 24, [f](int x, int y) -> std::uint32_t {
            // Offsets from the middle in half pixels. The middle of an even side falls between two
            // pixels, and doubling keeps it exact: x from 0 to 23 gives dx from -23 to 23, odd
            // values only.
            const int dx = 2 * x - kClipSide + 1, dy = 2 * y - kClipSide + 1;
            // In half pixels the side is also the radius, so this keeps a disc that touches the
            // edges. The corner pixel gives 23 * 23 * 2 = 1058, more than 576, and is left out.
            if (dx * dx + dy * dy > kClipSide * kClipSide) return 0xFF00FF;
            // Directions 0..7 in steps of 45 degrees: (1,0), (1,1), (0,1), ...
            static const int dirs[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
            const int ux = dirs[f][0], uy = dirs[f][1];
            // The cross product measures the distance from the bar's axis and the dot product the
            // distance along it, both scaled by the length of (ux, uy).
            const int across = dx * uy - dy * ux;
            const int along = dx * ux + dy * uy;
            // A diagonal direction has length √2, so its squared distance comes out doubled and
            // the limit is doubled to match. Frame 0 accepts dy of -3, -1, 1 and 3, a bar four
            // pixels thick; frame 1 accepts dx - dy from -6 to 6. Requiring along >= 0 draws only
            // the half from the middle outwards, so that opposite directions give different
            // frames.
            const int width = ux && uy ? 5 : 4;
            return along >= 0 && across * across <= width * width * (ux && uy ? 2 : 1) ? 0x800000 : 0xFFFFFF;
        }));
    return MakeAvi(spec, frames);
}

// The name is what PoseAnimator looks the animator up by, so a name changed here must be changed
// there too.
TKELAnimator* PutAnimator(TForm& form, TWinControl& area, int x, const char* name) {
    auto* anim = Put<TKELAnimator>(form, &area, x, 24, 40, 40);
    anim->SetName(name);
    return anim;
}

void BuildAnimator(TForm& form, TWinControl& area) {
    area.SetClientWidth(560);
    area.SetClientHeight(200);
    // The resource has to be in place before the pose step, which opens it by number.
    SetAviResource(kClipResource, TurningBar());
    Note(form, &area, 0, 0, "TKELAnimator: frames 0, 2, 5");
    Note(form, &area, 0, 72, "transparent, opaque,");
    Note(form, &area, 0, 88, "at the clip's size");
    PutAnimator(form, area, 0, "AnimatorFirst");
    PutAnimator(form, area, 60, "AnimatorThird")->SetTransparent(false);
    PutAnimator(form, area, 120, "AnimatorSixth")->SetCenter(false);

    Note(form, &area, 180, 0, "TKELWinStringGrid and TKELWinListbox: tool windows");
    auto* grid = Put<TKELWinStringGrid>(form, &area, 180, 20, 220, 130);
    grid->SetColCount(3);
    grid->SetRowCount(4);
    const char* cells[] = {"Clip", "Frames", "Size", "bar", "8", "24", "dots", "12", "16", "wave", "30", "32"};
    // The texts run row by row over three columns: i = 4 goes to column 1, row 1, and holds "8".
    for (int i = 0; i < 12; ++i) grid->SetCells(i % 3, i / 3, cells[i]);
    auto* list = Put<TKELWinListbox>(form, &area, 410, 20, 140, 110);
    for (const char* item : {"Turning bar", "Dots", "Wave"}) list->Items()->Add(item);
    list->SetItemIndex(0);
}

// Each animator opens the clip, stopped on the frame its name says.
void PoseAnimator(TForm& form, THeadlessBackend& backend) {
    // The names count from one and the frames from zero, so the third frame is number 2 and the
    // sixth is number 5.
    const std::pair<const char*, std::int16_t> frames[] = {
        {"AnimatorFirst", 0}, {"AnimatorThird", 2}, {"AnimatorSixth", 5}};
    for (const auto& [name, frame] : frames) {
        auto* anim = dynamic_cast<TKELAnimator*>(form.FindComponent(name));
        if (!anim) continue;
        anim->SetAutoPlay(false);
        // First and last frame are the same, which leaves the clip a single frame to play. The
        // range is set before the clip is opened.
        anim->SetPlayFrom(frame);
        anim->SetPlayTo(frame);
        anim->SetState(sBusy);
        anim->OpenResource(kClipResource);
    }
    backend.Pump();
}

void BuildFloatingDBList(TForm& form, TWinControl& area) {
    area.SetClientWidth(300);
    area.SetClientHeight(140);
    Note(form, &area, 0, 0, "TKELWinDBListBox: the data-aware list as a tool window");
    auto* list = Put<TKELWinDBListBox>(form, &area, 0, 20, 200, 110);
    for (const char* item : {"Eastby", "Harwick", "Lowmoor", "Marrow"}) list->Items()->Add(item);
}

TGallerySectionRegistration animatorSection({"kel-controls-2", "animator", BuildAnimator, PoseAnimator});
// Without a pose function: the list's items are all it shows, and they are added while building.
TGallerySectionRegistration floatingDBListSection({"kel-dbcontrols", "floating-list", BuildFloatingDBList, nullptr});

}  // namespace
}  // namespace tamarin::gallery
