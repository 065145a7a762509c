#include "files/KELTFileLabel.h"

#include "host/vcl/ControlMessages.h"
#include "host/vcl/ControlText.h"
#include "render/KELPrimitives.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELFileLabel) {
    using L = TKELFileLabel;
    published.add("About", &L::About);
    published.add("Filename", &L::Filename, &L::SetFilename).Type("TFileName");
    published.add("Separator", &L::SeparatorText, &L::SetSeparatorText).Type("Char").Default("\\");
    published.promote({"Align", "Alignment", "Color", "Enabled", "FocusControl"});
    published.add("FontBackground", &L::FontBackground, &L::SetFontBackground);
    published.promote("Font");
    published.add("Font3D", &L::Font3D, &L::SetFont3D);
    published.add("Frame", &L::Frame, &L::SetFrame);
    published.add("Background", &L::Background, &L::SetBackground);
    published.promote({"Transparent", "ShowHint", "Visible", "DragCursor", "DragMode", "ParentColor"});
    // The label starts with its own bold font.
    published.promote("ParentFont").Default(false);
    published.promote({"ParentShowHint", "PopupMenu", "ShowAccelChar", "OnClick", "OnDblClick", "OnMouseDown",
                       "OnMouseMove", "OnMouseUp", "OnDragDrop", "OnEndDrag", "OnStartDrag", "OnDragOver"});
}

std::string KELShortenPath(const std::string& filename, const TStrings& pieces, bool hasDrive, char separator,
                           int width, const std::function<int(const std::string&)>& widthOf) {
    if (filename.empty() || widthOf(filename) <= width) return filename;
    const std::string sep(1, separator);
    const std::string dots = "..." + sep;
    const std::string last = pieces.Count() > 0 ? pieces[pieces.Count() - 1] : std::string();
    int used = widthOf(last) + widthOf(dots);
    if (used >= width) return last;
    const std::string drive = hasDrive ? pieces[0] + sep : std::string();
    const int driveWidth = widthOf(drive);
    if (driveWidth + used >= width) return dots + last;
    used += driveWidth;
    // Folders from the last one backwards, while they fit; the first piece is
    // the drive or, without one, never shown.
    std::string middle;
    for (int i = pieces.Count() - 2; i >= 1; --i) {
        std::string candidate = pieces[i] + sep + middle;
        if (widthOf(candidate) + used > width) break;
        middle = std::move(candidate);
    }
    return drive + dots + middle + last;
}

TKELFileLabel::TKELFileLabel(TComponent* AOwner)
    : TCustomLabel(AOwner),
      FAbout(std::make_unique<TKELAbout>(this)),
      FFont3D(std::make_unique<TKELFont3D>(this)),
      FFrame(std::make_unique<TKELNoFrame>(this)) {
    FControlStyle.Include(csReplicatable);
    Font()->SetStyle({fsBold});
    SetAutoSize(false);
    SetWordWrap(false);
}

TKELFileLabel::~TKELFileLabel() {
    FFontBackground.Set(nullptr);
    FBackground.Set(nullptr);
    BeginDestroy();
}

void TKELFileLabel::SetFilename(const std::string& Value) {
    if (Value == FFilename) return;
    FFilename = Value;
    Split();
    Shorten();
}

void TKELFileLabel::SetSeparator(char Value) {
    if (Value == FSeparator) return;
    FSeparator = Value;
    Split();
    Shorten();
}

void TKELFileLabel::SetFont3D(TKELFont3D* Value) {
    if (Value && Value != FFont3D.get()) FFont3D->Assign(Value);
    Invalidate();
}

void TKELFileLabel::SetFrame(TKELFrame* Value) {
    if (Value && Value != FFrame.get()) FFrame->Assign(Value);
    Invalidate();
}

void TKELFileLabel::SetFontBackground(TKELBackground* Value) {
    FFontBackground.Set(Value);
    Invalidate();
}

void TKELFileLabel::SetBackground(TKELBackground* Value) {
    FBackground.Set(Value);
    Invalidate();
}

void TKELFileLabel::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    inherited::SetBounds(ALeft, ATop, AWidth, AHeight);
    Shorten();
}

void TKELFileLabel::Dispatch(TMessage& Message) {
    inherited::Dispatch(Message);
    if (Message.Msg == CM_FONTCHANGED) Shorten();
}

void TKELFileLabel::Loaded() {
    inherited::Loaded();
    Shorten();
}

void TKELFileLabel::Split() {
    FPieces.Clear();
    KELStringIntoPieces(FFilename, std::string(1, FSeparator), &FPieces);
    const std::string first = FPieces.Count() > 0 ? FPieces[0] : std::string();
    FHasDrive = first.size() >= 2 && first.back() == ':';
}

void TKELFileLabel::Shorten() {
    // Measured with the font the label draws with.
    auto widthOf = [this](const std::string& text) { return text.empty() ? 0 : MeasureText(Font(), text).cx; };
    SetCaption(KELShortenPath(FFilename, FPieces, FHasDrive, FSeparator, Width(), widthOf));
}

void TKELFileLabel::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (FBackground.Removed(AComponent, Operation)) SetBackground(nullptr);
    if (FFontBackground.Removed(AComponent, Operation)) SetFontBackground(nullptr);
}

void TKELFileLabel::Paint() {
    // With a background only the background fills the label; the colour only
    // without one.
    if (Transparent() || !Background()) PaintBackground();
    KELPaintLabel(*this, Canvas(), {FFont3D.get(), FFrame.get(), FontBackground(), Background()}, Caption(),
                  TextFormat());
}

}  // namespace tamarin
