/*
 * Works out the position of text for DrawText without touching a device. LayoutText cuts and
 * decodes the bytes, then takes the lines through TLayoutEngine in a fixed order: HardLines splits
 * them and resolves prefixes, Wrap breaks them at spaces, Shorten puts in ellipses and Place turns
 * them into runs and underlines. Because the '&' signs are gone after the first stage, the
 * underline travels as an index that later stages must adjust when they cut a line. Widths come
 * from the caller's measurer and may depend on the pen position because of tabs. Results are in
 * the coordinates of the rectangle passed in.
 */
#include "host/gdi/TextLayout.h"

#include "host/core/StrUtils.h"

#include <algorithm>

namespace tamarin {

namespace {

// Shorten counts these three characters as the literal 3 when it moves an underline, so the two
// must change together.
constexpr char32_t Ellipsis[] = U"...";

// A line of code points with at most one underlined position.
struct TLineChars {
    // Held as code points so that indexing, cutting and underlining cannot split a UTF-8 sequence.
    std::u32string Chars;
    int Underline = -1;  // index into Chars, or -1
};

std::string ToUtf8(std::u32string_view chars) {
    std::string s;
    for (char32_t c : chars) s += Utf8Encode(c);
    return s;
}

class TLayoutEngine {
public:
    TLayoutEngine(unsigned format, const TTextMeasurer& measurer, const TDrawTextParams* params)
        : FFormat(format), FMeasurer(measurer) {
        int tabLength = params && params->TabLength > 0 ? params->TabLength : 8;
        // An average width of 7 with the default of 8 gives stops 56 pixels apart. The lower limit
        // of 1 keeps AdvanceAt from dividing by zero when the measurer reports no width.
        FTabWidth = std::max(1, tabLength * std::max(0, measurer.AveCharWidth()));
    }

    bool Has(unsigned flag) const { return (FFormat & flag) != 0; }

    // Advance of c when the pen is at x (relative to the line's start).
    int AdvanceAt(char32_t c, int x) const {
        // Moves to the next stop strictly after x: with stops 56 apart, x = 60 advances 52 to
        // reach 112, and x = 56 advances a full 56.
        if (c == U'\t' && Has(DT_EXPANDTABS)) return (x / FTabWidth + 1) * FTabWidth - x;
        return FMeasurer.Advance(c);
    }

    // startX matters just for expanded tabs, whose width depends on where they begin; it is not
    // part of the result.
    int Width(std::u32string_view chars, int startX = 0) const {
        int x = startX;
        for (char32_t c : chars) x += AdvanceAt(c, x);
        return x - startX;
    }

    // Splits the text into hard lines, resolving '&' prefixes in each.
    std::vector<TLineChars> HardLines(std::u32string_view text) const {
        // Starts with one line so that lines.back() is valid from the first character.
        std::vector<TLineChars> lines(1);
        const bool prefixes = !Has(DT_NOPREFIX);
        for (std::size_t i = 0; i < text.size(); ++i) {
            char32_t c = text[i];
            if (c == U'\r' || c == U'\n') {
                if (Has(DT_SINGLELINE)) continue;
                // Skips the LF of a CR LF pair, which would otherwise break the line twice.
                if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
                lines.emplace_back();
                continue;
            }
            TLineChars& line = lines.back();
            // "A&&B &File" becomes "A&B File" with Underline at 4, the F. An '&' at the end of the
            // text or right before a line break has nothing to underline and is added as a plain
            // character below.
            if (prefixes && c == U'&' && i + 1 < text.size()) {
                char32_t next = text[i + 1];
                if (next == U'&') {
                    line.Chars += U'&';
                    ++i;
                    continue;
                }
                if (next != U'\r' && next != U'\n') {
                    line.Underline = int(line.Chars.size());
                    line.Chars += next;
                    ++i;
                    continue;
                }
            }
            line.Chars += c;
        }
        // "a" with one line feed gives one line, and with two it gives two, the second blank.
        if (lines.size() > 1 && lines.back().Chars.empty()) lines.pop_back();  // a final break starts no line
        // Only empty input yields no lines. A text made of a single line feed keeps one blank line
        // and so has a height.
        if (lines.size() == 1 && lines[0].Chars.empty() && text.empty()) lines.clear();
        return lines;
    }

