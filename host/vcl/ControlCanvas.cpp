/*
 * Lets a canvas borrow a window DC on demand and return it later. CreateHandle asks GetControlDC
 * for one and enters the canvas in a shared list; FreeHandle releases the DC and takes the canvas
 * off again. FreeDeviceContexts walks that list to return the DCs of canvases it can lock.
 */
#include "host/vcl/ControlCanvas.h"

#include <algorithm>
#include <vector>

#include "host/gdi/DeviceContext.h"
#include "host/vcl/WinControl.h"

namespace tamarin {

namespace {

std::vector<TControlCanvas*>& CanvasesWithDC() {
    static std::vector<TControlCanvas*> list;
    return list;
}

}  // namespace

HDC GetControlDC(TControl* control, HWND& window) {
    if (!control) return nullptr;
    if (control->IsWindowed()) {
        window = static_cast<TWinControl*>(control)->Handle();
        return GetDC(window);
    }
    TWinControl* parent = control->Parent();
    if (!parent) throw EInvalidOperation("Control '" + control->Name() + "' has no parent window");
    HDC dc = GetControlDC(parent, window);
    if (!dc) return nullptr;
    SetViewportOrgEx(dc, control->Left(), control->Top(), nullptr);
    IntersectClipRect(dc, 0, 0, control->Width(), control->Height());
    return dc;
}

void FreeDeviceContexts() {
    // Works on a copy, because FreeHandle erases the canvas from the shared list during the loop.
    std::vector<TControlCanvas*> list = CanvasesWithDC();
    for (TControlCanvas* c : list)
        if (c->TryLock()) {
            c->FreeHandle();
            c->Unlock();
        }
}

TControlCanvas::~TControlCanvas() { FreeHandle(); }

void TControlCanvas::SetControl(TControl* value) {
    if (value == FControl) return;
    // A DC still held belongs to the old control, so it goes back before the switch.
    FreeHandle();
    FControl = value;
}

void TControlCanvas::CreateHandle() {
    if (!FControl) {
        TCanvas::CreateHandle();
        return;
    }
    if (!FDeviceContext) {
        FDeviceContext = GetControlDC(FControl, FWindowHandle);
        if (FDeviceContext) CanvasesWithDC().push_back(this);
    }
    SetHandle(FDeviceContext);
}

void TControlCanvas::FreeHandle() {
    if (!FDeviceContext) return;
    // The canvas lets go of the handle before ReleaseDC makes it invalid.
    if (HandleAllocated()) SetHandle(nullptr);
    ReleaseDC(FWindowHandle, FDeviceContext);
    FDeviceContext = nullptr;
    FWindowHandle = nullptr;
    auto& list = CanvasesWithDC();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

TAMARIN_REGISTER_CLASS(TControlCanvas) {}

}  // namespace tamarin
