#pragma once
// TKELQueryAccess asks once for an access code in a masked input box and
// compares it, upper-cased, with AccessCode; it fires OnRightCode or
// OnWrongCode and returns whether the code was right. Cancel is never a
// right code. Form files carry AccessCode scrambled (KELScramble, obfuscation
// only) as AccessCodeScramble; a file that still has the clear AccessCode is
// read through its setter.
#include <string>

#include "foundation/KELClasses.h"

namespace tamarin {

class TKELQueryAccess : public TKELCustomDialog {
    TAMARIN_CLASS(TKELQueryAccess, TKELCustomDialog)
public:
    explicit TKELQueryAccess(TComponent* AOwner);

    bool Execute() override;

    const std::string& AccessCode() const { return FAccessCode; }
    // Stores the code in upper case (KELPasswordCase).
    void SetAccess(const std::string& Value);
    std::string AccessCodeScramble() const;
    void SetAccessCodeScramble(const std::string& Value);
    const std::string& Query() const { return FQuery; }
    void SetQuery(const std::string& Value) { FQuery = Value; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value) { FCaption = Value; }

    TNotifyEvent OnWrongCode;
    TNotifyEvent OnRightCode;

private:
    std::string FAccessCode;
    std::string FQuery = "Please enter the Access Code :";
    std::string FCaption = "Access Code required";
};

}  // namespace tamarin
