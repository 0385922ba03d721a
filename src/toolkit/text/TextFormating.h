#pragma once

#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace rollgrave::inline engine {
class DisplayObject;
} // namespace rollgrave::inline engine

namespace rollgrave::toolkit {

class Clip;

/// Turns counts, durations, prices and dates into the texts that a player reads.
namespace TextFormating {

/// The duration of something that never ends.
inline constexpr std::int64_t ENDLESS = 2147483647;

/// "3 days": the plural form `key` + "_one", "_four" or "_many", by one rule for every language.
std::string countText(std::string_view key, std::int64_t count, bool showCount = true);
/// "1,234,567".
std::string getSplitedNumber(std::uint64_t value);

/// "01:02:05". Hours are left out only when unwanted and zero; a time that has run out shows as zero.
std::string getNumericTime(std::int64_t seconds, bool needHours = true, bool needSeconds = true);
/// "1d 2h 5m": the first `groupCount` non-zero units, or all of them for -1.
std::string getCharNumericTime(std::int64_t seconds, bool needSeconds = true, std::string_view digitsColor = "",
                               int groupCount = -1);
/// Days, weeks and 30-day months, each rounded up.
std::int64_t getDayLeft(std::int64_t seconds);
std::int64_t getWeeksLeft(std::int64_t seconds);
std::int64_t getMonthLeft(std::int64_t seconds);
std::string getDays(std::int64_t seconds);
/// The word for days alone.
std::string getDaysLeftText(std::int64_t days);
/// "05.03.2026 09:05", in local time.
std::string getFormatedDate(std::int64_t unixSeconds, bool needTime = false, bool needYear = true);
/// "09:05:00", in local time.
std::string getFormatedDateTime(std::int64_t unixSeconds);

/// "$4.99". Amounts from 100 on lose their decimals, except those such as 199.99.
std::string getCurrencyText(double value, std::string_view currency, double exchange, bool needFract = true,
                            bool needCurrencySymbol = true);
inline double getCurrencyExchanged(double value, double exchange) {
    return value * exchange;
}

/// Markup around a text; an empty colour adds none.
std::string colorText(std::string_view text, std::string_view color);
std::string fontSizeText(std::string_view text, int size);
std::string getStringWithStyle(std::string_view value, std::uint32_t color);

/// Turns references such as "&#36;" into their characters.
std::string asciiToUnicode(std::string_view text);
/// Replaces until `find` is gone; in one pass when the replacement is longer, as that might never end.
std::string replaceAll(std::string text, std::string_view find, std::string_view replacement);
/// Breaks the line at the first space only.
std::string replaceSpacesToNewLines(std::string_view text);
/// Cuts spaces, and no other white space, off both ends.
std::string trim(std::string_view text);
std::string getFirstUpperCaseString(std::string_view text);
/// The text backwards, capitalised.
std::string getInverseString(std::string_view text);
/// The letters of each word shuffled, capitalised.
std::string getShakeString(std::string_view text);

template <class List>
void shuffle(List& list) {
    std::shuffle(list.begin(), list.end(), runtime().random());
}

/// A struck-through text, from a symbol with the parts "text" and "cross".
std::shared_ptr<Clip> getStrokeOutText(std::string_view text, std::string_view type = "button_cross_text");
/// A line of the part "text", which is taken out of `textClip`, and an optional image beside it.
std::shared_ptr<Clip> getTextWithImageRight(std::string_view text, Clip& textClip,
                                            const std::shared_ptr<DisplayObject>& image, double imageLeftPadding = 20,
                                            double imageTopPadding = 0);
std::shared_ptr<Clip> getTextWithImageLeft(std::string_view text, Clip& textClip,
                                           const std::shared_ptr<DisplayObject>& image, double imageLeftPadding = 5,
                                           double imageTopPadding = 0);

} // namespace TextFormating
} // namespace rollgrave::toolkit
