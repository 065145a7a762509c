#pragma once
// Tray tests: a headless session whose notification area is a recorder, and
// a main form with a frame that stands for the application on the taskbar.
#include <string>

#include "host/gdi/GdiObjects.h"
#include "host/gdi/Icon.h"
#include "host/system/NotifyIcon.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {

class TrayTest : public VclTest {
protected:
    TNotificationAreaRecorder FArea;
    TNotificationAreaScope FAreaScope{FArea};
    TForm* FMain = nullptr;

    TrayTest() {
        FApp->SetTitle("Tray Demo");
        FMain = new TForm(FApp.get());
        FMain->SetName("MainForm");
        FMain->SetCaption("Main");
        FMain->SetBounds(100, 100, 320, 200);
        FApp->SetMainForm(FMain);
    }
    void ShowMain() {
        FMain->Show();
        Pump();
    }
    // A person clicking the main form's minimise button.
    void ClickMinimise() {
        const TRect r = FMain->BoundsRect();
        FBackend.Click(TPoint{r.Right - 48, r.Top + 13});
    }
    // What the area does for a person at the icon, delivered by the loop.
    void AtIcon(UINT mouseMessage, std::optional<TPoint> at = std::nullopt) {
        ASSERT_TRUE(FArea.Mouse(mouseMessage, at)) << "no icon shown";
        Pump();
    }
};

// A size x size icon of one colour.
inline void FillIcon(TIcon& icon, COLORREF colour, int size = 16) {
    ICONINFO info;
    info.hbmColor = CreateBitmapFromSurface(std::make_shared<TSurface>(size, size, colour));
    info.hbmMask = CreateBitmapFromSurface(std::make_shared<TSurface>(size, size, 0x000000, true));
    icon.SetHandle(CreateIconIndirect(&info));
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
}

}  // namespace tamarin::testing
