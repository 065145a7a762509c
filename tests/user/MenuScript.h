#pragma once
// Drives modal loops (menus, caption buttons) as a person would: each time
// the loop waits for input, the next step of the script runs and injects
// what the person does. A loop still waiting after the last step fails the
// test and is let go with Escape.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "host/user/User.h"

namespace tamarin::testing {

class TScript {
public:
    using TStep = std::function<void()>;
    explicit TScript(std::vector<TStep> steps) : FSteps(std::make_shared<std::vector<TStep>>(std::move(steps))) {
        auto steps_ = FSteps;
        auto next = FNext;
        SetMessageWaitHook([steps_, next](DWORD) {
            if (*next < steps_->size()) {
                (*steps_)[(*next)++]();
                return;
            }
            ADD_FAILURE() << "a modal loop is still waiting after the script's last step";
            InjectKeyDown(VK_ESCAPE);
            InjectKeyUp(VK_ESCAPE);
        });
    }
    ~TScript() { SetMessageWaitHook(nullptr); }
    TScript(const TScript&) = delete;
    TScript& operator=(const TScript&) = delete;
    std::size_t StepsRun() const { return *FNext; }

private:
    std::shared_ptr<std::vector<TStep>> FSteps;
    std::shared_ptr<std::size_t> FNext = std::make_shared<std::size_t>(0);
};

inline void Key(UINT vk) {
    InjectKeyDown(vk);
    InjectKeyUp(vk);
}

inline void ClickAt(int x, int y, TInputButton b = TInputButton::Left) {
    InjectMouseMove(x, y);
    InjectMouseDown(b, x, y);
    InjectMouseUp(b, x, y);
}

// The pop-up menu window shown now (the topmost one), or nullptr.
inline HWND MenuWindow() { return FindWindowA("#32768", nullptr); }

}  // namespace tamarin::testing
