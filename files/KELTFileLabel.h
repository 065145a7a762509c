#pragma once
// TKELFileLabel: a label that shows a file path, shortened to its width by
// putting "..." for the folders in the middle: the drive, "...", the last
// folders that fit and the file name. Otherwise it looks like TKELLabel
// (3D letters, frame, backgrounds). The caption is its own: it is the
// shortened path, recomputed whenever the path, separator, size or font
// changes.
#include <memory>
#include <string>

#include "controls/KELTLabel.h"
#include "host/core/Strings.h"

namespace tamarin {

// The text a label of width shows for pieces (the path split at separator);
// widthOf measures a text. hasDrive: the first piece is a drive ("C:").
std::string KELShortenPath(const std::string& filename, const TStrings& pieces, bool hasDrive, char separator,
                           int width, const std::function<int(const std::string&)>& widthOf);

class TKELFileLabel : public TCustomLabel {
    TAMARIN_CLASS(TKELFileLabel, TCustomLabel)
public:
    explicit TKELFileLabel(TComponent* AOwner);
    ~TKELFileLabel() override;

    TKELAbout* About() const { return FAbout.get(); }
    const std::string& Filename() const { return FFilename; }
    void SetFilename(const std::string& Value);
    char Separator() const { return FSeparator; }
    void SetSeparator(char Value);
    std::string SeparatorText() const { return std::string(1, FSeparator); }
    void SetSeparatorText(const std::string& Value) { SetSeparator(Value.empty() ? '\0' : Value[0]); }

    TKELFont3D* Font3D() const { return FFont3D.get(); }
    void SetFont3D(TKELFont3D* Value);
    TKELFrame* Frame() const { return FFrame.get(); }
    void SetFrame(TKELFrame* Value);
    TKELBackground* FontBackground() const { return FFontBackground.Get(); }
    void SetFontBackground(TKELBackground* Value);
    TKELBackground* Background() const { return FBackground.Get(); }
    void SetBackground(TKELBackground* Value);

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    // A new font or a form file's last value also shortens anew.
    void Dispatch(TMessage& Message) override;
    void Loaded() override;

protected:
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void Split();
    void Shorten();

    std::unique_ptr<TKELAbout> FAbout;
    std::unique_ptr<TKELFont3D> FFont3D;
    TKELBackgroundLink FBackground{this};
    std::unique_ptr<TKELFrame> FFrame;
    std::string FFilename;
    char FSeparator = '\\';
    TStringList FPieces;
    bool FHasDrive = false;
    TKELBackgroundLink FFontBackground{this};
};

}  // namespace tamarin
