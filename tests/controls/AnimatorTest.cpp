/*
 * Drives TKELAnimator with small generated clips and judges it by frame number, play state and the
 * pixels on the form. The fixture writes a three-frame clip and shows a 40 x 40 animator; a test
 * then sets properties, pumps messages and moves the test clock one frame at a time. Each frame
 * has a face colour of its own, so one pixel tells which frame is shown. The last test compares
 * whole frames with ffmpeg's decoding.
 */
#include <fstream>

#include "controls/KELTAnimator.h"
#include "host/core/FormFiles.h"
#include "host/stdctrls/Animate.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/support/AviWriter.h"
#include "tests/support/FfmpegTool.h"

namespace tamarin::testing {
namespace {

// Frames of 8 x 8: a fuchsia border (the top-left pixel, so the
// transparent colour) around a face of the frame's own colour.
constexpr std::uint32_t kKey = 0xFF00FF;
// Indexed by frame number modulo 4, so clips of up to four frames have no colour twice.
const std::uint32_t kFaces[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};

// A frame lasts 50,000 microseconds, the 50 ms that Tick advances; change one and the other must
// follow. With sound set the clip is one the control has to refuse.
std::string FaceClip(int frames, bool sound = false) {
    TAviSpec spec;
    spec.Width = 8;
    spec.Height = 8;
    spec.Sound = sound;
    spec.MicroSecPerFrame = 50000;
    std::vector<std::string> data;
    for (int i = 0; i < frames; ++i)
        data.push_back(RgbFrame(8, 8, 24, [i](int x, int y) {
            // Rows and columns 0 and 7 form the border, which leaves a 6 x 6 face at 1..6.
            return x == 0 || y == 0 || x == 7 || y == 7 ? kKey : kFaces[i % 4];
        }));
    return MakeAvi(spec, data);
}

class AnimatorTest : public ControlsTest {
protected:
    std::string FClip;
    TKELAnimator* FAnim = nullptr;

    void SetUp() override {
        FClip = Write("faces.avi", FaceClip(3));
        FAnim = Put<TKELAnimator>("Animator1", 20, 20, 40, 40);
        ShowForm();
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = FScratch.File(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Lets one frame's time pass and the timer's message be handled.
    void Tick() {
        // Time moves only here, so a test does not depend on how fast the machine runs.
        FClock.Advance(50);
        Pump();
    }
    int Frame() { return AnimateCurrentFrame(FAnim->Handle()); }
    bool Playing() { return SendMessageA(FAnim->Handle(), ACM_ISPLAYING, 0, 0) != 0; }
    // The face's colour in the middle of the centred frame.
    std::uint32_t Face() { return Px(FAnim, 20, 20); }
    // Gives the exception's message, or a text that matches no expected message, so that an
    // unexpected success fails the comparison readably.
    std::string OpenError(const std::function<void()>& open) {
        try {
            open();
        } catch (const Exception& e) {
            return e.Message();
        }
        return "(opened)";
    }
};

TEST_F(AnimatorTest, StartsClosedAtItsSizeAndPlaysAsSoonAsAClipOpens) {
    // A second animator without bounds shows the default size, since the fixture's own was placed
    // at 40 x 40.
    TKELAnimator fresh(FForm);
    EXPECT_EQ(fresh.Width(), 32);
    EXPECT_EQ(fresh.Height(), 32);
    EXPECT_EQ(AnimateFrameCount(FAnim->Handle()), 0);
    // With no clip open the form's lime shows through at the place where a face would be.
    EXPECT_EQ(Face(), Rgb(clLime));

    FAnim->SetAVIName(FClip);  // AutoAnimate: the whole clip, endlessly, whatever Action says
    Pump();
    EXPECT_EQ(FAnim->Action(), sClosed);
    EXPECT_EQ(AnimateFrameCount(FAnim->Handle()), 3);
    std::vector<std::uint32_t> seen;
    // Five samples of a three-frame clip go past its end, so the return to frame 0 is seen too.
    for (int i = 0; i < 5; ++i) {
        seen.push_back(Face());
        Tick();
    }
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{kFaces[0], kFaces[1], kFaces[2], kFaces[0], kFaces[1]}));
}

TEST_F(AnimatorTest, BusyPlaysTheRangeTheCyclesAskAndStopsOnItsLastFrame) {
    FAnim->SetAutoPlay(false);
    FAnim->SetAVIName(FClip);
    EXPECT_EQ(AnimateFrameCount(FAnim->Handle()), 0) << "closed without AutoAnimate";
    FAnim->SetPlayFrom(1);
    FAnim->SetPlayTo(2);
    FAnim->SetCycles(2);
    FAnim->SetState(sBusy);
    Pump();
    std::vector<int> frames;
    // Two cycles over frames 1 to 2 give 1, 2, 1, 2. The two samples after that must stay on 2,
    // which shows that play ended there and did not return to the start.
    for (int i = 0; i < 6; ++i) {
        frames.push_back(Frame());
        Tick();
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 1, 2, 2, 2}));
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Face(), kFaces[2]);
}

