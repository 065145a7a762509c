#pragma once
// The reference a control keeps to a shared TKELBackground on its form: the
// control joins the background's client list when the reference is set,
// leaves it when the reference changes or the control goes, and forgets the
// background when that component is removed.
#include "render/KELTBackground.h"

namespace tamarin {

class TKELBackgroundRef {
public:
    explicit TKELBackgroundRef(TComponent* client) : FClient(client) {}
    ~TKELBackgroundRef();
    TKELBackgroundRef(const TKELBackgroundRef&) = delete;
    TKELBackgroundRef& operator=(const TKELBackgroundRef&) = delete;

    TKELBackground* Get() const { return FBackground; }
    // Leaves the old background's list, joins Value's (and asks it for a
    // free notification). True when the reference changed.
    bool Set(TKELBackground* Value);
    // From the client's Notification: true when the removed component was
    // the background, which is then forgotten.
    bool Removed(TComponent* AComponent, TOperation Operation);

private:
    TComponent* FClient;
    TKELBackground* FBackground = nullptr;
};

}  // namespace tamarin
