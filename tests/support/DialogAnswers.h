#pragma once
// Scripts that answer the message boxes a dialog under test raises.
#include <string>
#include <vector>

#include "host/backend/headless/HeadlessBackend.h"

namespace tamarin::testing {

// Answers every message box captioned caption with OK and keeps its text.
inline void AcknowledgeMessages(THeadlessBackend& backend, std::vector<std::string>& texts,
                                const std::string& caption = "Warning") {
    backend
        .OnDialog(caption,
                  [&texts](THeadlessDialog& m) {
                      texts.push_back(m.Text());
                      m.PressButton("OK");
                  })
        .Repeating();
}

}  // namespace tamarin::testing
