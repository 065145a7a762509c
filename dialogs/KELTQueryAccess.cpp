/*
 * Keeps one upper-case access code, which both published code properties set through SetAccess,
 * and has Execute compare a single masked answer with it.
 */
#include "dialogs/KELTQueryAccess.h"

#include "host/dialogs/MessageDialogs.h"
#include "routines/KELScramble.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELQueryAccess) {
    using Q = TKELQueryAccess;
    // Not stored, so the clear code can be read from a form file but is never written to one.
    published.add("AccessCode", &Q::AccessCode, &Q::SetAccess).Stored(false);
    published.add("AccessCodeScramble", &Q::AccessCodeScramble, &Q::SetAccessCodeScramble);
    published.event("OnWrongCode", &Q::OnWrongCode);
    published.event("OnRightCode", &Q::OnRightCode);
    published.add("Query", &Q::Query, &Q::SetQuery);
    published.add("Caption", &Q::Caption, &Q::SetCaption);
}

TKELQueryAccess::TKELQueryAccess(TComponent* AOwner) : TKELCustomDialog(AOwner) {}

void TKELQueryAccess::SetAccess(const std::string& Value) { FAccessCode = KELPasswordCase(Value); }

std::string TKELQueryAccess::AccessCodeScramble() const { return KELScramble(FAccessCode); }

void TKELQueryAccess::SetAccessCodeScramble(const std::string& Value) { SetAccess(KELUnscramble(Value)); }

bool TKELQueryAccess::Execute() {
    inherited::Execute();
    std::string entry;
    const bool answered = InputQuery(FCaption, FQuery, entry, U'*');
    // The answer gets the same upper-casing as the stored code, so abc matches ABC; a cancelled
    // box is wrong whatever entry holds.
    const bool right = answered && KELSameSecret(KELPasswordCase(entry), FAccessCode);
    const TNotifyEvent& event = right ? OnRightCode : OnWrongCode;
    if (event) event(this);
    return right;
}

}  // namespace tamarin
