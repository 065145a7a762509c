/*
 * Publishes ten plain text properties under their streaming names; the accessors store and return
 * the text unchanged, with no check of its form. Renaming a string here changes the name under
 * which the property is known.
 */
#include "system/KELTOwnerShip.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELOwnership) {
    using O = TKELOwnership;
    published.add("OwnerName", &O::OwnerName, &O::SetOwnerName);
    published.add("PoBox", &O::PoBox, &O::SetPoBox);
    published.add("TelephoneNo", &O::TelephoneNo, &O::SetTelephoneNo);
    published.add("FaxNo", &O::FaxNo, &O::SetFaxNo);
    published.add("Street", &O::Street, &O::SetStreet);
    published.add("Town", &O::Town, &O::SetTown);
    published.add("PostalCode", &O::PostalCode, &O::SetPostalCode);
    published.add("Special1", &O::Special1, &O::SetSpecial1);
    published.add("Special2", &O::Special2, &O::SetSpecial2);
    published.add("Special3", &O::Special3, &O::SetSpecial3);
}

}  // namespace tamarin
