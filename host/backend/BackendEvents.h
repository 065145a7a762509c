#pragma once
// What a backend reports about the real screen, mouse and keyboard, in
// terms the window layer turns into messages without knowing the backend.
//
// Coordinates: mouse events carry both the screen point (X, Y) and the
// point inside the backend window (LocalX, LocalY); the screen point is the
// window's position plus the local point. Keys carry Win32 virtual-key
// codes (the vk namespace below); text arrives one Unicode code point per
// event, already decoded, so that the window layer can send one WM_CHAR
// each. Window events name the backend window by WindowId.
#include <cstdint>
#include <string>

namespace tamarin {

enum class TBackendEventKind : std::uint8_t {
    None,
    MouseMove,
    MouseDown,
    MouseUp,
    MouseWheel,            // WheelDelta / WheelDeltaX in WHEEL_DELTA units (120 a notch)
    MouseLeave,            // the pointer left the window
    MouseEnter,            // the pointer entered the window
    KeyDown,               // also for auto-repeat (Repeat = true)
    KeyUp,
    Text,                  // CodePoint
    WindowMoved,           // X, Y: the window's new screen position
    WindowResized,         // Width, Height: the new size (also after our own resizes)
    WindowShown,
    WindowHidden,
    WindowMinimized,
    WindowMaximized,
    WindowRestored,
    WindowExposed,         // the system lost the window's pixels: present everything again
    WindowCloseRequested,  // the user asked the system to close the window
    WindowFocusGained,     // keyboard focus
    WindowFocusLost,
    FileDrop,              // Path: one dropped file; a drop of several gives one event each
    DropComplete,          // the end of one drop (after its FileDrop events)
    Quit,                  // the session asks the application to end
    Wake,                  // a wake-up from another thread (see TSdlEventPump::Wake)
    ClipboardChanged,      // the desktop's clipboard changed (also after our own copies)
};

enum class TBackendButton : std::uint8_t { None, Left, Right, Middle, X1, X2 };

// Bits of TBackendEvent::Modifiers: the keyboard's modifiers and the mouse
// buttons held at the time of the event (after a press, with its button;
// after a release, without it).
namespace bk {
inline constexpr std::uint32_t Shift = 0x0001;
inline constexpr std::uint32_t Ctrl = 0x0002;
inline constexpr std::uint32_t Alt = 0x0004;
inline constexpr std::uint32_t Super = 0x0008;  // the logo key
inline constexpr std::uint32_t CapsLock = 0x0010;  // lock keys: on, not held
inline constexpr std::uint32_t NumLock = 0x0020;
inline constexpr std::uint32_t ScrollLock = 0x0040;
inline constexpr std::uint32_t LeftButton = 0x0100;
inline constexpr std::uint32_t RightButton = 0x0200;
inline constexpr std::uint32_t MiddleButton = 0x0400;
inline constexpr std::uint32_t X1Button = 0x0800;
inline constexpr std::uint32_t X2Button = 0x1000;
}  // namespace bk

struct TBackendEvent {
    TBackendEventKind Kind = TBackendEventKind::None;
    std::uint32_t WindowId = 0;  // the backend window; 0 when the event has none
    int X = 0;                   // mouse: screen point; WindowMoved: new position
    int Y = 0;
    int LocalX = 0;              // mouse: point inside the window
    int LocalY = 0;
    int Width = 0;               // WindowResized
    int Height = 0;
    TBackendButton Button = TBackendButton::None;  // MouseDown, MouseUp
    int WheelDelta = 0;          // MouseWheel: positive away from the user
    int WheelDeltaX = 0;         // MouseWheel: positive to the right
    std::uint16_t VirtualKey = 0;  // KeyDown, KeyUp: a vk:: code; 0 for a key without one
    std::uint16_t SidedKey = 0;    // VK_LSHIFT .. VK_RMENU for Shift, Ctrl, Alt; else VirtualKey
    bool Repeat = false;           // KeyDown from auto-repeat
    bool ExtendedKey = false;      // the Win32 "extended" bit: right Ctrl/Alt, the cursor block, ...
    std::uint32_t Modifiers = 0;   // bk:: bits
    char32_t CodePoint = 0;        // Text
    std::string Path;              // FileDrop, UTF-8
};

// Win32 virtual-key codes as the backends report them. They live in their
// own namespace so that the window layer can keep its own VK_ names (with
// the same values) without a clash.
namespace vk {
inline constexpr std::uint16_t VK_LBUTTON = 0x01;
inline constexpr std::uint16_t VK_RBUTTON = 0x02;
inline constexpr std::uint16_t VK_CANCEL = 0x03;
inline constexpr std::uint16_t VK_MBUTTON = 0x04;
inline constexpr std::uint16_t VK_XBUTTON1 = 0x05;
inline constexpr std::uint16_t VK_XBUTTON2 = 0x06;
inline constexpr std::uint16_t VK_BACK = 0x08;
inline constexpr std::uint16_t VK_TAB = 0x09;
inline constexpr std::uint16_t VK_CLEAR = 0x0C;
inline constexpr std::uint16_t VK_RETURN = 0x0D;
inline constexpr std::uint16_t VK_SHIFT = 0x10;
inline constexpr std::uint16_t VK_CONTROL = 0x11;
inline constexpr std::uint16_t VK_MENU = 0x12;
inline constexpr std::uint16_t VK_PAUSE = 0x13;
inline constexpr std::uint16_t VK_CAPITAL = 0x14;
inline constexpr std::uint16_t VK_ESCAPE = 0x1B;
inline constexpr std::uint16_t VK_SPACE = 0x20;
inline constexpr std::uint16_t VK_PRIOR = 0x21;
inline constexpr std::uint16_t VK_NEXT = 0x22;
inline constexpr std::uint16_t VK_END = 0x23;
inline constexpr std::uint16_t VK_HOME = 0x24;
inline constexpr std::uint16_t VK_LEFT = 0x25;
inline constexpr std::uint16_t VK_UP = 0x26;
inline constexpr std::uint16_t VK_RIGHT = 0x27;
inline constexpr std::uint16_t VK_DOWN = 0x28;
inline constexpr std::uint16_t VK_SELECT = 0x29;
inline constexpr std::uint16_t VK_PRINT = 0x2A;
inline constexpr std::uint16_t VK_EXECUTE = 0x2B;
inline constexpr std::uint16_t VK_SNAPSHOT = 0x2C;
inline constexpr std::uint16_t VK_INSERT = 0x2D;
inline constexpr std::uint16_t VK_DELETE = 0x2E;
inline constexpr std::uint16_t VK_HELP = 0x2F;
// '0'..'9' are 0x30..0x39 and 'A'..'Z' 0x41..0x5A, as their characters.
inline constexpr std::uint16_t VK_LWIN = 0x5B;
inline constexpr std::uint16_t VK_RWIN = 0x5C;
inline constexpr std::uint16_t VK_APPS = 0x5D;
inline constexpr std::uint16_t VK_SLEEP = 0x5F;
inline constexpr std::uint16_t VK_NUMPAD0 = 0x60;  // .. VK_NUMPAD9 = 0x69
inline constexpr std::uint16_t VK_MULTIPLY = 0x6A;
inline constexpr std::uint16_t VK_ADD = 0x6B;
inline constexpr std::uint16_t VK_SEPARATOR = 0x6C;
inline constexpr std::uint16_t VK_SUBTRACT = 0x6D;
inline constexpr std::uint16_t VK_DECIMAL = 0x6E;
inline constexpr std::uint16_t VK_DIVIDE = 0x6F;
inline constexpr std::uint16_t VK_F1 = 0x70;  // .. VK_F24 = 0x87
inline constexpr std::uint16_t VK_F24 = 0x87;
inline constexpr std::uint16_t VK_NUMLOCK = 0x90;
inline constexpr std::uint16_t VK_SCROLL = 0x91;
inline constexpr std::uint16_t VK_LSHIFT = 0xA0;
inline constexpr std::uint16_t VK_RSHIFT = 0xA1;
inline constexpr std::uint16_t VK_LCONTROL = 0xA2;
inline constexpr std::uint16_t VK_RCONTROL = 0xA3;
inline constexpr std::uint16_t VK_LMENU = 0xA4;
inline constexpr std::uint16_t VK_RMENU = 0xA5;
inline constexpr std::uint16_t VK_BROWSER_BACK = 0xA6;
inline constexpr std::uint16_t VK_BROWSER_FORWARD = 0xA7;
inline constexpr std::uint16_t VK_BROWSER_REFRESH = 0xA8;
inline constexpr std::uint16_t VK_BROWSER_STOP = 0xA9;
inline constexpr std::uint16_t VK_BROWSER_SEARCH = 0xAA;
inline constexpr std::uint16_t VK_BROWSER_FAVORITES = 0xAB;
inline constexpr std::uint16_t VK_BROWSER_HOME = 0xAC;
inline constexpr std::uint16_t VK_VOLUME_MUTE = 0xAD;
inline constexpr std::uint16_t VK_VOLUME_DOWN = 0xAE;
inline constexpr std::uint16_t VK_VOLUME_UP = 0xAF;
inline constexpr std::uint16_t VK_MEDIA_NEXT_TRACK = 0xB0;
inline constexpr std::uint16_t VK_MEDIA_PREV_TRACK = 0xB1;
inline constexpr std::uint16_t VK_MEDIA_STOP = 0xB2;
inline constexpr std::uint16_t VK_MEDIA_PLAY_PAUSE = 0xB3;
inline constexpr std::uint16_t VK_LAUNCH_MAIL = 0xB4;
inline constexpr std::uint16_t VK_LAUNCH_MEDIA_SELECT = 0xB5;
inline constexpr std::uint16_t VK_LAUNCH_APP1 = 0xB6;
inline constexpr std::uint16_t VK_LAUNCH_APP2 = 0xB7;
inline constexpr std::uint16_t VK_OEM_1 = 0xBA;       // ;:
inline constexpr std::uint16_t VK_OEM_PLUS = 0xBB;    // =+
inline constexpr std::uint16_t VK_OEM_COMMA = 0xBC;   // ,<
inline constexpr std::uint16_t VK_OEM_MINUS = 0xBD;   // -_
inline constexpr std::uint16_t VK_OEM_PERIOD = 0xBE;  // .>
inline constexpr std::uint16_t VK_OEM_2 = 0xBF;       // /?
inline constexpr std::uint16_t VK_OEM_3 = 0xC0;       // `~
inline constexpr std::uint16_t VK_OEM_4 = 0xDB;       // [{
inline constexpr std::uint16_t VK_OEM_5 = 0xDC;       // \|
inline constexpr std::uint16_t VK_OEM_6 = 0xDD;       // ]}
inline constexpr std::uint16_t VK_OEM_7 = 0xDE;       // '"
inline constexpr std::uint16_t VK_OEM_102 = 0xE2;     // the extra key of 102-key keyboards: <>
}  // namespace vk

}  // namespace tamarin
