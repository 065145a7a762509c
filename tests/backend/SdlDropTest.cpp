// Files dropped from another program on a real window: SDL's drop events
// (what it makes of an XDND drop) reach the form's dropped-files component.
#include <SDL.h>

#include <chrono>
#include <functional>

#include "files/KELTDroppedFiles.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/user/DropFiles.h"
#include "host/user/User.h"
#include "host/vcl/Vcl.h"
#include "tests/backend/SdlDisplayFixture.h"

namespace tamarin {
namespace {

// Pushes SDL drop events into the queue by hand, so no second program is needed, and counts
// finished drops in FEnds through OnEndDrop. The component starts without SetActive; a test that
// wants drops must call it.
class SdlDropTest : public SdlDisplayTest {
protected:
    void SetUp() override {
        SdlDisplayTest::SetUp();
        if (IsSkipped()) return;
        ResetWindowLayer();
        FApp = std::make_unique<TApplication>(nullptr);
        FBackend = std::make_unique<TSdlBackend>();
        FForm = new TForm(FApp.get());
        FForm->SetBounds(60, 60, 240, 160);
        FDropped = new TKELDroppedFiles(FForm);
        FDropped->SetCollectBy(dFullName);
        FDropped->OnEndDrop = [this](TObject*) { ++FEnds; };
        FForm->Show();
        FApp->ProcessMessages();
    }
    void TearDown() override {
        delete FForm;
        FBackend.reset();
        FApp.reset();
        ResetWindowLayer();
    }
    void Drop(Uint32 type, const char* path) {
        SDL_Event e{};
        e.type = type;
        // The event carries SDL's window id, not the form's handle, so the backend is asked for
        // the window that belongs to the handle.
        e.drop.windowID = FBackend->WindowOf(FForm->Handle())->Id();
        // SDL expects whoever handles a drop event to release the name with SDL_free, so it must
        // come from SDL's allocator. Begin and complete events carry no name.
        e.drop.file = path ? SDL_strdup(path) : nullptr;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    bool PumpUntil(const std::function<bool()>& done) { return PumpSdlUntil(*FBackend, *FApp, done); }

    std::unique_ptr<TApplication> FApp;
    std::unique_ptr<TSdlBackend> FBackend;
    TForm* FForm = nullptr;
    TKELDroppedFiles* FDropped = nullptr;
    int FEnds = 0;
};

TEST_F(SdlDropTest, ADropOnTheWindowReachesAnActiveComponentAsOneDrop) {
    FDropped->SetActive(true);
    Drop(SDL_DROPBEGIN, nullptr);
    Drop(SDL_DROPFILE, "/tmp/first file.txt");
    // The literal is split because the b after \x9C would otherwise be read as another hex digit.
    Drop(SDL_DROPFILE, "/tmp/zwei/\xC3\x9C" "berschrift.tfm");
    Drop(SDL_DROPCOMPLETE, nullptr);
    // Two files between one begin and one complete event must end as a single drop, so FEnds is 1
    // and not 2.
    ASSERT_TRUE(PumpUntil([&] { return FEnds == 1; }));
    EXPECT_EQ(FDropped->NoFilesDropped(), 2);
    ASSERT_EQ(FDropped->DroppedItems()->Count(), 2);
    // The items hold the bare file name, although the paths were pushed with their directories.
    EXPECT_EQ((*FDropped->DroppedItems())[0], "first file.txt");
    EXPECT_EQ((*FDropped->DroppedItems())[1], "\xC3\x9C" "berschrift.tfm");
    EXPECT_EQ(PendingDrops(), 0u);
}

TEST_F(SdlDropTest, AnInactiveComponentsWindowTakesNothing) {
    Drop(SDL_DROPFILE, "/tmp/ignored.txt");
    Drop(SDL_DROPCOMPLETE, nullptr);
    while (FBackend->PumpEvents(0)) FApp->ProcessMessages();
    // The loop body does not run once PumpEvents returns false, so this handles whatever is still
    // queued before the counts are checked.
    FApp->ProcessMessages();
    EXPECT_EQ(FEnds, 0);
    EXPECT_EQ(PendingDrops(), 0u);
}

}  // namespace
}  // namespace tamarin