TEST_F(AnimatorTest, OpenStoresPlaySettingsWithoutPlaying) {
    FAnim->SetAutoPlay(false);
    FAnim->SetAVIName(FClip);
    FAnim->SetState(sOpen);
    FAnim->SetPlayTo(1);
    FAnim->SetCycles(3);
    Pump();
    EXPECT_EQ(FAnim->PlayTo(), 1);
    EXPECT_FALSE(Playing());
    // A clip that was playing would be on frame 1 after this.
    Tick();
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(Face(), kFaces[0]);
}

TEST_F(AnimatorTest, StylesPlaceTheFrameAndLeaveOutItsBackgroundColour) {
    FAnim->SetAutoPlay(false);
    FAnim->SetAVIName(FClip);
    FAnim->SetState(sOpen);
    Pump();
    // Centred in 40 x 40: the frame covers 16..23; its border shows the form.
    EXPECT_EQ(Px(FAnim, 16, 16), Rgb(clLime));
    // This is the frame's pixel (1, 1), the first one inside the border.
    EXPECT_EQ(Px(FAnim, 17, 17), kFaces[0]);
    EXPECT_EQ(Px(FAnim, 2, 2), Rgb(clLime));

    // Kept to show that the window was replaced. The clip has to be open again in the new window,
    // as the pixels below check.
    HWND before = FAnim->Handle();
    FAnim->SetTransparent(false);
    Pump();
    EXPECT_NE(FAnim->Handle(), before) << "a style change makes the window anew";
    EXPECT_EQ(Px(FAnim, 16, 16), kKey);
    EXPECT_EQ(Px(FAnim, 17, 17), kFaces[0]);

    FAnim->SetCenter(false);  // the window takes the clip's size, the frame at its corner
    Pump();
    EXPECT_EQ(FAnim->Width(), 8);
    EXPECT_EQ(FAnim->Height(), 8);
    EXPECT_EQ(Px(FAnim, 0, 0), kKey);
    EXPECT_EQ(Px(FAnim, 3, 3), kFaces[0]);
}

TEST_F(AnimatorTest, ClipsThatDoNotOpenRaiseNamingTheFileOrResource) {
    const std::string sound = Write("sound.avi", FaceClip(2, true));
    std::string lying = FaceClip(2);
    // Offset 4 is the lowest byte of the little-endian size that follows the letters RIFF.
    lying[4] = '\x7F';  // the RIFF size runs past the file
    const std::string lyingPath = Write("lying.avi", lying);
    const std::string missing = FScratch.File("missing.avi");
    for (const std::string& path : {missing, sound, lyingPath}) {
        EXPECT_EQ(OpenError([&] { FAnim->SetAVIName(path); }),
                  "Could not open AVI \"" + path + "\"\r\rIt must be a silent AVI file/resource.");
        EXPECT_EQ(AnimateFrameCount(FAnim->Handle()), 0) << path;
    }
    // Nothing is registered under 7 yet; the same call succeeds further down, after
    // SetAviResource.
    EXPECT_EQ(OpenError([&] { FAnim->OpenResource(7); }),
              "Could not open AVI #7\r\rIt must be a silent AVI file/resource.");

    SetAviResource(7, FaceClip(2));
    FAnim->SetAVIName("");  // the refused name stays and would be opened again with the window
    FAnim->SetAutoPlay(false);
    // Set while no clip is open, so OpenResource has to start the play by itself.
    FAnim->SetState(sBusy);
    FAnim->OpenResource(7);
    Pump();
    EXPECT_EQ(AnimateFrameCount(FAnim->Handle()), 2);
    EXPECT_TRUE(Playing());
    Tick();
    EXPECT_EQ(Face(), kFaces[1]);
}

