#pragma once
// What every floating list shows: a tool-window caption bar and a sizing
// border around its client area.
#include <gtest/gtest.h>

#include "host/user/User.h"
#include "host/vcl/WinControl.h"

namespace tamarin::testing {

inline void ExpectFloatingToolWindow(TWinControl& c) {
    HWND h = c.Handle();
    const DWORD style = DWORD(GetWindowLongA(h, GWL_STYLE));
    EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME), DWORD(WS_CAPTION | WS_THICKFRAME)) << c.ClassName();
    EXPECT_TRUE(GetWindowLongA(h, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) << c.ClassName();
    TRect client;
    GetClientRect(h, &client);
    // A four-pixel sizing frame all round and the 16-pixel tool caption.
    EXPECT_EQ(client.Width(), c.Width() - 8) << c.ClassName();
    EXPECT_EQ(client.Height(), c.Height() - 8 - 16) << c.ClassName();
}

}  // namespace tamarin::testing
