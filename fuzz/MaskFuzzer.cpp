// Edit masks: a mask and a value of any bytes are parsed and formatted, then
// a masked edit takes a sequence of keys, clicks and pastes. The edit text
// always has one character per position of the mask, and the caret and the
// selection stay inside it.
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "host/stdctrls/MaskUtils.h"

using namespace tamarin;

namespace {

// Splits the next line off text (up to '\n', which is dropped).
std::string_view NextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line;
}

void RequireConsistent(const TMaskEditModel& edit) {
    if (edit.IsMasked()) {
        fuzz::Require(edit.Length() == edit.Mask().Size(), "a masked edit has one character per position");
    }
    fuzz::Require(edit.CaretPos() >= 0 && edit.CaretPos() <= edit.Length(), "the caret stays in the text");
    fuzz::Require(edit.SelStart() >= 0 && edit.SelStart() + edit.SelLength() <= edit.Length(),
                  "the selection stays in the text");
}

// One user action per byte; some take the next byte as their argument.
void Act(TMaskEditModel& edit, std::string_view& script) {
    const unsigned char op = static_cast<unsigned char>(script.front());
    script.remove_prefix(1);
    const int arg = script.empty() ? 0 : static_cast<unsigned char>(script.front());
    const bool shift = op & 0x80;
    switch (op % 14) {
        case 0: edit.KeyPress(char32_t(arg)); break;
        case 1: edit.KeyPress(U'\u00e9'); break;
        case 2: edit.Backspace(); break;
        case 3: edit.Delete(); break;
        case 4: edit.Home(shift); break;
        case 5: edit.End(shift); break;
        case 6: edit.Left(shift); break;
        case 7: edit.Right(shift); break;
        case 8: edit.SetCaretPos(arg % 64 - 8, shift); break;
        case 9: edit.SetSel(arg % 16 - 2, arg / 16 - 2); break;
        case 10: edit.CutSelection(); break;
        case 11: edit.Paste(NextLine(script)); break;
        case 12: edit.SelectAll(); break;
        case 13:
            edit.Validate();
            edit.SetText(edit.Text());
            break;
    }
    if (op % 14 == 0 || op % 14 == 8 || op % 14 == 9) {
        if (!script.empty()) script.remove_prefix(1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input = fuzz::AsText(data, size);
    const std::string_view mask = NextLine(input);
    const std::string_view value = NextLine(input);

    TEditMask parsed(mask);
    for (int i = 0; i < parsed.Size(); ++i) {
        const TMaskPosition& p = parsed.At(i);
        fuzz::Require(p.MaskOffset < mask.size(), "a position points into its mask");
    }
    MaskGetFldSeparator(mask);
    MaskGetMaskSave(mask);
    MaskGetMaskBlank(mask);
    for (int offset : {0, int(mask.size() / 2), int(mask.size())}) MaskGetCurrentDirectives(mask, offset);
    FormatMaskText(mask, value);

    TMaskEditModel edit(mask);
    edit.SetText(value);
    RequireConsistent(edit);
    while (!input.empty()) {
        Act(edit, input);
        RequireConsistent(edit);
    }
    const std::string shown = edit.EditText();
    edit.SetEditText(shown);
    RequireConsistent(edit);
    fuzz::RequireSame(shown, edit.EditText(), "the edit text set again stays the same");
    try {
        edit.ValidateEdit();
    } catch (const EDBEditError&) {
    }
    return 0;
}
