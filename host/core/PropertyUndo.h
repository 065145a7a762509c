#pragma once
// The values of properties as they were before a change that may fail,
// to put back when it does: a read into an existing component saves each
// property of the component before assigning it, and puts them all back when
// the read fails.
#include <functional>
#include <vector>

#include "host/core/TypInfo.h"

namespace tamarin {

class TComponent;

class TPropertyUndo {
public:
    // Saves prop of obj: its value, its bound handler and handler name (an
    // event), or a copy of its items (a collection; one whose items cannot be
    // assigned is not saved).
    void Save(TObject& obj, const TPropInfo& prop);
    void SaveDesignPosition(TComponent& component);
    // Puts back every saved value, the last saved first, and forgets them.
    void Restore();

private:
    std::vector<std::function<void()>> FSteps;
};

}  // namespace tamarin
