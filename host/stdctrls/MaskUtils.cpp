/*
 * Parses edit mask strings into positions and holds the text typed into them. TokenizeMask splits
 * the mask into characters and directives, and TEditMask keeps the positions. A value goes through
 * PlaceValue, which decides where its characters land, and in the model also through Sanitize,
 * which blanks those that do not fit. The model's FCells then has one character per mask position,
 * with 0 for a blank and literals stored in place; without a mask it is the plain text. Loading
 * goes through SetCells, which clears the modified flag, while the editing methods set it.
 */
#include "host/stdctrls/MaskUtils.h"

#include "host/core/DateUtils.h"
#include "host/core/StrUtils.h"

namespace tamarin {

const char* const SMaskEditErr = "Invalid input value.  Use escape key to abandon changes";

EDBEditError::EDBEditError(int position, std::string message)
    : Exception(std::move(message)), FPosition(position) {}

namespace {

// Lies above the Unicode range, so it cannot be mistaken for a stored character or for the 0 of a
// blank.
constexpr char32_t kReject = 0xFFFFFFFF;

bool In(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

bool IsDigitChar(char32_t c) { return In(c, '0', '9'); }

// Decides by fixed code point ranges, independent of the locale. Characters above 0xD7A3 are not
// letters here, so an L position refuses them.
bool IsLetterChar(char32_t c) {
    if (c < 0x80) return In(c, 'A', 'Z') || In(c, 'a', 'z');
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the Latin-1
    // letters.
    if (c < 0x100) return c == 0xAA || c == 0xB5 || c == 0xBA || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
    if (c < 0x2B0) return true;  // Latin Extended-A/B, IPA
    if (In(c, 0x370, 0x3FF)) return c != 0x375 && c != 0x37E && c != 0x384 && c != 0x385 && c != 0x387 && c != 0x3F6;
    return In(c, 0x400, 0x481) || In(c, 0x48A, 0x52F)      // Cyrillic
           || In(c, 0x531, 0x556) || In(c, 0x561, 0x587)   // Armenian
           || In(c, 0x5D0, 0x5EA) || In(c, 0x620, 0x64A)   // Hebrew, Arabic
           || In(c, 0x1E00, 0x1FBC)                        // Latin and Greek extended
           || In(c, 0x3041, 0x3096) || In(c, 0x30A1, 0x30FA)  // kana
           || In(c, 0x4E00, 0x9FFF) || In(c, 0xAC00, 0xD7A3);  // CJK, Hangul
}

char32_t MapCase(char32_t c, bool upper) {
    std::string s = Utf8Encode(c);
    s = upper ? AnsiUpperCase(s) : AnsiLowerCase(s);
    std::size_t pos = 0;
    // Only the first code point of the mapped string is kept, because a cell holds exactly one.
    return Utf8Next(s, pos);
}

// What a character does in an input position: 0 blanks it, kReject means it
// does not fit, anything else is the character to store.
char32_t CellFor(const TMaskPosition& p, char32_t blank, char32_t c) {
    // A space is a real character only in an AnyChar position, and even there it blanks when the
    // mask's blank character is itself a space.
    if (c == 0 || c == blank || (c == U' ' && p.Kind != TMaskCharKind::AnyChar)) return 0;
    // The character is tested as typed and its case changed afterwards.
    return p.Accepts(c) ? p.Convert(c) : kReject;
}

struct TMaskFields {
    std::string_view Chars, Save, Blank;
};

// Cuts a mask into its three fields: "000;0;*" gives "000", "0" and "*". The third field is
// everything after the second separator, so "00;1;;" has ';' as its blank. The results are views
// into the argument and must not outlive it.
TMaskFields SplitMask(std::string_view mask) {
    int sep = MaskGetFldSeparator(mask);
    if (sep < 0) return {mask, {}, {}};
    std::string_view rest = mask.substr(static_cast<std::size_t>(sep) + 1);
    std::size_t second = rest.find(';');
    if (second == std::string_view::npos) return {mask.substr(0, static_cast<std::size_t>(sep)), rest, {}};
    return {mask.substr(0, static_cast<std::size_t>(sep)), rest.substr(0, second), rest.substr(second + 1)};
}

// One mask character (or directive) as written in the mask.
struct TMaskToken {
    // Both count bytes of the UTF-8 mask, not characters.
    std::size_t Offset = 0, Size = 0;
    bool IsDirective = false;
    bool Escaped = false;
    TMaskCase Case = TMaskCase::None;  // the case rule in force after this token
    TMaskPosition Position;            // when not a directive
};

std::vector<TMaskToken> TokenizeMask(std::string_view chars) {
    // Must come before the loop, which reads TimeSeparator and DateSeparator. The separators
    // become fixed literals at this point; a later change of the settings does not reach a mask
    // already parsed.
    EnsureFormatSettings();
    std::vector<TMaskToken> tokens;
    TMaskCase caseRule = TMaskCase::None;
    std::size_t pos = 0;
    while (pos < chars.size()) {
        TMaskToken t;
        t.Offset = pos;
        char32_t c = Utf8Next(chars, pos);
        auto input = [&](TMaskCharKind kind, bool required) {
            t.Position.Kind = kind;
            t.Position.Required = required;
        };
        auto literal = [&](char32_t ch) { t.Position.Literal = ch; };
        switch (c) {
            case U'!': t.IsDirective = true; break;
            case U'>': t.IsDirective = true; caseRule = TMaskCase::Upper; break;
            case U'<':
                t.IsDirective = true;
                // "<>" is a single token that ends the case rule, so the '>' is consumed here.
                // Left in place it would be read next as the upper case directive.
                if (pos < chars.size() && chars[pos] == '>') {
                    ++pos;
                    caseRule = TMaskCase::None;
                } else {
                    caseRule = TMaskCase::Lower;
                }
                break;
            case U'\\':
                // The character after a backslash becomes a literal whatever it would mean
                // otherwise. A backslash that ends the mask stands for itself.
                if (pos < chars.size()) {
                    literal(Utf8Next(chars, pos));
                    t.Escaped = true;
                } else {
                    literal(U'\\');
                }
                break;
            // Of the paired letters the capital requires a character and the small one leaves it
            // optional; for digits 0 requires and 9 does not.
            case U'L': input(TMaskCharKind::Letter, true); break;
            case U'l': input(TMaskCharKind::Letter, false); break;
            case U'A': input(TMaskCharKind::AlphaNumeric, true); break;
            case U'a': input(TMaskCharKind::AlphaNumeric, false); break;
            case U'C': input(TMaskCharKind::AnyChar, true); break;
            case U'c': input(TMaskCharKind::AnyChar, false); break;
            case U'0': input(TMaskCharKind::Digit, true); break;
            case U'9': input(TMaskCharKind::Digit, false); break;
            case U'#': input(TMaskCharKind::DigitOrSign, false); break;
            case U':': literal(static_cast<unsigned char>(TimeSeparator)); break;
            case U'/': literal(static_cast<unsigned char>(DateSeparator)); break;
            // An underscore written in the mask is a fixed space, not an input position.
            case U'_': literal(U' '); break;
            default: literal(c); break;
        }
        // Measured after the switch, since "<>" and escapes consume more than one character.
        t.Size = pos - t.Offset;
        // For a case directive this is already the new rule, which MaskGetCurrentDirectives relies
        // on.
        t.Case = caseRule;
        t.Position.Case = caseRule;
        t.Position.MaskOffset = t.Offset;
        tokens.push_back(t);
    }
    return tokens;
}

// The value's characters put in the positions, literals in theirs, 0 where
// nothing was put (see FormatMaskText for the two rules).
std::u32string PlaceValue(const TEditMask& m, std::u32string_view v) {
    const int n = m.Size();
    std::u32string cells(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i)
        if (m.IsLiteral(i)) cells[static_cast<std::size_t>(i)] = m.At(i).Literal;
    if (m.SaveLiterals()) {
        // Field by field: a field takes characters up to the literal that
        // follows it or until it is full; a full field lets the rest run on
        // into the next one, so a value typed without literals still fits.
        std::size_t vi = 0;
        int i = 0;
        while (i < n) {
            if (m.IsLiteral(i)) {
                // A literal in the value is skipped only when it matches, so it may be missing.
                // With "000-000" both "123-456" and "123456" fill the two fields alike.
                if (vi < v.size() && v[vi] == m.At(i).Literal) ++vi;
                ++i;
                continue;
            }
            int j = i;
            while (j < n && !m.IsLiteral(j)) ++j;
            const bool hasStop = j < n;
            const char32_t stop = hasStop ? m.At(j).Literal : 0;
            const std::size_t from = vi;
            while (vi < v.size() && static_cast<int>(vi - from) < j - i && !(hasStop && v[vi] == stop)) ++vi;
            const int count = static_cast<int>(vi - from);
            // Under '!' a short field sits against its right end. With "!000-000" and "12-345" the
            // first field spans 0 to 3 and takes two characters, so they go to positions 1 and 2.
            const int at = m.Reversed() ? j - count : i;
            for (int k = 0; k < count; ++k) cells[static_cast<std::size_t>(at + k)] = v[from + static_cast<std::size_t>(k)];
            i = j;
        }
    } else {
        // Here the value has no literals, so it is matched to the input positions alone. With
        // "!99-99;0" and "123" the inputs are 0, 1, 3 and 4; filling from the end puts 3, 2 and 1
        // at 4, 3 and 1 and leaves 0 blank. A value that is too long loses its front under '!' and
        // its tail otherwise.
        std::vector<int> inputs;
        for (int i = 0; i < n; ++i)
            if (!m.IsLiteral(i)) inputs.push_back(i);
        const std::size_t count = std::min(inputs.size(), v.size());
        for (std::size_t k = 0; k < count; ++k) {
            if (m.Reversed())
                cells[static_cast<std::size_t>(inputs[inputs.size() - 1 - k])] = v[v.size() - 1 - k];
            else
                cells[static_cast<std::size_t>(inputs[k])] = v[k];
        }
    }
    return cells;
}

// Raw characters by position into cells: literals forced, what does not fit
// left blank.
std::u32string Sanitize(const TEditMask& m, std::u32string_view raw) {
    std::u32string cells(static_cast<std::size_t>(m.Size()), 0);
    for (int i = 0; i < m.Size(); ++i) {
        const TMaskPosition& p = m.At(i);
        const auto ui = static_cast<std::size_t>(i);
        if (p.IsLiteral()) {
            cells[ui] = p.Literal;
        } else {
            // Raw text shorter than the mask leaves the remaining inputs blank; what lies beyond
            // the mask is ignored.
            char32_t c = CellFor(p, m.Blank(), ui < raw.size() ? raw[ui] : 0);
            cells[ui] = c == kReject ? 0 : c;
        }
    }
    return cells;
}

}  // namespace

// ---- mask positions and parsing ----------------------------------------------

bool TMaskPosition::Accepts(char32_t c) const {
    switch (Kind) {
        // No character is accepted in a literal position, so typing cannot replace it.
        case TMaskCharKind::Literal: return false;
        case TMaskCharKind::Letter: return IsLetterChar(c);
        case TMaskCharKind::AlphaNumeric: return IsLetterChar(c) || IsDigitChar(c);
        // Control characters are kept out, both below 0x20 and from 0x7F to 0x9F.
        case TMaskCharKind::AnyChar: return c >= 0x20 && !In(c, 0x7F, 0x9F) && c <= 0x10FFFF;
        case TMaskCharKind::Digit: return IsDigitChar(c);
        case TMaskCharKind::DigitOrSign: return IsDigitChar(c) || c == U'+' || c == U'-';
    }
    return false;
}

char32_t TMaskPosition::Convert(char32_t c) const {
    // Digits, signs and punctuation pass unchanged under a case rule.
    if (Case == TMaskCase::None || !IsLetterChar(c)) return c;
    return MapCase(c, Case == TMaskCase::Upper);
}

TEditMask::TEditMask(std::string_view editMask) : FSource(editMask) {
    TMaskFields f = SplitMask(editMask);
    FSaveLiterals = MaskGetMaskSave(editMask);
    FBlank = MaskGetMaskBlank(editMask);
    // Token offsets index editMask directly, because the character field starts at its first byte.
    // A '!' anywhere in that field reverses the whole mask.
    for (const TMaskToken& t : TokenizeMask(f.Chars)) {
        if (t.IsDirective)
            FReversed = FReversed || editMask[t.Offset] == '!';
        else
            FPositions.push_back(t.Position);
    }
}

// Returns the byte index of the first ';' that is not escaped, or -1. In "\;0;1" the one at 1 is
// skipped and the result is 3.
int MaskGetFldSeparator(std::string_view editMask) {
    for (std::size_t i = 0; i < editMask.size(); ++i) {
        if (editMask[i] == '\\')
            ++i;  // a continuation byte of UTF-8 is never ';'
        else if (editMask[i] == ';')
            return static_cast<int>(i);
    }
    return -1;
}

bool MaskGetMaskSave(std::string_view editMask) {
    std::string_view save = SplitMask(editMask).Save;
    // Literals are saved unless the field starts with '0'; a missing or empty field means save.
    return save.empty() || save[0] != '0';
}

char32_t MaskGetMaskBlank(std::string_view editMask) {
    std::string_view blank = SplitMask(editMask).Blank;
    if (blank.empty()) return U'_';
    std::size_t pos = 0;
    return Utf8Next(blank, pos);
}

TMaskDirectives MaskGetCurrentDirectives(std::string_view editMask, int maskOffset) {
    TMaskDirectives result;
    std::string_view chars = SplitMask(editMask).Chars;
    // The direction belongs to the whole mask, so it is reported even for a negative offset.
    if (TEditMask(editMask).Reversed()) result.Include(mdReverseDir);
    if (maskOffset < 0) return result;
    TMaskCase caseRule = TMaskCase::None;
    for (const TMaskToken& t : TokenizeMask(chars)) {
        // Stops at the first token beyond the offset, so the last rule seen is the one in force
        // there. In ">L<>0" offset 1 gives upper case, while 2 and 3, both inside "<>", give none.
        if (t.Offset > static_cast<std::size_t>(maskOffset)) break;
        caseRule = t.Case;
        if (static_cast<std::size_t>(maskOffset) < t.Offset + t.Size && t.Escaped) result.Include(mdLiteralChar);
    }
    if (caseRule == TMaskCase::Upper) result.Include(mdUpperCase);
    if (caseRule == TMaskCase::Lower) result.Include(mdLowerCase);
    return result;
}

std::string FormatMaskText(std::string_view editMask, std::string_view value) {
    TEditMask m(editMask);
    if (m.IsEmpty()) return std::string(value);
    // Characters are placed but not checked against their positions, unlike in the model: a letter
    // given for a digit stays in the result. "5551234" under "000-0000" becomes "555-1234".
    std::u32string cells = PlaceValue(m, Utf8Decode(value));
    for (int i = 0; i < m.Size(); ++i) {
        char32_t& c = cells[static_cast<std::size_t>(i)];
        if (!m.IsLiteral(i)) c = c == 0 ? U' ' : m.At(i).Convert(c);
    }
    return Utf8Encode(cells);
}

// ---- the model ------------------------------------------------------------

TMaskEditModel::TMaskEditModel(std::string_view editMask) : FMask(editMask) { SetText({}); }

void TMaskEditModel::SetEditMask(std::string_view editMask) {
    // Read before FMask is replaced, since Text leaves out literals and blanks according to the
    // old mask. SetText then builds the cells anew for the new positions.
    std::string value = Text();
    FMask = TEditMask(editMask);
    SetText(value);
}

std::string TMaskEditModel::EditText() const {
    if (!IsMasked()) return Utf8Encode(FCells);
    // The blanks are filled in on a copy; in FCells they must stay 0, or Validate would take them
    // for input.
    std::u32string shown = FCells;
    for (char32_t& c : shown)
        if (c == 0) c = FMask.Blank();
    return Utf8Encode(shown);
}

void TMaskEditModel::SetEditText(std::string_view editText) {
    // Takes the text position by position, without the field matching of SetText, so a character
    // standing where a literal belongs is dropped.
    SetCells(IsMasked() ? Sanitize(FMask, Utf8Decode(editText)) : Utf8Decode(editText));
}

std::string TMaskEditModel::Text() const {
    if (!IsMasked()) return Utf8Encode(FCells);
    std::u32string value;
    bool anyFilled = false;
    for (int i = 0; i < Length(); ++i) {
        char32_t c = FCells[static_cast<std::size_t>(i)];
        if (FMask.IsLiteral(i)) {
            if (FMask.SaveLiterals()) value.push_back(c);
        } else {
            anyFilled = anyFilled || c != 0;
            value.push_back(c == 0 ? U' ' : c);
        }
    }
    // A mask left blank gives no value rather than its literals and spaces.
    if (!anyFilled) return {};
    // Trims the side where unfilled positions gather and keeps inner blanks: "12_-__" under
    // "999-99" gives "12 -". When filled cells hold nothing but spaces the search returns npos and
    // either branch leaves an empty string.
    if (FMask.Reversed())
        value.erase(0, value.find_first_not_of(U' '));
    else
        value.erase(value.find_last_not_of(U' ') + 1);
    return Utf8Encode(value);
}

void TMaskEditModel::SetText(std::string_view value) {
    if (!IsMasked())
        SetCells(Utf8Decode(value));
    else
        SetCells(Sanitize(FMask, PlaceValue(FMask, Utf8Decode(value))));
}

void TMaskEditModel::SetCells(std::u32string cells) {
    FCells = std::move(cells);
    // Follows the assignment, as NextInput works on the new cells.
    FCaret = FAnchor = NextInput(0);
    FModified = false;
}

std::string TMaskEditModel::SelText() const {
    std::string shown = EditText();
    // The selection counts characters, so the text is decoded before cutting; the same numbers
    // used on UTF-8 bytes could split a character.
    std::u32string all = Utf8Decode(shown);
    return Utf8Encode(std::u32string_view(all).substr(static_cast<std::size_t>(SelStart()),
                                                  static_cast<std::size_t>(SelLength())));
}

// ---- caret and selection ----------------------------------------------------

bool TMaskEditModel::IsInput(int pos) const {
    return pos >= 0 && pos < Length() && (!IsMasked() || !FMask.IsLiteral(pos));
}

// Returns pos itself if it takes input, otherwise the next position that does, or Length() when
// none follows.
int TMaskEditModel::NextInput(int pos) const {
    pos = std::clamp(pos, 0, Length());
    while (pos < Length() && !IsInput(pos)) ++pos;
    return pos;
}

// Looks strictly before pos and returns -1 when there is no input position there.
int TMaskEditModel::PrevInput(int pos) const {
    int q = std::min(pos, Length()) - 1;
    while (q >= 0 && !IsInput(q)) --q;
    return q;
}

void TMaskEditModel::MoveTo(int pos, bool extend) {
    FCaret = std::clamp(pos, 0, Length());
    // When extending, the anchor stays and the selection is whatever lies between it and the
    // caret, in either direction.
    if (!extend) FAnchor = FCaret;
}

void TMaskEditModel::SetSel(int start, int length) {
    FAnchor = std::clamp(start, 0, Length());
    // The caret ends up at the end of the selection. A negative start cuts the front off: start -2
    // with length 5 selects 0 to 3.
    FCaret = std::clamp(start + std::max(length, 0), FAnchor, Length());
}

void TMaskEditModel::SelectAll() { SetSel(0, Length()); }

void TMaskEditModel::SetCaretPos(int pos, bool extend) {
    pos = std::clamp(pos, 0, Length());
    // A plain caret moves forward past literals, but an extending one stays exactly where asked,
    // so a selection can end on a literal.
    MoveTo(extend ? pos : NextInput(pos), extend);
}

void TMaskEditModel::Home(bool shift) { MoveTo(NextInput(0), shift); }

void TMaskEditModel::End(bool shift) { MoveTo(Length(), shift); }

void TMaskEditModel::Left(bool shift) {
    // With a selection, a plain Left collapses it to its start rather than moving one step.
    if (!shift && SelLength() > 0) {
        MoveTo(NextInput(SelStart()), false);
        return;
    }
    // Literals are stepped over: in "000-000" the caret goes from 4 to 2. With no input position
    // before it, it stays.
    int q = PrevInput(FCaret);
    if (q >= 0) MoveTo(q, shift);
}

void TMaskEditModel::Right(bool shift) {
    if (!shift && SelLength() > 0) {
        MoveTo(NextInput(SelStart() + SelLength()), false);
        return;
    }
    // Searching from the position after the caret takes it from 2 to 4 in "000-000", and from the
    // last input to Length().
    if (FCaret < Length()) MoveTo(NextInput(FCaret + 1), shift);
}

// ---- editing ----------------------------------------------------------------

void TMaskEditModel::ClearRange(int from, int to) {
    for (int i = from; i < to; ++i)
        if (IsInput(i)) FCells[static_cast<std::size_t>(i)] = 0;
}

// For plain text only: it changes the number of cells, which under a mask must match the
// positions.
void TMaskEditModel::ReplaceSelection(std::u32string_view text) {
    // Read first, because the replacement makes the old caret and anchor stale.
    const int start = SelStart();
    FCells.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(SelLength()), text);
    MoveTo(start + static_cast<int>(text.size()), false);
    FModified = true;
}

bool TMaskEditModel::DeleteSelection() {
    if (SelLength() == 0) return false;
    if (!IsMasked()) {
        ReplaceSelection({});
        return true;
    }
    const int start = SelStart();
    // Under a mask the cells are blanked where they are and nothing moves up to close the gap.
    ClearRange(start, start + SelLength());
    MoveTo(start, false);
    FModified = true;
    return true;
}

// Under '!' a field closed early keeps its blanks in front, as SetText
// would have placed them.
void TMaskEditModel::AlignFieldRight(int fieldEnd) {
    int start = fieldEnd;
    while (start > 0 && IsInput(start - 1)) --start;
    std::u32string filled;
    for (int i = start; i < fieldEnd; ++i)
        if (char32_t c = FCells[static_cast<std::size_t>(i)]; c != 0) filled.push_back(c);
    // Filled characters close up at the right end, so blanks between them go to the front too:
    // "1_2" becomes "_12".
    const int firstFilled = fieldEnd - static_cast<int>(filled.size());
    std::u32string aligned;
    for (int i = start; i < fieldEnd; ++i) {
        const char32_t c = i < firstFilled ? 0 : filled[static_cast<std::size_t>(i - firstFilled)];
        const char32_t cell = c == 0 ? 0 : CellFor(FMask.At(i), FMask.Blank(), c);
        // A field whose positions take different characters ("L9") stays as
        // typed when a character cannot stand further right.
        if (c != 0 && (cell == 0 || cell == kReject)) return;
        aligned.push_back(cell);
    }
    // Written back only when the entire field fits, so an early return leaves it untouched.
    FCells.replace(static_cast<std::size_t>(start), aligned.size(), aligned);
}

bool TMaskEditModel::KeyPress(char32_t ch) {
    if (ch < 0x20 || ch == 0x7F || ch > 0x10FFFF) return false;
    if (!IsMasked()) {
        ReplaceSelection(std::u32string_view(&ch, 1));
        return true;
    }
    // The start of a selection is used because the caret may stand at either end of it.
    const int p = NextInput(SelLength() > 0 ? SelStart() : FCaret);
    if (p >= Length()) return false;
    // Worked out before the selection is deleted, so a refused key changes nothing.
    char32_t cell = CellFor(FMask.At(p), FMask.Blank(), ch);
    int fieldEnd = -1;  // the literal typed to close the field, when that is what ch does
    if (cell == kReject) {
        // A rejected character may still be the literal that ends the field, but only after the
        // field's first position. In "000-000" a '-' typed at 2 blanks position 2 and moves the
        // caret to 4; typed at 0 or 4 it is refused. In a '#' position '-' is input and does not
        // close the field.
        if (p == 0 || FMask.IsLiteral(p - 1)) return false;
        int q = p;
        while (q < Length() && !FMask.IsLiteral(q)) ++q;
        if (q >= Length() || FMask.At(q).Literal != ch) return false;
        fieldEnd = q;
    }
    // p stays valid, since deleting under a mask does not shift cells.
    DeleteSelection();
    if (fieldEnd >= 0) {
        ClearRange(p, fieldEnd);
        if (FMask.Reversed()) AlignFieldRight(fieldEnd);
        MoveTo(NextInput(fieldEnd + 1), false);
    } else {
        FCells[static_cast<std::size_t>(p)] = cell;
        MoveTo(NextInput(p + 1), false);
    }
    FModified = true;
    return true;
}

bool TMaskEditModel::Backspace() {
    if (DeleteSelection()) return true;
    const int q = PrevInput(FCaret);
    if (q < 0) return false;
    if (IsMasked()) {
        // The cell is blanked and the caret placed on it, so the next key fills it again.
        FCells[static_cast<std::size_t>(q)] = 0;
        MoveTo(q, false);
    } else {
        FCells.erase(static_cast<std::size_t>(q), 1);
        MoveTo(q, false);
    }
    FModified = true;
    return true;
}

bool TMaskEditModel::Delete() {
    if (DeleteSelection()) return true;
    const int q = NextInput(FCaret);
    if (q >= Length()) return false;
    if (IsMasked())
        FCells[static_cast<std::size_t>(q)] = 0;
    else
        FCells.erase(static_cast<std::size_t>(q), 1);
    // The caret stays on the cleared position. Under a mask a repeated Delete therefore acts on
    // the same cell, while in plain text the following character has moved into it.
    MoveTo(q, false);
    FModified = true;
    return true;
}

std::string TMaskEditModel::CutSelection() {
    // Taken before the deletion, and as shown, with literals and blank characters included.
    std::string cut = SelText();
    DeleteSelection();
    return cut;
}

bool TMaskEditModel::Paste(std::string_view text) {
    std::u32string chars = Utf8Decode(text);
    if (!IsMasked()) {
        if (chars.empty() && SelLength() == 0) return false;
        ReplaceSelection(chars);
        return true;
    }
    bool any = false;
    // KeyPress must stand left of the ||, or the first success would keep later characters from
    // being typed. Characters that do not fit are skipped: "555-1234" pasted at the start of
    // "000-0000" has its '-' refused at position 4 and the digits go on from there.
    for (char32_t c : chars) any = KeyPress(c) || any;
    return any;
}

int TMaskEditModel::Validate() const {
    if (!IsMasked()) return -1;
    for (int i = 0; i < Length(); ++i)
        if (FMask.At(i).Required && FCells[static_cast<std::size_t>(i)] == 0) return i;
    return -1;
}

void TMaskEditModel::ValidateEdit() {
    const int failing = Validate();
    if (failing < 0) return;
    // Moved before the throw, so that a caller catching the error can show the caret on the blank.
    MoveTo(failing, false);
    throw EDBEditError(failing);
}

}  // namespace tamarin
