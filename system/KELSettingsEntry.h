#pragma once
// The common part of the settings entries (TKELINIEntry, TKELRegEntry): one
// section of a settings store, read and written a value at a time. Every
// call opens the store afresh and closes it before returning.
//
// - Without a store name or a section, every call shows the guard message
//   and does nothing (strings read empty, RInt -11037, RBool False).
// - An empty value name reads and writes nothing and reports nothing.
// - A string read as "ERROR" or an integer read as -11073 is missing:
//   OnError fires. RBool never reports.
// - RcryptStr and WcryptStr unscramble and scramble with KELScramble, which
//   is obfuscation only: anyone with the file gets the text back.
// - A write whose name, value or section holds CR, LF or NUL (in an INI
//   section also ']') is refused with the store's exception (EIniFileException,
//   ERegistryException) and writes nothing; WcryptStr checks the text it was
//   given. Settings files are made with mode 0600.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/KELClasses.h"

namespace tamarin {

inline constexpr const char* KELMissingString = "ERROR";
inline constexpr std::int32_t KELMissingInteger = -11073;
inline constexpr std::int32_t KELNothingRead = -11037;

// What an entry needs of its store: TIniFile and TRegIniFile both offer it.
class TKELSettingsStore {
public:
    virtual ~TKELSettingsStore() = default;
    virtual std::string ReadString(const std::string& section, const std::string& name, const std::string& def) = 0;
    virtual void WriteString(const std::string& section, const std::string& name, const std::string& value) = 0;
    virtual std::int32_t ReadInteger(const std::string& section, const std::string& name, std::int32_t def) = 0;
    virtual void WriteInteger(const std::string& section, const std::string& name, std::int32_t value) = 0;
    virtual bool ReadBool(const std::string& section, const std::string& name, bool def) = 0;
    virtual void WriteBool(const std::string& section, const std::string& name, bool value) = 0;
    virtual void EraseSection(const std::string& section) = 0;
    virtual void DeleteKey(const std::string& section, const std::string& name) = 0;
    // Hands what was changed to the file (the registry writes on close).
    virtual void Close() {}
};

class TKELSettingsEntry : public TKELComponent {
    TAMARIN_CLASS(TKELSettingsEntry, TKELComponent)
public:
    const std::string& Section() const { return FSection; }
    void SetSection(const std::string& Value) { FSection = Value; }
    TNotifyEvent OnError;

    std::string RStr(const std::string& Name);
    std::string RcryptStr(const std::string& Name);
    void WStr(const std::string& Name, const std::string& Value);
    void WcryptStr(const std::string& Name, const std::string& Value);
    std::int32_t RInt(const std::string& Name);
    void WInt(const std::string& Name, std::int32_t Value);
    bool RBool(const std::string& Name);
    void WBool(const std::string& Name, bool Value);
    void Erase();

protected:
    TKELSettingsEntry(TComponent* AOwner, std::string storeName, const char* guardMessage);
    const std::string& StoreName() const { return FStoreName; }
    void SetStoreName(const std::string& Value) { FStoreName = Value; }
    virtual std::unique_ptr<TKELSettingsStore> OpenStore() = 0;
    // Raises the store's exception with message.
    [[noreturn]] virtual void Refuse(const std::string& message) const = 0;
    // False, after the guard message, without a store name or a section.
    bool Guard();
    // Removes one value of the section; the name is not tested.
    void DeleteValue(const std::string& Name);

private:
    // Refuses a write of value under name in the section when one of them
    // holds a line break or NUL.
    void CheckWritable(const std::string& Name, const std::string& Value) const;

    std::string FStoreName;
    std::string FSection = "ENTRY1";
    const char* FGuardMessage;
};

}  // namespace tamarin
