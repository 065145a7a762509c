/*
 * Turns the text of a form file into a tree of objects, properties and values, checking the
 * grammar but not whether classes, properties or names exist. TLexer cuts the text into tokens on
 * demand; TParser holds one token at a time and descends from Root through Object, Property and
 * Value. Each of these expects the first token of its construct to be current and leaves the token
 * behind the construct current. Errors from both classes go through TLexer::Fail as EReadError
 * with a line number, and the first one ends the read.
 */
#include "host/core/FormParser.h"

#include <cctype>
#include <charconv>

#include "host/core/StrUtils.h"

namespace tamarin {

namespace {

// Deep enough for any real form; shallow enough that recursion is safe.
constexpr int kMaxDepth = 100;

enum class TTok { End, Ident, String, Integer, Float, Symbol, Binary };

// Line is where the token begins. Which other fields count depends on Kind: Int and Hex for
// Integer, Float for Float, Bytes for Binary, Text for the rest; numbers also keep their source
// spelling in Text.
struct TToken {
    TTok Kind = TTok::End;
    int Line = 1;
    std::string Text;  // Ident, String value, number text, symbol
    std::int64_t Int = 0;
    bool Hex = false;
    double Float = 0;
    TBytes Bytes;
};

// Works on a view of the text, which has to outlive the lexer. FPos stands on the first character
// not yet read and FLine is its line.
class TLexer {
public:
    explicit TLexer(std::string_view text) : FText(text) {}

    TToken Next() {
        SkipBlanks();
        TToken t;
        t.Line = FLine;
        // Kind is still End here, and stays so however often Next is called again.
        if (FPos >= FText.size()) return t;
        char c = FText[FPos];
        if (IsIdentStart(c)) return Ident(t);
        if (c == '\'' || c == '#') return String(t);
        // A sign directly before a digit or '$' belongs to the number. A '+' before anything else
        // falls through to the symbols, where it joins strings; a lone '-' is an error.
        if (IsDigit(c) || c == '$' || ((c == '-' || c == '+') && FPos + 1 < FText.size() &&
                                       (IsDigit(FText[FPos + 1]) || FText[FPos + 1] == '$')))
            return Number(t);
        if (c == '{') return Binary(t);
        if (std::string_view("=:[](),<>+").find(c) != std::string_view::npos) {
            ++FPos;
            t.Kind = TTok::Symbol;
            t.Text = std::string(1, c);
            return t;
        }
        Fail(FLine, "Invalid character " + Describe(c));
    }

