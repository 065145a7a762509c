#pragma once
// Edit masks: the classic mask language of masked edits, the formatting of a
// value through a mask, and TMaskEditModel, the text, caret and selection of
// a masked edit under keys (TCustomMaskEdit draws it and feeds it keys).
//
// A mask has up to three fields separated by ';': the mask characters, the
// save-literals flag ('0': the value leaves the literals out; anything else
// or nothing: they are part of it) and the blank character shown in empty
// positions (default '_'), e.g. "!99/99/9999;1;_". A ';' among the mask
// characters is written "\;".
//
// Mask characters (every other character is a literal of the edit text):
//   !      optional characters of the value are leading rather than trailing
//          blanks: fields are right-aligned and Text drops leading spaces
//   >  <   letters after it become upper / lower case;  <>  case is kept
//   \      the next character is a literal
//   L l    letter, required / optional
//   A a    letter or digit, required / optional
//   C c    any character, required / optional
//   0 9    digit, required / optional
//   #      digit or sign (+ -), optional
//   :  /   the TimeSeparator / DateSeparator of host/core/DateUtils.h, read
//          when the mask is parsed
//   _      a space literal
// Letters are judged for Latin (ASCII, Latin-1 and the Latin extensions),
// Greek, Cyrillic, Armenian, Hebrew, Arabic, kana, CJK and Hangul; digits are
// 0-9 only. Text is UTF-8; positions, the caret and the selection count code
// points, not bytes.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Exceptions.h"
#include "host/core/Object.h"

namespace tamarin {

extern const char* const SMaskEditErr;  // "Invalid input value.  Use escape key to abandon changes"

// Raised by ValidateEdit; Position is the edit position of the first
// required character left blank.
class EDBEditError : public Exception {
public:
    explicit EDBEditError(int position, std::string message = SMaskEditErr);
    int Position() const noexcept { return FPosition; }

private:
    int FPosition;
};

enum TMaskDirective { mdReverseDir, mdUpperCase, mdLowerCase, mdLiteralChar };
using TMaskDirectives = TSet<TMaskDirective>;

enum class TMaskCharKind { Literal, Letter, AlphaNumeric, AnyChar, Digit, DigitOrSign };
enum class TMaskCase { None, Upper, Lower };

// One position of the edit text.
struct TMaskPosition {
    TMaskCharKind Kind = TMaskCharKind::Literal;
    bool Required = false;       // input positions only
    char32_t Literal = 0;        // literal positions only
    TMaskCase Case = TMaskCase::None;
    std::size_t MaskOffset = 0;  // byte offset of its mask character(s)

    bool IsLiteral() const { return Kind == TMaskCharKind::Literal; }
    // Whether c may stand in this input position (before the case rule).
    bool Accepts(char32_t c) const;
    // c under the case rule in force here (letters only change).
    char32_t Convert(char32_t c) const;
};

// A parsed edit mask. A mask without positions (empty, or only directives)
// leaves the edit a plain text edit.
class TEditMask {
public:
    explicit TEditMask(std::string_view editMask = {});

