/*
 * Checks the mask language and the text model behind a masked edit, with no form or window. The
 * tests begin with the parsing of a mask, go on to the one-step formatting of a value, and end
 * with a model that is driven key by key. The model tests compare two views: EditText shows blanks
 * and literals, while Text is the value, with blanks as spaces and with literals only if the mask
 * saves them. Positions count from zero in code points and include the literals.
 */
#include "host/stdctrls/MaskUtils.h"

#include <gtest/gtest.h>

#include "host/core/DateUtils.h"
#include "host/core/StrUtils.h"

namespace tamarin {
namespace {

// Both masks show the same text and differ in the middle field: with 1 the value of a full date is
// "31/12/2026", with 0 it is "31122026".
constexpr const char* kDate4 = "!99/99/9999;1;_";
constexpr const char* kDate4NoSave = "!99/99/9999;0;_";

// Masks read the date and time separators of the locale; the tests pin them.
class MaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureFormatSettings();
        FSavedDate = DateSeparator;
        FSavedTime = TimeSeparator;
        DateSeparator = '/';
        TimeSeparator = ':';
    }
    void TearDown() override {
        DateSeparator = FSavedDate;
        TimeSeparator = FSavedTime;
    }

    // Types each character of a UTF-8 string; returns how many were taken.
    static int Type(TMaskEditModel& m, std::string_view keys) {
        int taken = 0;
        // Utf8Next moves pos past the character it returns, so a two-byte letter counts as one
        // key. A refused key does not end the loop; the next one is still tried.
        std::size_t pos = 0;
        while (pos < keys.size()) taken += m.KeyPress(Utf8Next(keys, pos)) ? 1 : 0;
        return taken;
    }

private:
    char FSavedDate = '/';
    char FSavedTime = ':';
};

// ---- the mask language ----------------------------------------------------

TEST_F(MaskTest, FieldsOfTheMask) {
    // The separator is the offset of the semicolon that ends the pattern, or -1 if there is none.
    // In "99\;99;0;#" the escaped semicolon at 3 belongs to the pattern, so the answer is 6. A
    // missing or empty save field means true, a missing blank means '_', and of "€x" just the
    // first code point counts.
    struct Case {
        const char* mask;
        int separator;
        bool save;
        char32_t blank;
    } cases[] = {
        {kDate4, 11, true, U'_'},     {kDate4NoSave, 11, false, U'_'}, {"999", -1, true, U'_'},
        {"999;1;", 3, true, U'_'},    {"999;;*", 3, true, U'*'},       {"999;0; ", 3, false, U' '},
        {"99\\;99;0;#", 6, false, U'#'}, {"99;1;€x", 2, true, U'€'},  {"99;1;;", 2, true, U';'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(MaskGetFldSeparator(c.mask), c.separator);
        EXPECT_EQ(MaskGetMaskSave(c.mask), c.save);
        EXPECT_EQ(MaskGetMaskBlank(c.mask), c.blank);
        TEditMask m(c.mask);
        EXPECT_EQ(m.SaveLiterals(), c.save);
        EXPECT_EQ(m.Blank(), c.blank);
    }
}

TEST_F(MaskTest, ParsedPositions) {
    // Directives take no position; '\' makes the next character a literal.
    TEditMask m(">Ll<Aa<>Cc\\09#_x;1;_");
    using K = TMaskCharKind;
    // The pattern has 16 characters, of which four are case directives and one is the backslash,
    // which leaves 11 positions. Capital letters are required and small ones optional, "<>" ends
    // the case rule, and an underscore in the pattern stands for a literal space.
    struct Expect {
        K kind;
        bool required;
        TMaskCase rule;
        char32_t literal;
    } expected[] = {
        {K::Letter, true, TMaskCase::Upper, 0},         {K::Letter, false, TMaskCase::Upper, 0},
        {K::AlphaNumeric, true, TMaskCase::Lower, 0},   {K::AlphaNumeric, false, TMaskCase::Lower, 0},
        {K::AnyChar, true, TMaskCase::None, 0},         {K::AnyChar, false, TMaskCase::None, 0},
        {K::Literal, false, TMaskCase::None, U'0'},     {K::Digit, false, TMaskCase::None, 0},
        {K::DigitOrSign, false, TMaskCase::None, 0},    {K::Literal, false, TMaskCase::None, U' '},
        {K::Literal, false, TMaskCase::None, U'x'},
    };
    ASSERT_EQ(m.Size(), 11);
    EXPECT_FALSE(m.Reversed());
    for (int i = 0; i < m.Size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m.At(i).Kind, expected[i].kind);
        EXPECT_EQ(m.At(i).Required, expected[i].required);
        // A literal is compared by its character and any other position by its case rule.
        if (m.At(i).IsLiteral())
            EXPECT_EQ(m.At(i).Literal, expected[i].literal);
        else
            EXPECT_EQ(m.At(i).Case, expected[i].rule);
    }
    EXPECT_EQ(TEditMask("0").At(0).Kind, K::Digit);
    EXPECT_TRUE(TEditMask("0").At(0).Required);
    EXPECT_TRUE(TEditMask(kDate4).Reversed());
    EXPECT_TRUE(TEditMask("").IsEmpty());
    // The directive '!' takes no position, so a mask with nothing else before its fields is empty.
    EXPECT_TRUE(TEditMask("!;1;_").IsEmpty());
}

