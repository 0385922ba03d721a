/*
 * Writes a count into a text, tweening a rise and setting a fall or the first count at once.
 */
#include "gui/widgets/CountUp.h"

#include "engine/animation/tween/Tween.h"

#include <cmath>

namespace rollgrave::gui {
namespace {

constexpr double COUNTING_SECONDS = 0.6;

} // namespace

void CountUp::show(toolkit::Clip& holder, std::string_view path, int count) {
    if (shown_ == count) {
        return; // Already there, or on its way.
    }
    counting_.cancel();
    // A new rise starts from the last target, even if its counting was cut short.
    const int from = shown_.value_or(count);
    shown_ = count;
    if (count <= from) {
        holder.setText(path, count);
        return;
    }
    counting_ =
        tweenValue(holder.scope(), from, count, COUNTING_SECONDS, [&holder, path = std::string(path)](double value) {
            holder.setText(path, static_cast<int>(std::floor(value + 0.5)));
        }).ease(Ease::QuadOut);
}

} // namespace rollgrave::gui
