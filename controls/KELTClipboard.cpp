/*
 * Shows the current clipboard contents in a scroll box and follows their changes as a member of
 * the Windows clipboard viewer chain. CreateWnd joins the chain and DestroyWnd leaves it, so
 * membership lasts as long as the window handle. A change notice goes on to the next viewer,
 * corrects FViewFormat, raises OnChange and then rebuilds the display. CreatePaintControl does the
 * rebuilding: it frees the old child, asks GetDrawFormat what to show and has a memo, an image or
 * the copied control itself take its place in FPaintControl.
 */
#include "controls/KELTClipboard.h"

#include <vector>

#include "host/core/FormFiles.h"
#include "host/core/FormParser.h"
#include "host/gdi/Bitmap.h"
#include "host/stdctrls/ExtImage.h"
#include "host/stdctrls/Memo.h"
#include "host/vcl/Clipbrd.h"
#include "render/KELCenterControl.h"

namespace tamarin {

// Gives 0, which is no clipboard format, for values without data of their own such as fDefault and
// fEmpty; Holds relies on that to answer false for them.
UINT KELClipFormatToClipboard(TKELClipFormat Format) {
    switch (Format) {
        case fText: return CF_TEXT;
        case fBitmap: return CF_BITMAP;
        case fMetafile: return CF_METAFILEPICT;
        case fOemText: return CF_OEMTEXT;
        case fPicture: return CF_PICTURE();
        case fComponent: return CF_COMPONENT();
        default: return 0;
    }
}

TKELClipFormat KELClipboardToClipFormat(UINT Format) {
    for (TKELClipFormat f : {fText, fBitmap, fMetafile, fOemText, fPicture, fComponent})
        if (Format != 0 && KELClipFormatToClipboard(f) == Format) return f;
    return fDefault;
}

namespace {

bool Holds(TKELClipFormat f) {
    UINT format = KELClipFormatToClipboard(f);
    return format != 0 && Clipboard()->HasFormat(format);
}

bool ClipboardEmpty() { return Clipboard()->FormatCount() == 0; }

// Whether every object of a copied component's form text is a registered
// visual control; the text is only parsed here, nothing is built.
enum class TCopiedKind { Controls, LoneComponent, Refused };

// A registered non-visual root without children is a LoneComponent. Otherwise one unsuitable class
// anywhere in the tree refuses the whole: a panel with a timer on it is Refused, a timer alone is
// not. The walk uses its own stack, so deep nesting does not use up the call stack.
TCopiedKind CheckCopied(const TFormObject& root) {
    const TClassInfo& control = TControl::StaticClass();
    const TClassInfo* rootClass = GetClass(root.ClassName);
    if (rootClass && rootClass->CanCreateComponent() && !rootClass->InheritsFrom(control) && root.Children.empty())
        return TCopiedKind::LoneComponent;
    std::vector<const TFormObject*> pending{&root};
    while (!pending.empty()) {
        const TFormObject* node = pending.back();
        pending.pop_back();
        const TClassInfo* cls = GetClass(node->ClassName);
        if (!cls || !cls->CanCreateComponent() || !cls->InheritsFrom(control)) return TCopiedKind::Refused;
        for (const TFormObject& child : node->Children) pending.push_back(&child);
    }
    return TCopiedKind::Controls;
}

}  // namespace

TKELClipboard::TKELClipboard(TComponent* AOwner) : TScrollBox(AOwner), FAbout(std::make_unique<TKELAbout>(this)) {
    SetControlStyle(TControlStyle{csAcceptsControls, csCaptureMouse, csDesignInteractive, csClickEvents, csSetCaption,
                                  csDoubleClicks});
    SetBounds(Left(), Top(), 185, 41);
    SetParentColor(false);
    SetColor(clWindow);
    // Ctl3D is True from the scroll box already; setting it again would turn
    // ParentCtl3D off as well.
    SetBorderStyle(bsSingle);
}

TKELClipboard::~TKELClipboard() {
    OnChange = nullptr;
    BeginDestroy();
    // Here, not in the base destructor, so that DestroyWnd leaves the chain.
    DestroyHandle();
}

void TKELClipboard::CreateWnd() {
    inherited::CreateWnd();
    // The returned window is the rest of the chain. It has to be kept, both to pass messages on
    // and to leave the chain later.
    FNextViewer = SetClipboardViewer(Handle());
}

void TKELClipboard::DestroyWnd() {
    // Must come while the handle still exists: the viewer before this one is then linked to
    // FNextViewer, and without that the windows behind would be cut off.
    if (HandleAllocated()) ChangeClipboardChain(Handle(), FNextViewer);
    FNextViewer = nullptr;
    inherited::DestroyWnd();
}

void TKELClipboard::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    // The child can be freed by someone else; forgetting it here keeps FreePaintControl from
    // deleting it twice.
    if (Operation == opRemove && AComponent == FPaintControl) FPaintControl = nullptr;
}