TEST_F(MaskTest, CharactersEachPositionAccepts) {
    struct Case {
        const char* mask;
        const char* accepted;
        const char* rejected;
    } cases[] = {
        {"L", "aZéÿÀЖωß", "1-_ .\xC3\x97"},  // U+00D7 is the multiplication sign
        {"A", "a1éЖ9", "-. +"},
        {"C", "a1-.€ _", ""},
        {"0", "0159", "a+-٣"},
        {"#", "0+-9", "a.*"},
    };
    for (const Case& c : cases) {
        // Held by value, because the temporary mask is destroyed at the end of this statement.
        const TMaskPosition p = TEditMask(c.mask).At(0);
        std::string_view ok = c.accepted, bad = c.rejected;
        for (std::size_t pos = 0; pos < ok.size();) {
            char32_t ch = Utf8Next(ok, pos);
            EXPECT_TRUE(p.Accepts(ch)) << c.mask << " should take U+" << std::hex << unsigned(ch);
        }
        // The refused characters show the limits: a digit position turns down the Arabic digit
        // three, although Unicode counts it as a digit, and only '#' among the two digit kinds
        // takes a sign.
        for (std::size_t pos = 0; pos < bad.size();) {
            char32_t ch = Utf8Next(bad, pos);
            EXPECT_FALSE(p.Accepts(ch)) << c.mask << " should refuse U+" << std::hex << unsigned(ch);
        }
    }
}

TEST_F(MaskTest, DirectivesAtAMaskOffset) {
    // Offsets:  0 '>', 1 'L', 2 '<', 3 'l', 4 '\', 5 'L', 6 '<', 7 '>', 8 'a'
    const char* mask = ">L<l\\L<>a;1;_";
    EXPECT_EQ(MaskGetCurrentDirectives(mask, 1), TMaskDirectives{mdUpperCase});
    EXPECT_EQ(MaskGetCurrentDirectives(mask, 3), TMaskDirectives{mdLowerCase});
    // The escaped 'L' is a literal, yet it still reports the lower case that began at offset 2.
    EXPECT_EQ(MaskGetCurrentDirectives(mask, 5), (TMaskDirectives{mdLowerCase, mdLiteralChar}));
    EXPECT_EQ(MaskGetCurrentDirectives(mask, 8), TMaskDirectives{});
    // Offset 3 is the first '/'. It reports the direction set by '!' at offset 0, but not
    // mdLiteralChar, which the escaped character above does.
    EXPECT_EQ(MaskGetCurrentDirectives(kDate4, 3), TMaskDirectives{mdReverseDir});
}

