#pragma once
// What text layout needs to know of a font: the advance of each code point
// and the height of a line. A resolved font face provides it; tests can use
// a fixed-width fake.
namespace tamarin {

class TTextMeasurer {
public:
    virtual ~TTextMeasurer() = default;
    // Horizontal advance of one code point in pixels (no kerning).
    virtual int Advance(char32_t codePoint) const = 0;
    // The cell height of one line (ascent + descent).
    virtual int LineHeight() const = 0;
    // Leading the font recommends between lines (added with DT_EXTERNALLEADING).
    virtual int ExternalLeading() const { return 0; }
    // The average character width tab stops are counted in.
    virtual int AveCharWidth() const = 0;
};

}  // namespace tamarin
