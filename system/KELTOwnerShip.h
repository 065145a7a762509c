#pragma once
// TKELOwnership: ten texts describing an owner's address and contact details,
// kept in the form file. The owner's name is published as OwnerName, since
// Name is the component's own name and the object header stores it.
#include <string>

#include "foundation/KELClasses.h"

namespace tamarin {

class TKELOwnership : public TKELComponent {
    TAMARIN_CLASS(TKELOwnership, TKELComponent)
public:
    explicit TKELOwnership(TComponent* AOwner) : TKELComponent(AOwner) {}

    const std::string& OwnerName() const { return FName; }
    void SetOwnerName(const std::string& Value) { FName = Value; }
    const std::string& TelephoneNo() const { return FTelephoneNo; }
    void SetTelephoneNo(const std::string& Value) { FTelephoneNo = Value; }
    const std::string& FaxNo() const { return FFaxNo; }
    void SetFaxNo(const std::string& Value) { FFaxNo = Value; }
    const std::string& PoBox() const { return FPoBox; }
    void SetPoBox(const std::string& Value) { FPoBox = Value; }
    const std::string& Street() const { return FStreet; }
    void SetStreet(const std::string& Value) { FStreet = Value; }
    const std::string& Town() const { return FTown; }
    void SetTown(const std::string& Value) { FTown = Value; }
    const std::string& PostalCode() const { return FPostalCode; }
    void SetPostalCode(const std::string& Value) { FPostalCode = Value; }
    const std::string& Special1() const { return FSpecial1; }
    void SetSpecial1(const std::string& Value) { FSpecial1 = Value; }
    const std::string& Special2() const { return FSpecial2; }
    void SetSpecial2(const std::string& Value) { FSpecial2 = Value; }
    const std::string& Special3() const { return FSpecial3; }
    void SetSpecial3(const std::string& Value) { FSpecial3 = Value; }

private:
    std::string FName, FTelephoneNo, FFaxNo, FPoBox, FStreet, FTown, FPostalCode, FSpecial1, FSpecial2, FSpecial3;
};

}  // namespace tamarin
