#pragma once
// What the system-component tests share: a headless session (sounds are
// recorded by it) with the session and screen-saver services replaced by
// recorders, so that no test logs out, powers off or changes the desktop.
#include <gtest/gtest.h>

#include <string>

#include "host/core/FormFiles.h"
#include "host/system/ScreenSaver.h"
#include "host/system/Session.h"
#include "host/system/Sound.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {

class SystemTest : public VclTest {
protected:
    TSessionRecorder FSession;
    TSessionServiceScope FSessionScope{FSession};
    TScreenSaverRecorder FScreenSaver;
    TScreenSaverServiceScope FScreenSaverScope{FScreenSaver};
    TSoundRecorder FSound;
    TSoundServiceScope FSoundScope{FSound};
};

}  // namespace tamarin::testing