void TKELClipboard::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_DRAWCLIPBOARD: ClipboardChanged(Message); return;
        case WM_CHANGECBCHAIN: ChainChanged(Message); return;
        case WM_DESTROYCLIPBOARD:
            FViewFormat = fEmpty;
            Change();
            CreatePaintControl();
            return;
        case WM_SIZE:
            inherited::Dispatch(Message);
            if (FPaintControl) KELCenterControl(FPaintControl);
            return;
        default: inherited::Dispatch(Message);
    }
}

void TKELClipboard::ClipboardChanged(TMessage& Message) {
    // Passed on first, so the viewers behind get the notice whatever happens while the contents
    // are shown here.
    if (FNextViewer) SendMessageA(FNextViewer, Message.Msg, Message.WParam, Message.LParam);
    // A chosen format survives as long as the clipboard holds it. With fBitmap chosen and only
    // text copied, the choice falls back to fDefault; fEmpty does the same once there are contents
    // again.
    if (ClipboardEmpty()) FViewFormat = fEmpty;
    else if (!Holds(FViewFormat)) FViewFormat = fDefault;
    // OnChange comes before the rebuild, so a ViewFormat set in the handler is the one the rebuild
    // uses.
    Change();
    CreatePaintControl();
    inherited::Dispatch(Message);
}

void TKELClipboard::ChainChanged(TMessage& Message) {
    HWND removed = HWND(Message.WParam), next = HWND(Message.LParam);
    // In a chain of this window, B and C, B leaving arrives with next as C. The link is replaced
    // before the message is sent on, so it goes to C and not to the window that is leaving.
    if (removed == FNextViewer) FNextViewer = next;
    if (removed != (HandleAllocated() ? Handle() : nullptr) && FNextViewer)
        SendMessageA(FNextViewer, Message.Msg, Message.WParam, Message.LParam);
}

void TKELClipboard::SetViewFormat(TKELClipFormat Value) {
    if (Value == FViewFormat) return;
    // A format the clipboard does not hold becomes fDefault, and so do fEmpty and fUnknown, which
    // have no clipboard number.
    FViewFormat = Holds(Value) && ValidFormat(Value) ? Value : fDefault;
    CreatePaintControl();
}

std::string TKELClipboard::GetClipboardFormatNames(int Index) const {
    if (Index < 0 || Index >= Clipboard()->FormatCount()) return {};
    UINT format = Clipboard()->Formats(Index);
    switch (format) {
        case CF_TEXT: return "Text";
        case CF_BITMAP: return "Bitmap";
        case CF_METAFILEPICT: return "Metafile picture";
        case CF_SYLK: return "SYLK";
        case CF_DIF: return "DIF";
        case CF_TIFF: return "Tag Image";
        case CF_OEMTEXT: return "OEM Text";
        case CF_DIB: return "DIB Bitmap";
        case CF_PENDATA: return "Pen Data";
        case CF_RIFF: return "RIFF File";
        case CF_WAVE: return "Wave";
        default: {
            char name[256];
            // The length excludes the terminator; 0, for a format without a registered name, gives
            // an empty string.
            int n = GetClipboardFormatNameA(format, name, 255);
            return std::string(name, n > 0 ? std::size_t(n) : 0);
        }
    }
}

bool TKELClipboard::CanDrawFormat(UINT Format) const { return KELClipboardToClipFormat(Format) != fUnknown; }

void TKELClipboard::Change() {
    if (OnChange) OnChange(this);
}

bool TKELClipboard::ValidFormat(TKELClipFormat Format) const {
    if (Format == fDefault || Format == fEmpty || Format == fUnknown) return true;
    return Holds(Format);
}