    [[noreturn]] static void Fail(int line, const std::string& what) {
        throw EReadError("Line " + IntToStr(line) + ": " + what);
    }

private:
    static bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
    static bool IsIdentChar(char c) { return IsIdentStart(c) || IsDigit(c); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
    static std::string Describe(char c) {
        auto u = static_cast<unsigned char>(c);
        if (u >= 33 && u < 127) return "'" + std::string(1, c) + "'";
        return "#" + IntToStr(u);
    }

    void SkipBlanks() {
        while (FPos < FText.size()) {
            char c = FText[FPos];
            // Only the line feed counts, so a CR LF pair is one line.
            if (c == '\n') ++FLine;
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') ++FPos;
            else break;
        }
    }

    TToken& Ident(TToken& t) {
        std::size_t start = FPos;
        while (true) {
            while (FPos < FText.size() && IsIdentChar(FText[FPos])) ++FPos;
            // A dot is taken only when a name follows, so "Font.Style" is one token, while in
            // "Font." the dot is left over and fails as an invalid character.
            if (FPos + 1 < FText.size() && FText[FPos] == '.' && IsIdentStart(FText[FPos + 1])) ++FPos;
            else break;
        }
        t.Kind = TTok::Ident;
        t.Text = std::string(FText.substr(start, FPos - start));
        return t;
    }

    // Quoted parts and # codes that touch form one token: 'It''s'#13#10'here' gives It's, CR, LF,
    // here. A blank between two parts ends the token.
    TToken& String(TToken& t) {
        t.Kind = TTok::String;
        while (FPos < FText.size()) {
            char c = FText[FPos];
            if (c == '\'') {
                ++FPos;
                while (true) {
                    if (FPos >= FText.size() || FText[FPos] == '\n' || FText[FPos] == '\r')
                        Fail(t.Line, "Unterminated string");
                    char d = FText[FPos++];
                    if (d == '\'') {
                        if (FPos < FText.size() && FText[FPos] == '\'') {
                            t.Text += '\'';
                            ++FPos;
                            continue;
                        }
                        break;
                    }
                    if (d == '\0') Fail(FLine, "Invalid character #0 in string");
                    t.Text += d;
                }
            } else if (c == '#') {
                std::size_t start = FPos++;
                bool hex = FPos < FText.size() && FText[FPos] == '$';
                if (hex) ++FPos;
                std::size_t digits = FPos;
                while (FPos < FText.size() && (hex ? IsHex(FText[FPos]) : IsDigit(FText[FPos]))) ++FPos;
                // The code is a Unicode code point, not a byte, hence the limit 0x10FFFF: #65 adds
                // "A" directly, while #233 goes through Utf8Encode.
                std::uint32_t code = 0;
                auto r = std::from_chars(FText.data() + digits, FText.data() + FPos, code, hex ? 16 : 10);
                if (digits == FPos || r.ec != std::errc() || code > 0x10FFFF)
                    Fail(FLine, "Invalid character code " + std::string(FText.substr(start, FPos - start)));
                t.Text += code < 0x80 ? std::string(1, char(code)) : Utf8Encode(char32_t(code));
            } else {
                break;
            }
        }
        return t;
    }

    TToken& Number(TToken& t) {
        std::size_t start = FPos;
        bool negative = false;
        // Next has checked that a digit or '$' follows a sign, so FText[FPos] is still within the
        // text after this step.
        if (FText[FPos] == '-' || FText[FPos] == '+') negative = FText[FPos++] == '-';
        if (FText[FPos] == '$') {
            ++FPos;
            std::size_t digits = FPos;
            while (FPos < FText.size() && IsHex(FText[FPos])) ++FPos;
            const std::string text(FText.substr(start, FPos - start));
            std::uint64_t v = 0;
            auto r = std::from_chars(FText.data() + digits, FText.data() + FPos, v, 16);
            if (digits == FPos) Fail(t.Line, "Invalid integer " + text);
            // The magnitude of INT64_MIN is one more than INT64_MAX.
            constexpr std::uint64_t kMaxMagnitude = std::uint64_t(INT64_MAX);
            // The digits are read without their sign so that -$8000000000000000 fits; without the
            // minus the same digits are out of range.
            if (r.ec != std::errc() || v > kMaxMagnitude + (negative ? 1 : 0)) Fail(t.Line, "Integer out of range: " + text);
            t.Kind = TTok::Integer;
            t.Hex = true;
            // The largest negative magnitude has no positive int64 form to negate, hence INT64_MIN
            // directly.
            if (!negative) t.Int = std::int64_t(v);
            else t.Int = v > kMaxMagnitude ? INT64_MIN : -std::int64_t(v);
        } else {
            while (FPos < FText.size() && IsDigit(FText[FPos])) ++FPos;
            bool isFloat = false;
            if (FPos + 1 < FText.size() && FText[FPos] == '.' && IsDigit(FText[FPos + 1])) {
                isFloat = true;
                ++FPos;
                while (FPos < FText.size() && IsDigit(FText[FPos])) ++FPos;
            }
            if (FPos < FText.size() && (FText[FPos] == 'e' || FText[FPos] == 'E')) {
                std::size_t save = FPos++;
                if (FPos < FText.size() && (FText[FPos] == '-' || FText[FPos] == '+')) ++FPos;
                if (FPos < FText.size() && IsDigit(FText[FPos])) {
                    isFloat = true;
                    while (FPos < FText.size() && IsDigit(FText[FPos])) ++FPos;
                } else {
                    // Back to the 'e': in "1e" the exponent has no digits, and the check at the
                    // end then fails with the number shown as "1e".
                    FPos = save;
                }
            }
            std::string_view num = FText.substr(start, FPos - start);
            std::string_view digits = num;
            // from_chars accepts a leading '-' but not a '+'.
            if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
            if (isFloat) {
                t.Kind = TTok::Float;
                auto r = std::from_chars(digits.data(), digits.data() + digits.size(), t.Float);
                if (r.ec == std::errc::result_out_of_range) Fail(t.Line, "Number out of range: " + std::string(num));
                if (r.ec != std::errc()) Fail(t.Line, "Invalid number " + std::string(num));
            } else {
                t.Kind = TTok::Integer;
                auto r = std::from_chars(digits.data(), digits.data() + digits.size(), t.Int);
                if (r.ec != std::errc()) Fail(t.Line, "Integer out of range: " + std::string(num));
            }
        }
        // A number must not run into a name: "12abc" fails here, shown as "12a", instead of being
        // read as 12 and abc.
        if (FPos < FText.size() && IsIdentChar(FText[FPos])) Fail(t.Line, "Invalid number " + std::string(FText.substr(start, FPos - start + 1)));
        t.Text = std::string(FText.substr(start, FPos - start));
        return t;
    }

    TToken& Binary(TToken& t) {
        ++FPos;
        t.Kind = TTok::Binary;
        // Holds the first digit of a pair, or -1 between pairs. Blanks and line ends may fall
        // anywhere, even inside a pair: {0 A FF} gives the bytes 10 and 255.
        int nibble = -1;
        while (true) {
            if (FPos >= FText.size()) Fail(t.Line, "Unterminated binary data, '}' expected");
            char c = FText[FPos++];
            if (c == '}') break;
            if (c == '\n') ++FLine;
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
            if (!IsHex(c)) Fail(FLine, "Invalid character " + Describe(c) + " in binary data");
            int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
            if (nibble < 0) nibble = v;
            else {
                t.Bytes.push_back(std::uint8_t(nibble * 16 + v));
                nibble = -1;
            }
        }
        if (nibble >= 0) Fail(t.Line, "Odd number of hex digits in binary data");
        return t;
    }

    std::string_view FText;
    std::size_t FPos = 0;
    int FLine = 1;
};

// A recursive descent with one token of look-ahead in FTok. The constructor reads the first token,
// so it can already throw EReadError.
class TParser {
public:
    explicit TParser(std::string_view text) : FLexer(text) { Advance(); }

