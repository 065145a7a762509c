#pragma once
// TKELHeader: a bar of titled sections side by side, whose borders the user
// drags with the mouse to resize them; the last section always fills the
// rest of the bar. Titles are drawn by the three-dimensional text painter
// over the control's background. The sections live in TKELHeaderStrings,
// which form files store with each section's width beside its title.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/KELControls.h"
#include "host/core/Strings.h"
#include "host/vcl/OwnerDraw.h"
#include "render/KELFont3D.h"

namespace tamarin {

class TKELHeader;

// One section: the line's object (not owned), its width in pixels and its title.
struct TKELHeaderSection {
    TObject* Object = nullptr;
    int Width = 0;
    std::string Title;
};

// Sender, the section's index and its width.
using TSectionEvent = std::function<void(TObject* Sender, int ASection, int AWidth)>;

// The sections of a header as a string list: the strings are the titles,
// the objects the sections' objects. A new or retitled section is as wide as
// its title in the header's font plus 8 (75 without a header). Every change
// but Clear repaints the header.
class TKELHeaderStrings : public TStrings {
    TAMARIN_CLASS(TKELHeaderStrings, TStrings)
public:
    static constexpr int DefaultWidth = 75;

    explicit TKELHeaderStrings(TKELHeader* header = nullptr) : FHeader(header) {}
    ~TKELHeaderStrings() override;

    int Count() const override { return int(FSections.size()); }
    std::string Get(int index) const override;
    TObject* GetObject(int index) const override;
    void Put(int index, const std::string& s) override;
    void PutObject(int index, TObject* obj) override;
    void Insert(int index, const std::string& s) override;
    void Delete(int index) override;
    void Clear() override;

    // Takes the lines of another string list and keeps the widths of the
    // sections that survive: every section whose title the source lacks
    // goes, and each source line takes over the next remaining section
    // when their titles match (exactly); other lines become new sections.
    void Assign(TPersistent* Source) override;

    // Raises EStringListError for an index outside the list.
    const TKELHeaderSection& Section(int index) const;
    void SetSectionWidth(int index, int width);

    // The form-file form: one entry per section, NUL, the width in
    // decimal, NUL, the title. Reading replaces the list; an entry without
    // the leading NUL is a title of width 75, as is one whose width is no
    // number.
    TStringVector StoredSections() const;
    void SetStoredSections(const TStringVector& entries);
    bool HasSections() const { return !FSections.empty(); }

protected:
    // Holds the header's repaints back while the list is being updated and
    // repaints it once at the end.
    void SetUpdateState(bool updating) override;

private:
    void CheckIndex(int index) const;
    int NewSectionWidth(const std::string& title) const;
    void Changed();

    TKELHeader* FHeader;
    std::vector<std::unique_ptr<TKELHeaderSection>> FSections;
    bool FUpdating = false;
};

class TKELHeader : public TKELCustomControl {
    TAMARIN_CLASS(TKELHeader, TKELCustomControl)
public:
    explicit TKELHeader(TComponent* AOwner);
    ~TKELHeader() override;

    TStrings* Sections() const;
    TKELHeaderStrings* SectionList() const { return FSections.get(); }
    // Assigns Value's lines (TKELHeaderStrings::Assign keeps surviving widths).
    void SetSections(TStrings* Value);
    bool AllowResize() const { return FAllowResize; }
    void SetAllowResize(bool Value) { FAllowResize = Value; }
    // bsSingle draws a one-pixel border around the bar; a change recreates
    // the window.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    TKELFont3D* Font3D() const { return FFont3D.get(); }
    void SetFont3D(TKELFont3D* Value);

    // A section's width: the last one's is what the others leave of the
    // client width; an index outside the list answers 0.
    int GetWidth(int Index) const;
    // Stores the width and repaints; a negative index is ignored, one beyond
    // the list raises EStringListError.
    void SetWidth(int Index, int Value);
    using TKELCustomControl::SetWidth;

    // The section whose border the sizing cursor is over (-1: none) and
    // whether a press there resizes it.
    int ResizeSection() const { return FResizeSection; }
    bool Resizing() const { return FResizing; }

    void Dispatch(TMessage& Message) override;

    TSectionEvent OnSizing;
    TSectionEvent OnSized;

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    // OnSizing, while a border is dragged.
    virtual void Sizing(int ASection, int AWidth);
    // OnSized, when the drag ends; in design mode the form's designer hears
    // that the form changed.
    virtual void Sized(int ASection, int AWidth);

private:
    // The sum of the stored widths of sections 0 to last, inclusive.
    long long WidthsUpTo(int last) const;
    void ChooseCursor(TMessage& Message);

    std::unique_ptr<TKELHeaderStrings> FSections;
    TPoint FHitPoint{};  // screen position of the last hit test
    std::unique_ptr<TKELFont3D> FFont3D;
    bool FResizing = false;
    bool FAllowResize = true;
    TBorderStyle FBorderStyle = bsSingle;
    int FResizeSection = -1;
    int FMouseOffset = 0;  // from the border to the mouse when the cursor was chosen
};

}  // namespace tamarin