    // Breaks a hard line at spaces so that each piece fits the width, except
    // a single word that is wider than the line.
    std::vector<TLineChars> Wrap(const TLineChars& line, int available) const {
        std::vector<TLineChars> pieces;
        const std::u32string& c = line.Chars;
        const std::size_t n = c.size();
        // Copies [from, to) and rebases the underline to the piece. An underlined position that
        // falls among the dropped spaces belongs to no piece and vanishes.
        auto piece = [&](std::size_t from, std::size_t to) {
            TLineChars p;
            p.Chars = c.substr(from, to - from);
            if (line.Underline >= int(from) && line.Underline < int(to)) p.Underline = line.Underline - int(from);
            pieces.push_back(std::move(p));
        };
        auto skipSpaces = [&](std::size_t i) {
            while (i < n && c[i] == U' ') ++i;
            return i;
        };
        std::size_t start = 0;
        // Each pass produces one piece. With characters 10 wide and 50 available, "ab cdef"
        // overflows at the e, goes back to the space after "ab", and the next pass fits "cdef". A
        // blank line passes through once and yields one empty piece, so it keeps its place.
        while (true) {
            // The pen restarts with each piece, so tab stops count from the start of the wrapped
            // line.
            int x = 0;
            std::size_t breakAt = std::string::npos;  // first space of the last gap after a word
            bool seenWord = false;
            std::size_t i = start;
            for (; i < n; ++i) {
                // Spaces are never tested for overflow, so they may hang past the edge. Leading
                // spaces give no break point, since no word has been seen yet.
                if (c[i] == U' ') {
                    if (seenWord && (i == start || c[i - 1] != U' ')) breakAt = i;
                } else {
                    int w = AdvanceAt(c[i], x);
                    // The test on i lets the first character of a piece through however narrow the
                    // line is, which guarantees progress.
                    if (x + w > available && i > start) break;
                    seenWord = true;
                }
                x += AdvanceAt(c[i], x);
            }
            if (i >= n) {
                piece(start, n);
                break;
            }
            std::size_t end = breakAt;
            if (end == std::string::npos) {  // one overlong word: it overflows
                end = i;
                while (end < n && c[end] != U' ') ++end;
            }
            piece(start, end);
            start = skipSpaces(end);
            // Spaces left over after the last break do not start another piece.
            if (start >= n) break;
        }
        return pieces;
    }

    // Shortens a line that is wider than available with "..." at its end or,
    // for a path, before its last component. Returns whether it changed.
    bool Shorten(TLineChars& line, int available) const {
        if (Width(line.Chars) <= available) return false;
        std::u32string_view chars = line.Chars;
        std::size_t keepFrom = chars.size();  // start of the part kept after the ellipsis
        if (Has(DT_PATH_ELLIPSIS)) {
            // The separator stays with the kept tail, so the ellipsis lands right in front of it.
            std::size_t sep = chars.find_last_of(U"\\/");
            if (sep != std::u32string_view::npos) keepFrom = sep;
        }
        std::u32string_view tail = chars.substr(keepFrom);
        const std::u32string after = std::u32string(Ellipsis) + std::u32string(tail);
        // prefix[k] is the pen position before character k, which lets the search below try many
        // cut points without measuring the head again.
        std::vector<int> prefix(keepFrom + 1, 0);
        for (std::size_t k = 0; k < keepFrom; ++k) prefix[k + 1] = prefix[k] + AdvanceAt(chars[k], prefix[k]);
        // Shrinks the head until it fits together with the ellipsis and tail: ten characters 10
        // wide in 80 pixels keep five plus "...". At 0 the search stops, and the ellipsis and tail
        // stay even if they are too wide.
        std::size_t head = keepFrom;
        while (head > 0 && prefix[head] + Width(after, prefix[head]) > available) --head;
        TLineChars result;
        result.Chars = std::u32string(chars.substr(0, head)) + after;
        // A position in the head keeps its index, one in the tail shifts, and one in the removed
        // middle loses its underline. For "C:\dir\file.txt" with the tail from 6 and a head of 2,
        // index 8 becomes 8 - 6 + 2 + 3 = 7.
        if (line.Underline >= 0 && std::size_t(line.Underline) < head)
            result.Underline = line.Underline;
        else if (line.Underline >= 0 && std::size_t(line.Underline) >= keepFrom)
            result.Underline = line.Underline - int(keepFrom) + int(head) + 3;
        line = std::move(result);
        return true;
    }

