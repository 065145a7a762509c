#pragma once
// While it lives, the process-wide format settings are the C locale's (a
// test then sets what it needs on top); the ones before come back when it goes.
#include "host/core/DateUtils.h"

namespace tamarin::testing {

class TCFormatSettingsScope {
public:
    TCFormatSettingsScope() : FSaved(FormatSettings) { FormatSettings = LocaleFormatSettings("C"); }
    ~TCFormatSettingsScope() { FormatSettings = FSaved; }
    TCFormatSettingsScope(const TCFormatSettingsScope&) = delete;
    TCFormatSettingsScope& operator=(const TCFormatSettingsScope&) = delete;

private:
    TFormatSettings FSaved;
};

}  // namespace tamarin::testing