TEST_F(AnimatorTest, RoundTripsThroughAFormFileAndPlaysWhenRead) {
    FAnim->SetAutoPlay(false);
    FAnim->SetCenter(false);
    FAnim->SetPlayFrom(1);
    FAnim->SetCycles(1);
    FAnim->SetState(sBusy);
    FAnim->SetAVIName(FClip);
    const std::string text = WriteComponentText(*FForm);
    for (const std::string& line : std::vector<std::string>{"PlayFrom = 1", "Cycles = 1", "Action = sBusy", "AutoAnimate = False",
                                   "Center = False", "Filename = '" + FClip + "'"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    // These two were left at their defaults, and defaults are not written.
    for (const char* absent : {"PlayTo", "Transparent"}) EXPECT_EQ(text.find(absent), std::string::npos) << absent;

    // The first form goes before its copy is read, so the rest of the test can rest only on the
    // text. Clearing the pointer keeps the freed form from being reached through it.
    delete FForm;
    FForm = nullptr;
    std::unique_ptr<TComponent> loaded(ReadComponentText(text, FApp.get()));
    auto* form = dynamic_cast<TForm*>(loaded.get());
    ASSERT_NE(form, nullptr);
    auto* anim = dynamic_cast<TKELAnimator*>(form->FindComponent("Animator1"));
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->PlayFrom(), 1);
    EXPECT_EQ(anim->Action(), sBusy);
    EXPECT_FALSE(anim->AutoAnimate());
    form->Show();
    Pump();
    // Play starts at PlayFrom, not at frame 0. PlayTo was not set, so the range runs on to the
    // clip's last frame, 2.
    EXPECT_EQ(AnimateCurrentFrame(anim->Handle()), 1);
    FClock.Advance(50);
    Pump();
    EXPECT_EQ(AnimateCurrentFrame(anim->Handle()), 2);
    // Having played must not alter what is stored: Action, for one, still has to be written as
    // sBusy.
    EXPECT_EQ(WriteComponentText(*form), text);
}

// A clip ffmpeg made at 20 frames a second, one frame a Tick, shown at the
// window's corner with every pixel drawn: frames 0 and 3 are ffmpeg's own.
TEST_F(AnimatorTest, PlaysAnFfmpegClipFrameByFrameAsFfmpegDecodesIt) {
    TFfmpegTool ffmpeg(FScratch);
    ASSERT_TRUE(ffmpeg.Found()) << TFfmpegTool::kMissing;
    // A rate of 20 gives the 50 ms of a Tick. A row of 30 pixels takes 90 bytes, not a multiple of
    // the four that bitmap rows are padded to, so a mistake in the row length would slant the
    // picture.
    ASSERT_EQ(ffmpeg.Run({"-f", "lavfi", "-i", "testsrc=size=30x22:rate=20", "-frames:v", "5", "-c:v", "rawvideo",
                          "-pix_fmt", "bgr24", "test.avi"}),
              "");
    const auto wanted = ffmpeg.DecodeFrames("test.avi", 30, 22);
    ASSERT_EQ(ffmpeg.Error(), "");
    ASSERT_EQ(wanted.size(), 5u);
    // If both frames were alike, a player stuck on frame 0 would pass the pixel comparison.
    ASSERT_NE(wanted[0], wanted[3]) << "the source moves";

    FAnim->SetAutoPlay(false);
    FAnim->SetTransparent(false);
    FAnim->SetCenter(false);
    FAnim->SetAVIName(FScratch.File("test.avi"));
    FAnim->SetState(sBusy);
    Pump();
    ASSERT_EQ(FAnim->Width(), 30);
    ASSERT_EQ(FAnim->Height(), 22);
    // A failed ASSERT leaves only this lambda, not the whole test.
    auto expectFrame = [&](int index) {
        ASSERT_EQ(Frame(), index);
        int wrong = 0;
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 30; ++x) {
                // Frames are stored row by row: pixel (2, 1) is at 1 * 30 + 2 = 32.
                const std::uint32_t want = wanted[std::size_t(index)][std::size_t(y * 30 + x)];
                // The top byte is masked off before comparing. Every wrong pixel is counted, but
                // only the first three are printed, so a wholly wrong frame does not report 660
                // failures.
                if ((Px(FAnim, x, y) & 0xFFFFFF) != want && wrong++ < 3)
                    ADD_FAILURE() << "frame " << index << " at " << x << "," << y << ": shown " << std::hex
                                  << Px(FAnim, x, y) << ", ffmpeg's " << want;
            }
        EXPECT_EQ(wrong, 0) << "frame " << index;
    };
    expectFrame(0);
    for (int i = 0; i < 3; ++i) Tick();
    expectFrame(3);
}

}  // namespace
}  // namespace tamarin::testing