TKELClipFormat TKELClipboard::GetDrawFormat() const {
    if (ClipboardEmpty()) return fEmpty;
    if (FViewFormat != fDefault) return FViewFormat;
    // The order is the preference: contents held as both text and bitmap show as text. fPicture is
    // not tried, so it shows only when ViewFormat names it.
    for (TKELClipFormat f : {fText, fOemText, fBitmap, fMetafile, fComponent})
        if (Holds(f)) return f;
    return fUnknown;
}

void TKELClipboard::FreePaintControl() {
    TControl* old = FPaintControl;
    // Cleared before the delete, so nothing that runs during it can reach the dying control
    // through FPaintControl.
    FPaintControl = nullptr;
    delete old;
}

void TKELClipboard::CreatePaintControl() {
    FreePaintControl();
    if (ClipboardEmpty()) return;
    TKELClipFormat f = GetDrawFormat();
    if (!ValidFormat(f)) f = fUnknown;
    switch (f) {
        case fBitmap:
        case fMetafile:
        case fPicture:
        case fIcon: ShowPicture(f); break;
        case fComponent: ShowComponent(); break;
        default: ShowText(f); break;
    }
}

void TKELClipboard::ShowText(TKELClipFormat Format) {
    auto* memo = new TMemo(this);
    FPaintControl = memo;
    memo->SetBorderStyle(bsNone);
    memo->SetParent(this);
    memo->SetBounds(0, 0, memo->Width(), memo->Height());
    memo->SetScrollBars(ssBoth);
    memo->SetAlign(alClient);
    if (Format == fOemText) memo->Font()->SetName("Terminal");
    memo->SetVisible(true);
    if (Clipboard()->HasFormat(CF_TEXT)) memo->PasteFromClipboard();
    else memo->SetText(ClipboardEmpty() ? EmptyText : UnknownText);
    // Comes last, because a read-only edit control takes no paste.
    memo->SetReadOnly(true);
}

void TKELClipboard::ShowPicture(TKELClipFormat Format) {
    auto* image = new TImage(this);
    FPaintControl = image;
    image->SetParent(this);
    image->SetAutoSize(true);
    image->SetBounds(0, 0, image->Width(), image->Height());
    image->SetVisible(true);
    try {
        if (Format == fPicture && Clipboard()->HasFormat(CF_PICTURE())) image->Picture()->Assign(Clipboard());
        else if (Format == fBitmap && Clipboard()->HasFormat(CF_BITMAP)) image->Picture()->Bitmap()->Assign(Clipboard());
        // This host keeps no metafiles: a metafile shows as an empty picture.
    } catch (EInvalidOperation&) {
        // The format went away between the question and the read.
    }
    // Centred only now, since AutoSize may have changed the size when the picture was loaded.
    KELCenterControl(image);
}

void TKELClipboard::ShowComponent() {
    const std::string text = Clipboard()->ComponentText();
    TComponent* copied = nullptr;
    try {
        // The classes are checked on the parsed text before ReadComponentText builds anything, so
        // refused contents create no objects. A lone component has nothing to draw and leaves the
        // box blank; refused or malformed text ends in the memo below.
        TCopiedKind kind = CheckCopied(ParseForm(text));
        if (kind == TCopiedKind::LoneComponent) return;
        if (kind == TCopiedKind::Controls) copied = ReadComponentText(text, this);
    } catch (Exception&) {
        copied = nullptr;  // a malformed stream; the reader left nothing behind
    }
    auto* control = dynamic_cast<TControl*>(copied);
    if (!control) {
        delete copied;
        ShowText(fUnknown);
        return;
    }
    FPaintControl = control;
    control->SetBounds(1, 1, control->Width(), control->Height());
    control->SetParent(this);
    KELCenterControl(control);
}

TAMARIN_REGISTER_CLASS(TKELClipboard) {
    published.add("About", &TKELClipboard::About);
    // Kept out of form files by Stored(false), as its value depends on what the clipboard holds at
    // the moment.
    published.add("ViewFormat", &TKELClipboard::ViewFormat, &TKELClipboard::SetViewFormat).Default(fDefault).Stored(false);
    published.redeclare("Color").Default(clWindow);
    published.redeclare("ParentColor").Default(false);
}

}  // namespace tamarin