// When literals are saved, those in the value mark where fields end: "1/2/2026" becomes " 1/
// 2/2026" with '!' and "1 /2 /2026" without. When they are not, the digits simply run on, and '!'
// decides the end they start from: "122026" gives "  /12/2026" with it and "12/20/26  " without.
TEST_F(MaskTest, FormatMaskTextTable) {
    // Formatting does not validate: required digits that the value lacks come out as spaces, and
    // surplus characters are dropped, so "12345" through "999" is "123". A literal absent from the
    // value is supplied, as the brackets are for "555 1234567". 'ß' stays as it is under the upper
    // case rule.
    struct Case {
        const char* mask;
        const char* value;
        const char* expected;
    } cases[] = {
        {"000-0000;0;_", "5551234", "555-1234"},
        {"000-0000;0;_", "55512", "555-12  "},
        {kDate4, "1/2/2026", " 1/ 2/2026"},               // '!': fields right-aligned
        {"99/99/9999;1;_", "1/2/2026", "1 /2 /2026"},
        {kDate4, "31122026", "31/12/2026"},               // full fields run on
        {"99/99/9999;1;_", "/12/2026", "  /12/2026"},
        {kDate4NoSave, "122026", "  /12/2026"},           // '!': filled from the right
        {"99/99/9999;0;_", "122026", "12/20/26  "},
        {"(999) 000-0000;1;_", "(555) 123-4567", "(555) 123-4567"},
        {"(999) 000-0000;1;_", "555 1234567", "(555) 123-4567"},
        {"999;1;_", "12345", "123"},
        {">LL<ll;0;_", "abCD", "ABcd"},
        {">LLL;0;_", "éßx", "ÉßX"},
        {"\\!99\\;_99;1;_", "!12; 34", "!12; 34"},
        {"99\\;99;0;_", "1234", "12;34"},
        {"", "as it is", "as it is"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatMaskText(c.mask, c.value), c.expected) << c.mask << " <- " << c.value;
}

TEST_F(MaskTest, SeparatorsComeFromTheLocaleSettings) {
    // Set before the masks below are used; TearDown puts the old values back, even if a check
    // fails.
    DateSeparator = '.';
    TimeSeparator = '-';
    EXPECT_EQ(FormatMaskText("99/99 99:99;0;_", "12345678"), "12.34 56-78");
    TMaskEditModel m("!99/99/9999;1;_");
    Type(m, "31122026");
    EXPECT_EQ(m.EditText(), "31.12.2026");
    EXPECT_EQ(m.Text(), "31.12.2026");
}

// ---- the model under keys -------------------------------------------------

TEST_F(MaskTest, TypingADate) {
    TMaskEditModel m(kDate4);
    EXPECT_EQ(m.EditText(), "__/__/____");
    EXPECT_EQ(m.Text(), "");  // nothing entered: no value, not "  /  /    "
    EXPECT_EQ(m.CaretPos(), 0);
    EXPECT_EQ(Type(m, "31122026"), 8);
    EXPECT_EQ(m.EditText(), "31/12/2026");
    EXPECT_EQ(m.Text(), "31/12/2026");
    // The caret may stand one past the last position, here 10 for a text of ten characters.
    EXPECT_EQ(m.CaretPos(), 10);
    EXPECT_TRUE(m.Modified());
    EXPECT_FALSE(m.KeyPress(U'1'));  // the mask is full

    TMaskEditModel noSave(kDate4NoSave);
    Type(noSave, "31122026");
    EXPECT_EQ(noSave.EditText(), "31/12/2026");
    EXPECT_EQ(noSave.Text(), "31122026");

    TMaskEditModel shortYear("!99/99/99;1;_");
    Type(shortYear, "311226");
    EXPECT_EQ(shortYear.Text(), "31/12/26");
}

TEST_F(MaskTest, CaretSkipsLiteralsAndBackspaceNeverMovesThem) {
    TMaskEditModel m(kDate4);
    Type(m, "3112");
    EXPECT_EQ(m.CaretPos(), 6);  // past the second '/'
    // Entry i of both arrays is the state after Backspace number i + 1. From 6 the first one steps
    // over the '/' at 5 and blanks 4; the third steps over the '/' at 2 and blanks 1. The fifth
    // finds nothing before the caret and returns false.
    const char* after[] = {"31/1_/____", "31/__/____", "3_/__/____", "__/__/____"};
    const int caret[] = {4, 3, 1, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(m.Backspace());
        EXPECT_EQ(m.EditText(), after[i]);
        EXPECT_EQ(m.CaretPos(), caret[i]);
    }
    EXPECT_FALSE(m.Backspace());
}

TEST_F(MaskTest, CharactersThatDoNotFitAreRejected) {
    TMaskEditModel m(kDate4);
    Type(m, "3");
    // Control characters are refused here too, so a Backspace key has to reach the model through
    // Backspace(), not KeyPress.
    for (char32_t ch : {U'a', U'Z', U'-', U'é', U'\b', U'\r'}) EXPECT_FALSE(m.KeyPress(ch));
    EXPECT_EQ(m.EditText(), "3_/__/____");
    EXPECT_EQ(m.CaretPos(), 1);

    TMaskEditModel untouched(kDate4);
    EXPECT_EQ(Type(untouched, "ab"), 0);
    EXPECT_FALSE(untouched.Modified());
}

TEST_F(MaskTest, CaseConversionWhileTyping) {
    // The rule changes every two letters: "ab" is raised to "AB", "CD" is lowered to "cd", and
    // after "<>" the letters "eF" stay as typed.
    TMaskEditModel m(">LL<LL<>LL;1;_");
    EXPECT_EQ(Type(m, "abCDeF"), 6);
    EXPECT_EQ(m.EditText(), "ABcdeF");
    TMaskEditModel latin(">ll;1;*");
    Type(latin, "äж");
    EXPECT_EQ(latin.EditText(), "ÄЖ");
    EXPECT_EQ(latin.Length(), 2);  // code points, not bytes
}

TEST_F(MaskTest, PasteGoesThroughTheCharacterRules) {
    TMaskEditModel m(kDate4);
    // The letters are dropped and the digits after them still go in: 1 and 2 at 0 and 1, 3 and 4
    // at 3 and 4. Paste returns true although only part of the text fitted, and false when nothing
    // did, as with "xyz".
    EXPECT_TRUE(m.Paste("12ab34"));
    EXPECT_EQ(m.EditText(), "12/34/____");
    EXPECT_EQ(m.CaretPos(), 6);
    EXPECT_FALSE(m.Paste("xyz"));
    EXPECT_EQ(m.EditText(), "12/34/____");

    // Copy, cut and paste back, over a selection.
    TMaskEditModel d(kDate4);
    Type(d, "31122026");
    d.SetSel(0, 5);
    EXPECT_EQ(d.CopySelection(), "31/12");
    EXPECT_EQ(d.CutSelection(), "31/12");
    // Cutting blanks the positions and leaves the rest where it was; closing the gap would move
    // the year into the day and month.
    EXPECT_EQ(d.EditText(), "__/__/2026");
    EXPECT_EQ(d.CaretPos(), 0);
    EXPECT_TRUE(d.Paste("01/02"));
    EXPECT_EQ(d.EditText(), "01/02/2026");
    d.SetSel(3, 2);
    EXPECT_TRUE(d.Paste("_7"));  // a blank in the text clears its position
    EXPECT_EQ(d.EditText(), "01/_7/2026");
}

TEST_F(MaskTest, TypingTheFieldLiteralClosesTheField) {
    TMaskEditModel plainOrder("99/99/9999;1;_");
    // All eight keys count as taken, since each '/' closes a field that holds one digit and moves
    // the caret to the next field.
    EXPECT_EQ(Type(plainOrder, "1/2/2026"), 8);
    EXPECT_EQ(plainOrder.EditText(), "1_/2_/2026");
    EXPECT_EQ(plainOrder.Text(), "1 /2 /2026");

    TMaskEditModel reversed(kDate4);
    Type(reversed, "1/2/2026");
    // With '!' closing a field also moves its digit to the right end, so "1_/" turns into "_1/".
    EXPECT_EQ(reversed.EditText(), "_1/_2/2026");
    EXPECT_EQ(reversed.Text(), "1/ 2/2026");

    // Right-aligning never moves a character where the mask refuses it.
    TMaskEditModel mixed("!L9-0;1;_");
    Type(mixed, "A-");
    EXPECT_EQ(mixed.EditText(), "A_-_");
    // The moved letter follows the case rule of the position it lands on: the first is upper case,
    // the second lower, and 'q' ends in the second.
    TMaskEditModel cased("!>l<l-0;1;_");
    Type(cased, "q-");
    EXPECT_EQ(cased.EditText(), "_q-_");

    // At the start of a field the literal is just refused.
    TMaskEditModel m(kDate4);
    Type(m, "12");
    EXPECT_FALSE(m.KeyPress(U'/'));
    EXPECT_EQ(m.CaretPos(), 3);
}

TEST_F(MaskTest, DeleteAndTypingOverASelection) {
    TMaskEditModel m(kDate4);
    Type(m, "31122026");
    m.Home();
    // Delete blanks the position at the caret and neither pulls the later characters left nor
    // moves the caret.
    EXPECT_TRUE(m.Delete());
    EXPECT_EQ(m.EditText(), "_1/12/2026");
    EXPECT_EQ(m.CaretPos(), 0);
    m.SetSel(1, 3);  // "1/1"
    EXPECT_TRUE(m.Delete());
    EXPECT_EQ(m.EditText(), "__/_2/2026");

    m.SetSel(6, 4);
    EXPECT_FALSE(m.KeyPress(U'x'));  // refused: the selection stays
    EXPECT_EQ(m.SelLength(), 4);
    // An accepted key first blanks the whole selection, here "2026", and then goes in at its
    // start, position 6.
    EXPECT_TRUE(m.KeyPress(U'9'));
    EXPECT_EQ(m.EditText(), "__/_2/9___");
    EXPECT_EQ(m.CaretPos(), 7);
    EXPECT_EQ(m.SelLength(), 0);
}

TEST_F(MaskTest, CaretMovesAndShiftSelects) {
    // Literals stand at 0, 4 and 5, and digits at 1 to 3 and 6 to 8. One step to the right from 3
    // therefore ends at 6, and one step back from there at 3.
    TMaskEditModel m("(999) 999;1;_");
    EXPECT_EQ(m.EditText(), "(___) ___");
    EXPECT_EQ(m.CaretPos(), 1);  // never on the leading literal
    m.Left();
    EXPECT_EQ(m.CaretPos(), 1);
    m.SetCaretPos(0);
    EXPECT_EQ(m.CaretPos(), 1);
    m.SetCaretPos(3);
    m.Right();
    EXPECT_EQ(m.CaretPos(), 6);
    m.Left();
    EXPECT_EQ(m.CaretPos(), 3);
    m.End();
    EXPECT_EQ(m.CaretPos(), 9);
    m.Left(true);
    EXPECT_EQ(m.SelStart(), 8);
    EXPECT_EQ(m.SelLength(), 1);
    // The anchor stays at 9, where the first shifted move began, so the selection grows to cover 1
    // to 8.
    m.Home(true);
    EXPECT_EQ(m.SelText(), "___) ___");
    m.Right();  // collapses to the end of the selection
    EXPECT_EQ(m.SelLength(), 0);
    EXPECT_EQ(m.CaretPos(), 9);
    m.SelectAll();
    EXPECT_EQ(m.SelText(), "(___) ___");
    m.Left();
    // SelectAll includes the literal at 0, but collapsing to the start pushes the caret on to 1,
    // the first position that can be typed in.
    EXPECT_EQ(m.CaretPos(), 1);
}

TEST_F(MaskTest, ValidateEditReportsTheFirstBlankRequiredPosition) {
    TMaskEditModel m("!99/99/0000;1;_");
    Type(m, "311220");
    // "311220" fills the text up to "31/12/20__", so the first required blank is 8. Validate
    // returns that position, or -1 if there is none.
    EXPECT_EQ(m.Validate(), 8);
    // Takes the caret away from 8, so the check in the handler shows that ValidateEdit moves it
    // before it throws.
    m.Home();
    try {
        m.ValidateEdit();
        FAIL() << "ValidateEdit accepted a missing digit";
    } catch (const EDBEditError& e) {
        EXPECT_EQ(e.Position(), 8);
        EXPECT_STREQ(e.what(), "Invalid input value.  Use escape key to abandon changes");
        EXPECT_EQ(m.CaretPos(), 8);
    }
    Type(m, "26");
    EXPECT_NO_THROW(m.ValidateEdit());
    EXPECT_EQ(m.Text(), "31/12/2026");

    // Optional positions may stay blank; a required one in the middle may not.
    TMaskEditModel opt(kDate4);
    EXPECT_NO_THROW(opt.ValidateEdit());
    TMaskEditModel code("LL-00;1;_");
    // Fills 0, 1 and 3 and leaves the required digit at 4 blank.
    code.SetText("AB-1");
    EXPECT_THROW(code.ValidateEdit(), EDBEditError);
    EXPECT_EQ(code.CaretPos(), 4);
}

TEST_F(MaskTest, TextFromCodeIsFormattedThroughTheMask) {
    TMaskEditModel m(kDate4);
    m.SetText("1/2/2026");
    EXPECT_EQ(m.EditText(), "_1/_2/2026");
    EXPECT_EQ(m.Text(), "1/ 2/2026");
    EXPECT_FALSE(m.Modified());
    m.SetText("ab/12/2026");  // what does not fit stays blank
    EXPECT_EQ(m.EditText(), "__/12/2026");
    // SetEditText places characters by position and does not right-align: 'x' does not fit and
    // leaves 1 blank, and '3' stays at 3, although the mask has '!'.
    m.SetEditText("1x/3");
    EXPECT_EQ(m.EditText(), "1_/3_/____");

    // Text read back and set again gives the same edit text.
    struct Case {
        const char* mask;
        const char* editText;
    } cases[] = {
        {kDate4, "_1/__/2026"},       {kDate4NoSave, "_1/_2/2026"},  {"99/99/9999;1;_", "1_/__/20__"},
        {"99/99/9999;0;_", "1_/2_/2026"}, {"(999) 000-0000;0;*", "(5*5) 123-4567"}, {"cc-cc;1;_", "a -c_"},
    };
    for (const Case& c : cases) {
        TMaskEditModel r(c.mask);
        r.SetEditText(c.editText);
        // The round trip below means something only if the starting text was taken unchanged, so a
        // mismatch ends the test here.
        ASSERT_EQ(r.EditText(), c.editText) << c.mask;
        std::string value = r.Text();
        // Inner blanks must survive in the value even without literals, or the digits of "(5*5)"
        // would close up when set again.
        r.SetText(value);
        EXPECT_EQ(r.EditText(), c.editText) << c.mask << " via '" << value << "'";
    }
}

TEST_F(MaskTest, ChangingTheMaskKeepsTheValue) {
    TMaskEditModel m;
    m.SetText("31122026");
    m.SetEditMask(kDate4NoSave);
    EXPECT_EQ(m.EditText(), "31/12/2026");
    // This mask does not save literals, so removing it leaves bare digits; kDate4 below does save
    // them, and its slashes remain in the plain text.
    m.SetEditMask("");
    EXPECT_EQ(m.EditText(), "31122026");
    m.SetEditMask(kDate4);  // a value without literals still fills the fields
    EXPECT_EQ(m.EditText(), "31/12/2026");
    m.SetEditMask("");
    EXPECT_EQ(m.EditText(), "31/12/2026");
}

TEST_F(MaskTest, WithoutAMaskItIsAPlainTextModel) {
    TMaskEditModel m;
    EXPECT_FALSE(m.IsMasked());
    EXPECT_EQ(Type(m, "abc"), 3);
    m.Left();
    EXPECT_TRUE(m.Backspace());
    // Without a mask, Backspace removes the character and closes the gap instead of leaving a
    // blank.
    EXPECT_EQ(m.EditText(), "ac");
    EXPECT_EQ(m.CaretPos(), 1);
    EXPECT_TRUE(m.Delete());
    EXPECT_FALSE(m.Delete());
    EXPECT_TRUE(m.Paste("xÿz"));
    EXPECT_EQ(m.Text(), "axÿz");
    // Counted in code points: 'ÿ' takes two bytes but moves the caret by one.
    EXPECT_EQ(m.CaretPos(), 4);
    m.Left(true);
    m.Left(true);
    EXPECT_EQ(m.CutSelection(), "ÿz");
    m.SelectAll();
    m.KeyPress(U'q');
    EXPECT_EQ(m.EditText(), "q");
    // With no mask there are no required positions, so -1 is returned and ValidateEdit does not
    // throw.
    EXPECT_EQ(m.Validate(), -1);
    EXPECT_NO_THROW(m.ValidateEdit());
}

}  // namespace
}  // namespace tamarin
