/*
 * Reads and writes single values in one section of a store that the derived class opens. A call
 * first passes Guard, and the writing of a value also passes CheckWritable; only then does
 * OpenStore make a store, which WithStore uses, closes and destroys. Missing strings and integers
 * are recognised by the default value that comes back, not by a separate query.
 */
#include "system/KELSettingsEntry.h"

#include <string_view>
#include <type_traits>
#include <utility>

#include "host/dialogs/MessageDialogs.h"
#include "routines/KELScramble.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELSettingsEntry) {}

// The pointer to the message is kept, not its text, so the text must outlive the component, as a
// string literal does.
TKELSettingsEntry::TKELSettingsEntry(TComponent* AOwner, std::string storeName, const char* guardMessage)
    : TKELComponent(AOwner), FStoreName(std::move(storeName)), FGuardMessage(guardMessage) {}

bool TKELSettingsEntry::Guard() {
    if (!FStoreName.empty() && !FSection.empty()) return true;
    ShowMessage(FGuardMessage);
    return false;
}

namespace {
// Lets use work on the store, then closes it.
template <class F>
auto WithStore(std::unique_ptr<TKELSettingsStore> store, F use) {
    // A void result cannot be held in a variable, so that case is split off; in the other one the
    // result waits until Close has run.
    if constexpr (std::is_void_v<decltype(use(*store))>) {
        use(*store);
        store->Close();
    } else {
        auto result = use(*store);
        store->Close();
        return result;
    }
}
}  // namespace

std::string TKELSettingsEntry::RStr(const std::string& Name) {
    if (!Guard() || Name.empty()) return {};
    std::string text = WithStore(OpenStore(), [&](TKELSettingsStore& s) { return s.ReadString(FSection, Name, KELMissingString); });
    // The store is already closed when the handler runs, so the handler can open it again through
    // this entry.
    if (text == KELMissingString && OnError) OnError(this);
    return text;
}

std::string TKELSettingsEntry::RcryptStr(const std::string& Name) {
    std::string text = RStr(Name);
    // The missing mark was never scrambled: shifting it would turn its "E" (0x45) into 0x16, and
    // the caller could not recognise it.
    return text == KELMissingString ? text : KELUnscramble(text);
}

void TKELSettingsEntry::CheckWritable(const std::string& Name, const std::string& Value) const {
    // The length is given because the view would otherwise end at the NUL and leave it out of the
    // search.
    const std::string_view breaks("\r\n\0", 3);
    for (const auto& [what, text] : {std::pair{"section", &FSection}, std::pair{"name", &Name}, std::pair{"value", &Value}})
        if (text->find_first_of(breaks) != std::string::npos)
            Refuse(std::string("Refused to write a ") + what + " with a line break or NUL");
}

void TKELSettingsEntry::WStr(const std::string& Name, const std::string& Value) {
    if (!Guard() || Name.empty()) return;
    CheckWritable(Name, Value);
    WithStore(OpenStore(), [&](TKELSettingsStore& s) { s.WriteString(FSection, Name, Value); });
}

void TKELSettingsEntry::WcryptStr(const std::string& Name, const std::string& Value) {
    if (!Guard() || Name.empty()) return;
    CheckWritable(Name, Value);
    const std::string scrambled = KELScramble(Value);
    WithStore(OpenStore(), [&](TKELSettingsStore& s) { s.WriteString(FSection, Name, scrambled); });
}

std::int32_t TKELSettingsEntry::RInt(const std::string& Name) {
    if (!Guard() || Name.empty()) return KELNothingRead;
    const std::int32_t value =
        WithStore(OpenStore(), [&](TKELSettingsStore& s) { return s.ReadInteger(FSection, Name, KELMissingInteger); });
    if (value == KELMissingInteger && OnError) OnError(this);
    return value;
}

void TKELSettingsEntry::WInt(const std::string& Name, std::int32_t Value) {
    if (!Guard() || Name.empty()) return;
    // The text of an integer cannot hold a line break, so only the section and the name need the
    // test.
    CheckWritable(Name, {});
    WithStore(OpenStore(), [&](TKELSettingsStore& s) { s.WriteInteger(FSection, Name, Value); });
}

bool TKELSettingsEntry::RBool(const std::string& Name) {
    if (!Guard() || Name.empty()) return false;
    // A missing value reads as False, just like a stored False.
    return WithStore(OpenStore(), [&](TKELSettingsStore& s) { return s.ReadBool(FSection, Name, false); });
}

void TKELSettingsEntry::WBool(const std::string& Name, bool Value) {
    if (!Guard() || Name.empty()) return;
    CheckWritable(Name, {});
    WithStore(OpenStore(), [&](TKELSettingsStore& s) { s.WriteBool(FSection, Name, Value); });
}

void TKELSettingsEntry::Erase() {
    if (!Guard()) return;
    WithStore(OpenStore(), [&](TKELSettingsStore& s) { s.EraseSection(FSection); });
}

void TKELSettingsEntry::DeleteValue(const std::string& Name) {
    if (!Guard()) return;
    WithStore(OpenStore(), [&](TKELSettingsStore& s) { s.DeleteKey(FSection, Name); });
}

}  // namespace tamarin