    // Appends the runs of one line (split at expanded tabs) and its underline.
    void Place(const TLineChars& line, int x, int y, TTextLayout& out) const {
        int pen = 0;
        std::size_t runStart = 0;
        // Emits the characters from runStart up to to; an empty stretch, as between two tabs in a
        // row, adds no run.
        auto flush = [&](std::size_t to, int runX) {
            if (to > runStart) out.Runs.push_back({ToUtf8(std::u32string_view(line.Chars).substr(runStart, to - runStart)), x + runX, y});
        };
        int runX = 0;
        for (std::size_t i = 0; i < line.Chars.size(); ++i) {
            char32_t c = line.Chars[i];
            // Recorded before the pen moves, so the underline starts at the character's left edge.
            if (int(i) == line.Underline) out.Underlines.push_back({x + pen, y, AdvanceAt(c, pen)});
            // An expanded tab is not drawn: it ends the run and the next one starts at the stop.
            // With advances of 7 and stops 56 apart, "ab", a tab and "cd" give runs at 0 and 56.
            if (c == U'\t' && Has(DT_EXPANDTABS)) {
                flush(i, runX);
                pen += AdvanceAt(c, pen);
                runStart = i + 1;
                runX = pen;
                continue;
            }
            pen += AdvanceAt(c, pen);
        }
        flush(line.Chars.size(), runX);
    }

private:
    unsigned FFormat;
    // Borrowed: the measurer must stay alive as long as the engine, which here lasts for one
    // LayoutText call.
    const TTextMeasurer& FMeasurer;
    // Distance between tab stops in pixels, set by the constructor and at least 1.
    int FTabWidth = 8;
};

}  // namespace

TTextLayout LayoutText(std::string_view text, int count, const TPixelRect& rect, unsigned format,
                       const TTextMeasurer& measurer, const TDrawTextParams* params) {
    if (count < 0)
        text = text.substr(0, std::min(text.size(), text.find('\0')));
    else
        text = text.substr(0, std::min(text.size(), std::size_t(count)));
    std::u32string chars;
    for (std::size_t pos = 0; pos < text.size();) chars += Utf8Next(text, pos);

    TLayoutEngine engine(format, measurer, params);
    const int left = rect.Left + (params ? params->LeftMargin : 0);
    const int right = rect.Right - (params ? params->RightMargin : 0);
    // Can be zero or negative for a narrow rectangle or wide margins; Wrap and Shorten both still
    // finish in that case.
    const int available = right - left;
    const bool singleLine = engine.Has(DT_SINGLELINE);

    std::vector<TLineChars> lines;
    for (TLineChars& hard : engine.HardLines(chars)) {
        // DT_SINGLELINE overrides DT_WORDBREAK, so such text stays on one line however wide it is.
        if (engine.Has(DT_WORDBREAK) && !singleLine) {
            for (TLineChars& piece : engine.Wrap(hard, available)) lines.push_back(std::move(piece));
        } else {
            lines.push_back(std::move(hard));
        }
    }

    TTextLayout out;
    // The margins shift and narrow the text but not the clip, which remains the whole rectangle.
    out.ClipRect = rect;
    out.Clip = !engine.Has(DT_NOCLIP);
    bool shortened = false;
    // Shorten stands to the left of the || so that it runs for every line; the other way round,
    // lines after the first shortened one would be skipped.
    if (engine.Has(DT_END_ELLIPSIS | DT_PATH_ELLIPSIS))
        for (TLineChars& line : lines) shortened = engine.Shorten(line, available) || shortened;
    if (shortened && engine.Has(DT_MODIFYSTRING) && lines.size() == 1) {
        out.ModifiedText = ToUtf8(lines[0].Chars);
        out.Modified = true;
    }

    const int lineHeight = measurer.LineHeight() + (engine.Has(DT_EXTERNALLEADING) ? measurer.ExternalLeading() : 0);
    int top = rect.Top;
    // In a rectangle 40 high, a line of 16 starts 12 below the top. A line taller than the
    // rectangle starts above it.
    if (singleLine && engine.Has(DT_VCENTER))
        top = rect.Top + (rect.Height() - lineHeight) / 2;
    else if (singleLine && engine.Has(DT_BOTTOM))
        top = rect.Bottom - lineHeight;

    int widest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TTextLine line;
        line.Text = ToUtf8(lines[i].Chars);
        // Measured after wrapping and shortening, so alignment uses the width really shown.
        line.Width = engine.Width(lines[i].Chars);
        line.Y = top + int(i) * lineHeight;
        // Centres between the margins, not the rectangle's edges. A line wider than that space
        // starts to the left of it.
        if (engine.Has(DT_CENTER))
            line.X = (left + right - line.Width) / 2;
        else if (engine.Has(DT_RIGHT))
            line.X = right - line.Width;
        else
            line.X = left;
        widest = std::max(widest, line.Width);
        if (!engine.Has(DT_CALCRECT)) {
            // Collected in a temporary layout so that runs and underlines can be kept or dropped
            // independently below.
            TTextLayout placed;
            engine.Place(lines[i], line.X, line.Y, placed);
            if (!engine.Has(DT_PREFIXONLY))
                out.Runs.insert(out.Runs.end(), placed.Runs.begin(), placed.Runs.end());
            if (!engine.Has(DT_HIDEPREFIX))
                out.Underlines.insert(out.Underlines.end(), placed.Underlines.begin(), placed.Underlines.end());
        }
        out.Lines.push_back(std::move(line));
    }

    const int textHeight = int(lines.size()) * lineHeight;
    // With a rectangle 40 high and a line of 16, DT_VCENTER returns 12 + 16 = 28 and DT_BOTTOM
    // returns 24 + 16 = 40; otherwise it is the sum of the line heights.
    out.Height = lines.empty() ? 0 : (singleLine && engine.Has(DT_VCENTER | DT_BOTTOM) ? top - rect.Top + lineHeight : textHeight);
    out.Rect = rect;
    if (engine.Has(DT_CALCRECT)) {
        out.Rect.Right = rect.Left + widest + (params ? params->LeftMargin + params->RightMargin : 0);
        // Uses the plain text height even with DT_VCENTER or DT_BOTTOM, so the computed rectangle
        // fits the text and leaves out the offset that Height includes.
        out.Rect.Bottom = rect.Top + textHeight;
    }
    return out;
}

}  // namespace tamarin
