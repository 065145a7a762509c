/*
 * Keeps the limits and the position consistent and paints the result as blocks. Both limit setters
 * finish in SetPosition, whose clamp keeps FMin <= FPosition <= FMax, and Paint relies on that
 * order to turn the position into a pixel count.
 */
#include "host/stdctrls/ProgressBar.h"

#include <algorithm>

#include "host/gdi/Edges.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TProgressBar) {
    published.promote({"Align", "Enabled", "ShowHint", "Visible", "TabOrder", "TabStop"});
    published.add("Min", &TProgressBar::Min, &TProgressBar::SetMin).Default(0);
    published.add("Max", &TProgressBar::Max, &TProgressBar::SetMax).Default(100);
    published.add("Position", &TProgressBar::Position, &TProgressBar::SetPosition).Default(0);
    published.add("Step", &TProgressBar::Step, &TProgressBar::SetStep).Default(10);
}

TProgressBar::TProgressBar(TComponent* AOwner) : TCustomControl(AOwner) {
    SetBounds(0, 0, 150, 16);
}

void TProgressBar::SetMin(int value) {
    FMin = value;
    // A Min above Max drags Max along, since std::clamp needs ordered bounds.
    FMax = std::max(FMax, FMin);
    SetPosition(FPosition);
    // SetPosition returns early for an unchanged position, yet the filled share has changed.
    Invalidate();
}

void TProgressBar::SetMax(int value) {
    FMax = value;
    FMin = std::min(FMin, FMax);
    SetPosition(FPosition);
    Invalidate();
}

void TProgressBar::SetPosition(int value) {
    value = std::clamp(value, FMin, FMax);
    if (value == FPosition) return;
    FPosition = value;
    Invalidate();
}

void TProgressBar::Paint() {
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(r);
    DrawEdge(c->Handle(), &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    InflateRect(r, -1, -1);
    const long long span = (long long)FMax - FMin;
    if (span <= 0 || r.Width() <= 0) return;
    // A 150 by 16 client area leaves 146 by 12 inside the edge; 50 of 0..100 fills 73 pixels, in
    // blocks of 8, the last cut to 1.
    const int filled = int((long long)r.Width() * (FPosition - FMin) / span);
    // Blocks as wide as two thirds of the bar's height, a pixel apart.
    const int block = std::max(2, r.Height() * 2 / 3);
    c->Brush()->SetColor(clHighlight);
    for (int x = r.Left; x < r.Left + filled; x += block + 1)
        c->FillRect({x, r.Top, std::min(x + block, r.Left + filled), r.Bottom});
}

}  // namespace tamarin