    TFormObject Root() {
        TFormObject root = Object(0);
        if (FTok.Kind != TTok::End) Fail("Text after the final 'end'");
        return root;
    }

private:
    void Advance() { FTok = FLexer.Next(); }
    [[noreturn]] void Fail(const std::string& what) { TLexer::Fail(FTok.Line, what); }
    std::string Found() const {
        switch (FTok.Kind) {
            case TTok::End: return "end of file";
            case TTok::String: return "a string";
            case TTok::Binary: return "binary data";
            default: return "'" + FTok.Text + "'";
        }
    }
    bool IsSymbol(char c) const { return FTok.Kind == TTok::Symbol && FTok.Text[0] == c; }
    // Keywords are not a token kind of their own: 'object', 'end' and 'item' are identifiers that
    // count only where the parser asks for them.
    bool IsWord(std::string_view w) const { return FTok.Kind == TTok::Ident && SameText(FTok.Text, w); }
    void Expect(char c) {
        if (!IsSymbol(c)) Fail("'" + std::string(1, c) + "' expected but " + Found() + " found");
        Advance();
    }
    std::string ExpectIdent(const char* what) {
        if (FTok.Kind != TTok::Ident) Fail(std::string(what) + " expected but " + Found() + " found");
        std::string s = FTok.Text;
        Advance();
        return s;
    }
    // The root object has depth 0, its child objects and the values of its properties 1, and so
    // on; depth 100 still passes, 101 fails.
    void CheckDepth(int depth) {
        if (depth > kMaxDepth) Fail("Nesting too deep");
    }

    // Reads "object Name: Class" or "object Class", the latter leaving Name unset, then
    // properties, then child objects, up to the matching 'end'.
    TFormObject Object(int depth) {
        CheckDepth(depth);
        TFormObject obj;
        obj.Line = FTok.Line;
        if (IsWord("inherited") || IsWord("inline")) Fail("'" + FTok.Text + "' objects are not supported");
        if (!IsWord("object")) Fail("'object' expected but " + Found() + " found");
        Advance();
        std::string first = ExpectIdent("Component name or class name");
        // The lexer joins dotted names into one token, so a dot has to be refused here, while a
        // property path may have one.
        if (first.find('.') != std::string::npos) Fail("Invalid component name '" + first + "'");
        if (IsSymbol(':')) {
            Advance();
            obj.Name = first;
            obj.ClassName = ExpectIdent("Class name");
        } else {
            obj.ClassName = first;
        }
        if (obj.ClassName.find('.') != std::string::npos) Fail("Invalid class name '" + obj.ClassName + "'");
        while (true) {
            if (FTok.Kind == TTok::End) Fail("'end' expected but end of file found");
            if (IsWord("end")) {
                Advance();
                return obj;
            }
            // The unsupported kinds go to Object as well, which rejects them with a message of its
            // own; as properties they would fail on a missing '='.
            if (IsWord("object") || IsWord("inherited") || IsWord("inline")) {
                obj.Children.push_back(Object(depth + 1));
                continue;
            }
            // Once a child has been read, no property may follow.
            if (!obj.Children.empty()) Fail("'end' or 'object' expected but " + Found() + " found");
            obj.Properties.push_back(Property(depth + 1));
        }
    }

