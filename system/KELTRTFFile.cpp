/*
 * Wraps the lines of Text in an RTF header and closing brace and writes the result to disk. The
 * Add helpers return markup for callers to place in the text themselves; Document does not call
 * them.
 */
#include "system/KELTRTFFile.h"

#include "host/core/AtomicFile.h"
#include "host/core/StrUtils.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELRTFFile) {
    using R = TKELRTFFile;
    published.add("Filename", &R::Filename, &R::SetFilename);
    published.add("Text", &R::Text, &R::SetTexty);
}

TKELRTFFile::TKELRTFFile(TComponent* AOwner) : TKELExecComponent(AOwner), FText(std::make_unique<TStringList>()) {}

void TKELRTFFile::SetTexty(TStrings* Value) { FText->Assign(Value); }

std::string TKELRTFFile::AddColor(bool On) const {
    return On ? "\\par \\tx400\\tx2400\\tx4400\\tx6400\\tx8400" : "\\plain ";
}

// The size is in half-points: AddFont(1, 24) gives "\f1\fs24 ", the second font of Document's
// table at 12 points. The final space ends the control word.
std::string TKELRTFFile::AddFont(int FontNumber, int Size) const {
    return "\\f" + std::to_string(FontNumber) + "\\fs" + std::to_string(Size) + " ";
}

std::string TKELRTFFile::AddFootnote(const std::string& Mark, const std::string& Footnote) const {
    return "{\\fs16\\up6 " + Mark + "{\\footnote \\pard\\plain \\s245 \\fs20 {\\fs16\\up6 " + Mark + "} " + Footnote +
           "}}";
}

std::string KELRtfEscapeUnicode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    auto escape = [&out](unsigned unit) {
        // RTF reads N as a signed 16-bit number. The group of its own ends
        // the fallback there, for readers that would take the rest of the
        // word as fallback text.
        out += "{\\u" + std::to_string(unit >= 0x8000 ? int(unit) - 0x10000 : int(unit)) + "?}";
    };
    for (std::size_t pos = 0; pos < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        // ASCII passes unchanged, backslashes and braces included, so RTF markup in the text keeps
        // its effect.
        if (c < 0x80) {
            out += char(c);
            ++pos;
            continue;
        }
        const char32_t cp = Utf8Next(text, pos);
        if (cp > 0xFFFF) {
            const unsigned v = unsigned(cp) - 0x10000;
            escape(0xD800 + (v >> 10));
            escape(0xDC00 + (v & 0x3FF));
        } else {
            escape(unsigned(cp));
        }
    }
    return out;
}

std::string TKELRTFFile::Document() const {
    static constexpr const char* kHeader[] = {"{\\rtf1\\ansi \\deff0\\deflang1024", "{\\fonttbl",
                                              "{\\f0\\fswiss Arial;}",          "{\\f1\\fmodern Courier New;}",
                                              "{\\f2\\fswiss MS Sans Serif;}",  "}"};
    std::string doc;
    for (const char* line : kHeader) doc += std::string(line) + "\r\n";
    for (int i = 0; i < FText->Count(); ++i) doc += KELRtfEscapeUnicode(FText->Strings(i)) + "\r\n";
    // Closes the group that the first header line opened; the font table has closed its own.
    doc += "}\r\n";
    return doc;
}

bool TKELRTFFile::Execute() {
    inherited::Execute();
    // Without a name nothing is written, yet the result is still true.
    if (FFilename.empty()) return true;
    WriteFileAtomic(FFilename + ".rtf", Document());
    return true;
}

}  // namespace tamarin
