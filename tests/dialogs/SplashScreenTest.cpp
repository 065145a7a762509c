// The splash screen on the headless screen: its picture, its timing on the
// manual clock (the application's idle step moves time on, as a loading
// application's work would), its events and its form's end.
#include <gtest/gtest.h>

#include "dialogs/KELTSplashScreen.h"
#include "host/core/Exceptions.h"
#include "host/core/FormFiles.h"
#include "host/stdctrls/Timer.h"
#include "host/vcl/Screen.h"
#include "render/KELFrame.h"
#include "render/KELTBackground.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {
namespace {

// The caller owns the bitmap. The tests hand get() of the temporary to SetImg, so the bitmap is
// gone at the end of that statement, long before Execute runs. They therefore rely on the splash
// keeping the picture and not the pointer.
std::unique_ptr<TBitmap> Filled(int w, int h, TColor colour) {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetSize(w, h);
    bmp->Canvas()->Brush()->SetColor(colour);
    bmp->Canvas()->FillRect({0, 0, w, h});
    return bmp;
}

// The clock, the application, the backend and FLog come from the base fixture. The two components
// are raw pointers because the form they are created on owns them. A test may replace OnRun or
// OnSplashDone; the matching word is then missing from FLog unless its own handler adds it.
class SplashTest : public VclTest {
protected:
    SplashTest() {
        FSplash->OnRun = [this](TObject* Sender) {
            FLog.push_back("Run");
            FRunSender = Sender;
        };
        FSplash->OnSplashDone = [this](TObject* Sender) {
            FLog.push_back("Done");
            FDoneSender = Sender;
        };
        // The background is made ready here but linked only by the tests that call SetBack. A flat
        // navy makes each background pixel predictable.
        FBack->SetBackgroundStyle(bSolidcolor);
        FBack->SetSolidColor(clNavy);
    }
    // Each idle turn of the wait moves the clock on by step and notes
    // whether the splash shows and what it shows at (x, y).
    void MoveTimeWhileIdle(std::uint32_t step, int x = 0, int y = 0) {
        // The entry is written before the clock moves, so it describes the state at the time it is
        // stamped with. A form that is already gone gives Showing false and pixel 0 instead of a
        // null access. Without the Advance a wait with a delay could not end, as the manual clock
        // moves only when told to.
        FApp->OnIdle = [this, step, x, y](TObject*, bool&) {
            TSplashForm* form = FSplash->SplashForm();
            FSeen.push_back({GetTickCount() - FStart, form && form->Visible(), form ? PixelOf(form, x, y) : 0u});
            FClock.Advance(step);
        };
    }
    struct TSeen {
        std::uint32_t Elapsed;
        bool Showing;
        std::uint32_t Pixel;
    };
    // FOwner has to stay above the two components, since members are initialised in the order of
    // declaration and both constructors take it.
    TForm* FOwner = NewForm();
    TKELSplashScreen* FSplash = new TKELSplashScreen(FOwner);
    TKELBackground* FBack = new TKELBackground(FOwner);
    TObject* FRunSender = nullptr;
    TObject* FDoneSender = nullptr;
    // Taken while the fixture is built. The elapsed times count from Execute only because nothing
    // moves the clock in between.
    std::uint32_t FStart = GetTickCount();
    std::vector<TSeen> FSeen;
};

TEST(SplashOffset, HalvesTheRoomRoundingHalvesToEven) {
    struct TCase {
        int room, size, offset;
    };
    // The room left over is halved, and an exact half goes to the even neighbour: 300 - 295 = 5
    // gives 2.5 and so 2, 300 - 293 = 7 gives 3.5 and so 4, and 300 - 299 = 1 gives 0.5 and so 0.
    // A size larger than the room gives 0, not a negative offset: 300 against 400 is 0, not -50.
    for (const TCase& c : {TCase{300, 295, 2}, TCase{300, 293, 4}, TCase{300, 296, 2}, TCase{300, 300, 0},
                           TCase{300, 400, 0}, TCase{300, 299, 0}, TCase{300, 297, 2}, TCase{200, 0, 100}})
        EXPECT_EQ(KELSplashOffset(c.room, c.size), c.offset) << c.room << " " << c.size;
}

// The 40 by 20 image on the 120 by 80 splash starts at ((120 - 40) / 2, (80 - 20) / 2) = (40, 30).
// Its last pixel is therefore (79, 49), and (39, 30) and (80, 49) lie just outside it.
TEST_F(SplashTest, PictureHasBackgroundCentredImageAndBothFrames) {
    FSplash->SetSplashWidth(120);
    FSplash->SetSplashHeight(80);
    FSplash->SetBack(FBack);
    FSplash->SetImg(Filled(40, 20, clRed).get());
    FSplash->SetScreencenter(true);
    TSize client;
    TPoint at;
    std::vector<std::uint32_t> px;
    // The form exists only while Execute runs, so its size, place and pixels are copied out here
    // and compared afterwards.
    FSplash->OnRun = [&](TObject* Sender) {
        auto* form = static_cast<TSplashForm*>(Sender);
        client = {form->ClientWidth(), form->ClientHeight()};
        at = {form->Left(), form->Top()};
        // The points come in the order of the checks on px below: the outer corners, a point
        // between the frames, the inner corners, then the image's edges and the bare background.
        // With a border of 2 the inner frame's far corner is 119 - 2 = 117 across and 79 - 2 = 77
        // down.
        for (TPoint p : {TPoint{0, 0}, TPoint{119, 79}, TPoint{1, 1}, TPoint{2, 2}, TPoint{117, 77}, TPoint{40, 30},
                         TPoint{79, 49}, TPoint{39, 30}, TPoint{80, 49}, TPoint{60, 10}})
            px.push_back(PixelOf(form, p.x, p.y));
    };
    FSplash->Execute();
    EXPECT_EQ(client, (TSize{120, 80}));
    EXPECT_EQ(at, (TPoint{(FBackend.ScreenWidth() - 120) / 2, (FBackend.ScreenHeight() - 80) / 2}));
    // Stops the test before the indexing below if OnRun was not called, as px would then be empty.
    ASSERT_EQ(px.size(), 10u);
    EXPECT_EQ(px[0], Rgb(clBtnHighlight));  // outside frame, raised
    EXPECT_EQ(px[1], Rgb(clBtnShadow));
    EXPECT_EQ(px[2], Rgb(clNavy));          // between the frames
    EXPECT_EQ(px[3], Rgb(clBtnShadow));     // inside frame, lowered, Borderwidth 2 in
    EXPECT_EQ(px[4], Rgb(clBtnHighlight));
    EXPECT_EQ(px[5], Rgb(clRed));           // the image at (40, 30)-(80, 50)
    EXPECT_EQ(px[6], Rgb(clRed));
    EXPECT_EQ(px[7], Rgb(clNavy));
    EXPECT_EQ(px[8], Rgb(clNavy));
    EXPECT_EQ(px[9], Rgb(clNavy));
}

// With 100 by 100 pixels in a room of 60 by 40 both offsets are 0, so the image's own top left
// corner is what shows and the rest is cut off.
TEST_F(SplashTest, LargerImageIsClippedAtTheTopLeftAndZeroBorderDrawsBothFramesOnOneRectangle) {
    FSplash->SetSplashWidth(60);
    FSplash->SetSplashHeight(40);
    FSplash->SetImg(Filled(100, 100, clLime).get());
    FSplash->Setbord(0);
    TBitmap picture;
    // Composes into a bitmap without showing a form. The picture starts without a size and gets it
    // from the splash's width and height.
    FSplash->ComposeSplash(picture);
    EXPECT_EQ(picture.Width(), 60);
    EXPECT_EQ(picture.Height(), 40);
    TCanvas* c = picture.Canvas();
    // The inside frame, lowered, is drawn last over the same edge.
    EXPECT_EQ(ColorToRGB(c->Pixels(0, 0)), ColorToRGB(clBtnShadow));
    EXPECT_EQ(ColorToRGB(c->Pixels(59, 39)), ColorToRGB(clBtnHighlight));
    // One pixel in from either corner the image shows already, which proves that the two frames
    // share a single one-pixel edge.
    EXPECT_EQ(ColorToRGB(c->Pixels(1, 1)), ColorToRGB(clLime));
    EXPECT_EQ(ColorToRGB(c->Pixels(58, 38)), ColorToRGB(clLime));
}

TEST_F(SplashTest, ShowsForTheDelayWhileTheApplicationRunsThenClosesOnce) {
    FSplash->SetDel(1000);
    FSplash->SetImg(Filled(300, 200, clRed).get());
    MoveTimeWhileIdle(50, 150, 100);
    auto* timer = new TTimer(FOwner);
    timer->SetInterval(200);
    int ticks = 0;
    timer->OnTimer = [&](TObject*) { ++ticks; };
    // Counted before Execute, so that an equal count afterwards shows that no form was left
    // behind.
    const int forms = Screen->FormCount();

    EXPECT_TRUE(FSplash->Execute());
    EXPECT_GE(GetTickCount() - FStart, 1000u);
    // Time moves in steps of 50, so the wait may end a little after 1000, but it must not run on
    // by two whole steps.
    EXPECT_LT(GetTickCount() - FStart, 1100u);
    ASSERT_FALSE(FSeen.empty());
    for (const TSeen& s : FSeen) {
        // From 1000 on the splash may already be closed, so later entries prove nothing.
        if (s.Elapsed >= 1000) continue;
        EXPECT_TRUE(s.Showing) << s.Elapsed;
        EXPECT_EQ(s.Pixel, Rgb(clRed)) << s.Elapsed;
    }
    // The last turn has to lie within one step of the end, 1000 - 50 = 950. An earlier one would
    // mean that time passed without the application getting its idle turn.
    EXPECT_GE(FSeen.back().Elapsed, 950u);
    // A 200 ms timer fits five times into 1000 ms; the fifth tick may fall together with the end,
    // so four are enough.
    EXPECT_GE(ticks, 4);  // the application's timers ran meanwhile
    EXPECT_EQ(FLog, (Strings{"Run", "Done"}));
    EXPECT_NE(FRunSender, nullptr);
    // Only the addresses are compared. The form is freed by now, so neither pointer may be
    // followed.
    EXPECT_EQ(FDoneSender, FRunSender);  // both get the splash form
    EXPECT_EQ(FSplash->SplashForm(), nullptr);
    EXPECT_EQ(Screen->FormCount(), forms);  // the splash form is freed

    // Each Execute shows a new splash and tells its end once.
    FLog.clear();
    FSplash->Execute();
    EXPECT_EQ(FLog, (Strings{"Run", "Done"}));
}

TEST_F(SplashTest, RepaintsItsPictureWheneverItIsPainted) {
    FSplash->SetDel(400);
    FSplash->SetImg(Filled(300, 200, clRed).get());
    std::vector<std::uint32_t> afterRepaint;
    // Replaces the fixture's kind of idle step, as this test has to force a repaint on each turn
    // before it reads the pixel.
    FApp->OnIdle = [&](TObject*, bool&) {
        if (TSplashForm* form = FSplash->SplashForm()) {
            // Something covered it: the whole form is painted again.
            InvalidateRect(form->Handle(), nullptr, TRUE);
            // Update paints at once. Without it the invalid area would wait for a later paint
            // message, and the pixel read next could still be the old one.
            form->Update();
            afterRepaint.push_back(PixelOf(form, 150, 100));
        }
        // Stands outside the if, so that time goes on and the wait ends even when no form shows.
        FClock.Advance(100);
    };
    FSplash->Execute();
    // A delay of 400 in steps of 100 gives turns at 0, 100, 200 and 300; three of them are enough
    // to show that the picture comes back repeatedly.
    ASSERT_GE(afterRepaint.size(), 3u);
    for (std::uint32_t p : afterRepaint) EXPECT_EQ(p, Rgb(clRed));
}

// No delay is set and no idle step moves the clock, so this passes only if the splash does not
// wait at all. The unchanged tick count at the end confirms it.
TEST_F(SplashTest, ZeroDelayShowsRunsAndClosesAtOnce) {
    bool shownInRun = false;
    FSplash->OnRun = [&](TObject* Sender) {
        FLog.push_back("Run");
        shownInRun = static_cast<TSplashForm*>(Sender)->Visible();
    };
    EXPECT_TRUE(FSplash->Execute());
    EXPECT_TRUE(shownInRun);
    EXPECT_EQ(FLog, (Strings{"Run", "Done"}));
    EXPECT_EQ(GetTickCount(), FStart);
}

TEST_F(SplashTest, CloseEndsThePictureOnceAndTheWaitRunsOn) {
    FSplash->SetDel(300);
    MoveTimeWhileIdle(100);
    // Closes twice from inside the event that Execute itself fires, so OnSplashDone has to come at
    // the first call and stay quiet at the second and at the end of the wait.
    FSplash->OnRun = [this](TObject*) {
        FLog.push_back("Run");
        FSplash->Close();
        FSplash->Close();
    };
    FSplash->Execute();
    EXPECT_EQ(FLog, (Strings{"Run", "Done"}));
    ASSERT_FALSE(FSeen.empty());
    // The first idle turn comes after OnRun, so the splash is hidden from the start of the wait,
    // yet the wait still takes its full 300 ms.
    EXPECT_FALSE(FSeen.front().Showing);
    EXPECT_GE(GetTickCount() - FStart, 300u);
    FSplash->Close();  // nothing shows: nothing happens
    EXPECT_EQ(FLog, (Strings{"Run", "Done"}));
}

TEST_F(SplashTest, AnErrorInOnRunStillClosesAndFreesTheSplash) {
    const int forms = Screen->FormCount();
    FSplash->SetDel(500);
    // Replaces the logging handler, which is why FLog holds only "Done" below: the closing event
    // still comes although the error passes through Execute.
    FSplash->OnRun = [](TObject*) { throw EInvalidOperation("loading failed"); };
    EXPECT_THROW(FSplash->Execute(), EInvalidOperation);
    EXPECT_EQ(FLog, (Strings{"Done"}));
    EXPECT_EQ(Screen->FormCount(), forms);

    // A wait that nothing can end fails instead of hanging, and still closes.
    FLog.clear();
    FSplash->OnRun = nullptr;
    // The delay is still 500 and no idle step is set, so the clock stands still and the end of the
    // wait can never come.
    EXPECT_THROW(FSplash->Execute(), EInvalidOperation);
    EXPECT_EQ(FLog, (Strings{"Done"}));
    EXPECT_EQ(FSplash->SplashForm(), nullptr);
    EXPECT_EQ(Screen->FormCount(), forms);

    // An error of OnSplashDone reaches the caller.
    FSplash->SetDel(0);
    // With no delay and no OnRun left, this handler is the only one that can raise the error
    // expected below. The form count after it shows that the form is freed even then.
    FSplash->OnSplashDone = [](TObject*) { throw EInvalidOperation("closing failed"); };
    EXPECT_THROW(FSplash->Execute(), EInvalidOperation);
    EXPECT_EQ(Screen->FormCount(), forms);
}

TEST_F(SplashTest, SettersIgnoreNegativesAndTheOwnerMustBeAForm) {
    FSplash->SetDel(250);
    // A negative value is dropped without an error and the earlier one stays: 250 here and 5 for
    // the border below.
    FSplash->SetDel(-1);
    FSplash->Setbord(5);
    FSplash->Setbord(-3);
    EXPECT_EQ(FSplash->DelayInMsec(), 250);
    EXPECT_EQ(FSplash->Borderwidth(), 5);
    EXPECT_EQ(FSplash->InsideFrame()->FrameStyle(), frameLowered);
    EXPECT_EQ(FSplash->OutsideFrame()->FrameStyle(), frameRaised);

    TComponent notAForm(nullptr);
    EXPECT_THROW(TKELSplashScreen{&notAForm}, EInvalidCast);
    // The refused component must not stay in its would-be owner's list, as the owner would
    // otherwise hold a pointer to an object that was never completed.
    EXPECT_EQ(notAForm.ComponentCount(), 0);

    // A removed background is no longer referred to.
    FSplash->SetBack(FBack);
    delete FBack;
    EXPECT_EQ(FSplash->Background(), nullptr);
    // The form has let go of the deleted background; clearing the fixture's pointer keeps it from
    // dangling.
    FBack = nullptr;
}

TEST_F(SplashTest, FormFilesCarryPictureFramesAndBackground) {
    // The names are needed to find the components again after reading, and to tie the splash to
    // its background.
    FOwner->SetName("Owner");
    FSplash->SetName("Splash");
    FBack->SetName("Back");
    FSplash->SetBack(FBack);
    FSplash->SetImg(Filled(8, 6, clBlue).get());
    FSplash->SetSplashWidth(320);
    FSplash->SetSplashHeight(240);
    FSplash->SetDel(1500);
    FSplash->Setbord(4);
    FSplash->SetScreencenter(true);
    FSplash->OutsideFrame()->SetFrameStyle(frameSolid);
    FSplash->InsideFrame()->SetFrameStyle(frameRaised);
    FSplash->InsideFrame()->SetFrameWidth(2);
    // The fixture's handlers are lambdas of this test and no part of what the form file should
    // carry, so they come off before writing.
    FSplash->OnRun = nullptr;
    FSplash->OnSplashDone = nullptr;
    const std::string text = WriteComponentText(*FOwner);

    std::unique_ptr<TComponent> back(ReadComponentText(text, nullptr));
    auto* read = dynamic_cast<TKELSplashScreen*>(back->FindComponent("Splash"));
    ASSERT_NE(read, nullptr) << text;
    // Compares with the background of the tree just read. A link back to the original FBack would
    // fail here.
    EXPECT_EQ(read->Background(), back->FindComponent("Back"));
    EXPECT_EQ(read->Image()->Width(), 8);
    EXPECT_EQ(ColorToRGB(read->Image()->Canvas()->Pixels(3, 3)), ColorToRGB(clBlue));
    EXPECT_EQ((TSize{read->SplashWidth(), read->SplashHeight()}), (TSize{320, 240}));
    EXPECT_EQ(read->DelayInMsec(), 1500);
    EXPECT_EQ(read->Borderwidth(), 4);
    EXPECT_TRUE(read->Screencenter());
    EXPECT_EQ(read->OutsideFrame()->FrameStyle(), frameSolid);
    // Raised is the plain painter's default, not the inside frame's.
    EXPECT_EQ(read->InsideFrame()->FrameStyle(), frameRaised);
    EXPECT_EQ(read->InsideFrame()->FrameWidth(), 2);
    // Writing the copy must give the same text again, which also catches a changed property that
    // no line above looks at.
    EXPECT_EQ(WriteComponentText(*back), text);
}

}  // namespace
}  // namespace tamarin::testing
