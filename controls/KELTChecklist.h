#pragma once
// TKELChecklist: an owner-drawn list box whose every line carries an 11 x 11
// check-box glyph before its text, written with the 3D font painter. A left
// click on the glyph or the text toggles the item (through the grayed state
// when AllowGrayed is set); there is no keyboard toggle. By default the list
// floats: a tool window with a caption bar and a sizing border.
//
// Each item's state lives in a TKELItemState in the item's Objects slot. The
// list creates and frees those objects itself: one goes when its item is
// deleted, the list cleared, its slot overwritten or the list destroyed.
// Anything else found in a slot (another list's object after items were
// assigned across) is never touched: the item reads as unchecked.
#include <array>
#include <memory>
#include <unordered_map>

#include "foundation/KELClasses.h"
#include "host/gdi/Bitmap.h"
#include "host/stdctrls/ListBox.h"
#include "host/stdctrls/StdButtons.h"
#include "render/KELFont3D.h"

namespace tamarin {

class TKELItemState : public TObject {
    TAMARIN_CLASS(TKELItemState, TObject)
public:
    bool Checked = false;
    TCheckBoxState State = cbUnchecked;
};

// The glyph of a state: 11 x 11 in white, silver and black.
std::unique_ptr<TBitmap> MakeChecklistGlyph(TCheckBoxState state);

class TKELChecklist : public TCustomListBox {
    TAMARIN_CLASS(TKELChecklist, TCustomListBox)
public:
    explicit TKELChecklist(TComponent* AOwner);
    ~TKELChecklist() override;

    TKELAbout* About() const { return FAbout.get(); }
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
    int Offset() const { return FOffset; }
    void SetOffset(int Value);
    TKELFont3D* Font3D() const { return FFont3D.get(); }
    void Set3D(TKELFont3D* Value);
    bool Float() const { return FFloat; }
    void Setfloat(bool Value);

    // Out of range: False / cbUnchecked, and writing does nothing.
    bool Checked(int Index);
    void SetChecked(int Index, bool Value);
    TCheckBoxState State(int Index);
    void SetState(int Index, TCheckBoxState Value);

    // The window styles of the last window creation.
    DWORD CreatedStyle() const { return FCreatedStyle; }
    DWORD CreatedExStyle() const { return FCreatedExStyle; }

    // Kept for form files; the host list has no columns or tab stops.
    int Columns() const { return FColumns; }
    void SetColumns(int Value) { FColumns = Value; }
    bool IntegralHeight() const { return FIntegralHeight; }
    void SetIntegralHeight(bool Value) { FIntegralHeight = Value; }
    int TabWidth() const { return FTabWidth; }
    void SetTabWidth(int Value) { FTabWidth = Value; }

    void Dispatch(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void DrawItem(int Index, TRect Rect, TOwnerDrawState State) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void ItemObjectReleased(TObject* Object) override;

private:
    // The item's own state object, made when the slot holds none of ours.
    TKELItemState* StateOf(int Index);
    void AdjustItemHeight();
    const TBitmap* GlyphOf(TCheckBoxState state) const { return FGlyphs[size_t(state)].get(); }

    std::array<std::unique_ptr<TBitmap>, 3> FGlyphs;  // by TCheckBoxState
    std::unique_ptr<TKELFont3D> FFont3D;
    DWORD FCreatedStyle = 0;
    DWORD FCreatedExStyle = 0;
    bool FFloat = true;
    bool FAllowGrayed = false;
    int FOffset = 4;
    std::unique_ptr<TKELAbout> FAbout;
    std::unordered_map<TObject*, std::unique_ptr<TKELItemState>> FStates;
    int FColumns = 0;
    bool FIntegralHeight = false;
    int FTabWidth = 0;
};

}  // namespace tamarin
