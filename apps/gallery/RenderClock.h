#pragma once
// The clock of headless pictures (the gallery's and `tamarin render`'s): it
// starts at a fixed time and the form's timers run their first second before
// the picture is taken, so a clock shows its digits, a blinking light is
// caught as a person sees it, and the same form gives the same bytes every run.
#include <cstdint>
#include <optional>
#include <string_view>

#include "host/core/Clock.h"

namespace tamarin::gallery {

inline constexpr std::string_view kRenderTime = "2024-06-14 10:08:30";
inline constexpr std::uint32_t kRenderRunMs = 1000;

// "YYYY-MM-DD hh:mm:ss" as a date and time; nullopt for any other text and
// for a date or time that does not exist.
std::optional<TDateTime> ParseRenderTime(std::string_view text);

}  // namespace tamarin::gallery
