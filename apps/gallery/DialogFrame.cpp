/*
 * Builds a dialog frame from nested panels and can resize it later. Both functions repeat the same
 * margins, so a change to one must be made in the other.
 */
#include "apps/gallery/DialogFrame.h"

namespace tamarin::gallery {

TPanel* DialogFrame(TForm& form, TWinControl& parent, int x, int y, const std::string& caption, TSize client) {
    auto* frame = new TPanel(&form);
    frame->SetBevelOuter(bvRaised);
    frame->SetBevelInner(bvNone);
    frame->SetCaption("");
    frame->SetParent(&parent);
    // A 200 x 100 client gives a 202 x 120 frame: 1 pixel at each side, 19 above the body and 1
    // below it.
    frame->SetBounds(x, y, client.cx + 2, client.cy + 20);
    auto* title = new TPanel(&form);
    title->SetParent(frame);
    title->SetAlign(alTop);
    title->SetBevelOuter(bvNone);
    title->SetHeight(18);
    title->SetAlignment(taLeftJustify);
    title->SetColor(clActiveCaption);
    title->Font()->SetColor(clCaptionText);
    title->Font()->SetStyle({fsBold});
    title->SetCaption(" " + caption);
    auto* body = new TPanel(&form);
    body->SetBevelOuter(bvNone);
    body->SetCaption("");
    body->SetParent(frame);
    body->SetBounds(1, 19, client.cx, client.cy);
    return body;
}

void SizeDialogFrame(TPanel* body, TSize client) {
    body->SetBounds(1, 19, client.cx, client.cy);
    // Body must come from DialogFrame, as whatever its parent is gets resized.
    TWinControl* frame = body->Parent();
    frame->SetBounds(frame->Left(), frame->Top(), client.cx + 2, client.cy + 20);
}

}  // namespace tamarin::gallery
