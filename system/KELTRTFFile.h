#pragma once
// TKELRTFFile writes a rich-text help-source file: Execute saves a fixed
// header with a three-font table (0 Arial, 1 Courier New, 2 MS Sans Serif),
// the lines of Text and a closing brace to Filename + ".rtf", lines ended by
// CR LF, replacing the file. The fragment functions compose body lines.
//
// The lines are UTF-8; a character beyond ASCII is written as the RTF
// Unicode escape {\uN?} (N the signed 16-bit code, a character beyond
// U+FFFF as its two surrogates), so readers show it. Nothing else is checked.
#include <memory>
#include <string>

#include "foundation/KELClasses.h"
#include "host/core/Strings.h"

namespace tamarin {

class TKELRTFFile : public TKELExecComponent {
    TAMARIN_CLASS(TKELRTFFile, TKELExecComponent)
public:
    explicit TKELRTFFile(TComponent* AOwner);

    const std::string& Filename() const { return FFilename; }
    void SetFilename(const std::string& Value) { FFilename = Value; }
    TStrings* Text() const { return FText.get(); }
    void SetTexty(TStrings* Value);

    // Writes the file (nothing without Filename); raises EFCreateError when
    // it cannot be written. Always true.
    bool Execute() override;

    std::string AddText(const std::string& Text) const { return Text; }
    std::string AddTab() const { return "\\tab "; }
    std::string AddEnter() const { return "\\par "; }
    std::string NewPage() const { return "\\par \\page "; }
    std::string AddPlain() const { return "\\plain "; }
    std::string AddBold(bool On) const { return On ? "\\b" : "\\b0"; }
    std::string AddKeepNext(bool On) const { return On ? "\\pard\\keepn" : "\\par\\pard "; }
    // True: a paragraph end and tab stops at 400, 2400, 4400, 6400 and 8400 twips.
    std::string AddColor(bool On) const;
    // The size is in half points.
    std::string AddFont(int FontNumber, int Size) const;
    std::string AddHidden(const std::string& Text) const { return "{\\v " + Text + "}"; }
    std::string AddUnder(const std::string& Text) const { return "{\\ul " + Text + "}"; }
    std::string AddDUnder(const std::string& Text) const { return "{\\uldb " + Text + "}"; }
    std::string AddFootnote(const std::string& Mark, const std::string& Footnote) const;

    // The file's content as Execute writes it.
    std::string Document() const;

private:
    std::string FFilename;
    std::unique_ptr<TStringList> FText;
};

// text with every character beyond ASCII as {\uN?} (invalid UTF-8 as U+FFFD).
std::string KELRtfEscapeUnicode(const std::string& text);

}  // namespace tamarin