    TFormProperty Property(int depth) {
        TFormProperty p;
        p.Line = FTok.Line;
        p.Path = ExpectIdent("Property name");
        Expect('=');
        p.Value = Value(depth);
        return p;
    }

    // Picks the form by the first token. The type of the property is not known here, so a name is
    // kept as text, whether it is True, an enumeration value or something else.
    TFormValue Value(int depth) {
        CheckDepth(depth);
        TFormValue v;
        v.Line = FTok.Line;
        switch (FTok.Kind) {
            case TTok::String:
                v.Kind = TFormValue::String;
                v.Text = FTok.Text;
                Advance();
                // Joins pieces into one string, which lets a long text span lines: 'ab' + 'cd'
                // gives abcd.
                while (IsSymbol('+')) {
                    Advance();
                    if (FTok.Kind != TTok::String) Fail("String expected after '+' but " + Found() + " found");
                    v.Text += FTok.Text;
                    Advance();
                }
                return v;
            case TTok::Integer:
                v.Kind = TFormValue::Integer;
                v.Int = FTok.Int;
                v.HexInt = FTok.Hex;
                v.Text = FTok.Text;
                Advance();
                return v;
            case TTok::Float:
                v.Kind = TFormValue::Float;
                v.Float_ = FTok.Float;
                v.Text = FTok.Text;
                Advance();
                return v;
            case TTok::Ident:
                v.Kind = TFormValue::Ident;
                v.Text = FTok.Text;
                Advance();
                return v;
            case TTok::Binary:
                v.Kind = TFormValue::Binary;
                v.Bytes = std::move(FTok.Bytes);
                Advance();
                return v;
            case TTok::Symbol:
                if (IsSymbol('[')) return SetValue(v);
                if (IsSymbol('(')) return ListValue(v, depth);
                if (IsSymbol('<')) return CollectionValue(v, depth);
                // Other symbols, such as ')' or '=', cannot start a value and fail below like the
                // end of the text.
                [[fallthrough]];
            case TTok::End:
                break;
        }
        Fail("Property value expected but " + Found() + " found");
    }

    TFormValue& SetValue(TFormValue& v) {
        v.Kind = TFormValue::Set;
        Advance();
        if (IsSymbol(']')) {
            Advance();
            return v;
        }
        // After a comma an element is required, so [a,] fails; the empty set [] was handled above.
        while (true) {
            v.Names.push_back(ExpectIdent("Set element"));
            if (IsSymbol(']')) {
                Advance();
                return v;
            }
            Expect(',');
        }
    }

    // Elements have no separator: ('a' 'b') holds two strings, ('a' + 'b') one. An element can be
    // any value, also another list.
    TFormValue& ListValue(TFormValue& v, int depth) {
        v.Kind = TFormValue::List;
        Advance();
        while (!IsSymbol(')')) {
            if (FTok.Kind == TTok::End) Fail("')' expected but end of file found");
            v.Items.push_back(Value(depth + 1));
        }
        Advance();
        return v;
    }

    // Reads <item ... end item ... end>, where an item is an unnamed block of properties; <> gives
    // an empty collection.
    TFormValue& CollectionValue(TFormValue& v, int depth) {
        v.Kind = TFormValue::Collection;
        Advance();
        while (!IsSymbol('>')) {
            if (!IsWord("item")) Fail("'item' or '>' expected but " + Found() + " found");
            TFormValue::TItem item;
            item.Line = FTok.Line;
            Advance();
            while (!IsWord("end")) {
                if (FTok.Kind == TTok::End) Fail("'end' expected but end of file found");
                item.Properties.push_back(Property(depth + 1));
            }
            Advance();
            v.CollectionItems.push_back(std::move(item));
        }
        Advance();
        return v;
    }

    TLexer FLexer;
    TToken FTok;
};

}  // namespace

TFormObject ParseForm(std::string_view text) {
    // Drops a UTF-8 byte order mark, which is not part of the grammar and would otherwise reach
    // the lexer as text.
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    TParser parser(text);
    return parser.Root();
}

}  // namespace tamarin
