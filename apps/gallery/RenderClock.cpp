/*
 * Turns a fixed-width date and time text into a TDateTime, checking the form of the text first and
 * then whether such a moment exists.
 */
#include "apps/gallery/RenderClock.h"

#include <cctype>

#include "host/core/DateUtils.h"

namespace tamarin::gallery {

std::optional<TDateTime> ParseRenderTime(std::string_view text) {
    // A 'd' stands for one digit; other characters must match exactly.
    constexpr std::string_view shape = "dddd-dd-dd dd:dd:dd";
    if (text.size() != shape.size()) return std::nullopt;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (shape[i] == 'd' ? !digit : text[i] != shape[i]) return std::nullopt;
    }
    // Relies on the loop above for digits: for "2024-06-14 10:08:30", number(5, 2) gives 6.
    auto number = [&](std::size_t at, std::size_t length) {
        int n = 0;
        for (std::size_t i = at; i < at + length; ++i) n = n * 10 + (text[i] - '0');
        return n;
    };
    TDateTime value = 0;
    if (!TryEncodeDateTime(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2), 0,
                           value))
        return std::nullopt;
    return value;
}

}  // namespace tamarin::gallery