    const std::string& Source() const { return FSource; }
    bool IsEmpty() const { return FPositions.empty(); }
    bool SaveLiterals() const { return FSaveLiterals; }
    char32_t Blank() const { return FBlank; }
    bool Reversed() const { return FReversed; }
    int Size() const { return static_cast<int>(FPositions.size()); }
    const TMaskPosition& At(int position) const { return FPositions.at(static_cast<std::size_t>(position)); }
    const std::vector<TMaskPosition>& Positions() const { return FPositions; }
    bool IsLiteral(int position) const { return At(position).IsLiteral(); }

private:
    std::string FSource;
    std::vector<TMaskPosition> FPositions;
    bool FSaveLiterals = true;
    char32_t FBlank = U'_';
    bool FReversed = false;
};

// The value formatted through the mask, blanks shown as spaces: with the
// save flag 1 the value carries the literals and each field is padded (or
// right-aligned under '!'); with 0 the value's characters fill the input
// positions in order (from the right under '!') and the literals are put in.
// Characters are placed as they stand, under the case rules.
std::string FormatMaskText(std::string_view editMask, std::string_view value);
// Byte index of the ';' that ends the mask characters, -1 when there is none.
int MaskGetFldSeparator(std::string_view editMask);
bool MaskGetMaskSave(std::string_view editMask);
char32_t MaskGetMaskBlank(std::string_view editMask);
// The directives in force at a byte offset of the mask characters:
// mdReverseDir for a mask with '!', the case rule there, and mdLiteralChar
// when the character there is escaped by '\'.
TMaskDirectives MaskGetCurrentDirectives(std::string_view editMask, int maskOffset);

// The text, caret and selection of a masked edit. Masked, the edit text has
// one character per position, works in overwrite mode and never moves a
// literal; unmasked it is a plain insert-mode text. Key operations return
// whether they did something, so the control can beep when not.
class TMaskEditModel {
public:
    explicit TMaskEditModel(std::string_view editMask = {});

    const std::string& EditMask() const { return FMask.Source(); }
    // Keeps the value: Text is formatted again through the new mask.
    void SetEditMask(std::string_view editMask);
    const TEditMask& Mask() const { return FMask; }
    bool IsMasked() const { return !FMask.IsEmpty(); }

    // The text as shown: blanks and literals included.
    std::string EditText() const;
    // Character by character; one that does not fit its position is blank.
    void SetEditText(std::string_view editText);
    // The value: blanks as spaces, literals only when the save flag is set,
    // trailing spaces dropped (leading under '!'); empty when no position
    // holds a character.
    std::string Text() const;
    // The value is formatted through the mask (see FormatMaskText);
    // characters that do not fit their positions stay blank.
    void SetText(std::string_view value);
    int Length() const { return static_cast<int>(FCells.size()); }

    int CaretPos() const { return FCaret; }
    int SelStart() const { return std::min(FCaret, FAnchor); }
    int SelLength() const { return std::abs(FCaret - FAnchor); }
    std::string SelText() const;
    // The anchor at start, the caret at start + length (clamped).
    void SetSel(int start, int length);
    void SelectAll();
    // A click: the caret goes to pos (past a literal unless extending).
    void SetCaretPos(int pos, bool extend = false);

    // A typed character at the caret (replacing the selection). Typing the
    // literal that ends the current field blanks the rest of the field
    // (right-aligning what was typed under '!') and moves past the literal.
    bool KeyPress(char32_t ch);
    bool Backspace();
    bool Delete();
    void Home(bool shift = false);
    void End(bool shift = false);
    void Left(bool shift = false);
    void Right(bool shift = false);
    std::string CopySelection() const { return SelText(); }
    std::string CutSelection();
    // Masked: the characters go through KeyPress one by one, so those that
    // fit nowhere are dropped. False when none was taken.
    bool Paste(std::string_view text);

    // -1 when every required position is filled, else the first blank one.
    int Validate() const;
    // Puts the caret on the first blank required position and raises
    // EDBEditError there; does nothing when valid or unmasked.
    void ValidateEdit();

    // Set by the key operations that change the text, cleared by SetText and
    // SetEditText.
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }

private:
    bool IsInput(int pos) const;
    int NextInput(int pos) const;
    int PrevInput(int pos) const;
    void MoveTo(int pos, bool extend);
    void ClearRange(int from, int to);
    void AlignFieldRight(int fieldEnd);
    void ReplaceSelection(std::u32string_view text);  // plain text only
    bool DeleteSelection();
    void SetCells(std::u32string cells);

    TEditMask FMask;
    std::u32string FCells;  // masked: 0 marks a blank input position
    int FCaret = 0;
    int FAnchor = 0;
    bool FModified = false;
};

}  // namespace tamarin
