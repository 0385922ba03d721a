/*
 * Turns shape statements into SVG path strings. outlineOf picks a builder by keyword and takes the
 * values it needs out of Arguments, so the words left over there are the ones no shape claimed.
 * Circles, ovals and rectangles are written directly, while bursts and polygons become point lists
 * that share one routine for rounding corners. Other path data is checked and then passed on
 * unchanged.
 */
#include "packer/art/drawing/Outline.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace rollgrave::packer {
namespace {

std::string ellipseOutline(double radiusX, double radiusY) {
    // Two half turns are needed because SVG drops an arc whose start and end are the same point.
    return fmt::format("M{0} 0A{1} {2} 0 1 1 {1} 0A{1} {2} 0 1 1 {0} 0z", -radiusX, radiusX, radiusY);
}

std::string rectOutline(Point size, double corner) {
    // The corner is capped at half the shorter side so that the straight runs never turn negative:
    // 80x40 with a corner of 100 gets 20, which leaves h40 and v0. With a corner of 10 the path
    // starts at -30 -20 and runs h60, v20, h-60 and v-20 between its arcs.
    const double radius = std::min({corner, size.x / 2, size.y / 2});
    return fmt::format("M{0} {1}h{2}a{4} {4} 0 0 1 {4} {4}v{3}a{4} {4} 0 0 1 {5} {4}h{6}a{4} {4} 0 0 1 {5} {5}v{7}a{4} "
                       "{4} 0 0 1 {4} {5}z",
                       radius - size.x / 2, -size.y / 2, size.x - 2 * radius, size.y - 2 * radius, radius, -radius,
                       2 * radius - size.x, 2 * radius - size.y);
}

std::string polygonOutline(const std::vector<Point>& points, double corner) {
    const auto towards = [corner](Point from, Point to) {
        // Stopping at half an edge keeps the curves of two neighbouring corners from crossing: on
        // an edge of 10, a corner of 3 gives 0.3 and a corner of 8 gives 0.5. The 1e-6 avoids a
        // division by zero when two points coincide.
        const double share = std::min(0.5, corner / std::max(1e-6, std::hypot(to.x - from.x, to.y - from.y)));
        return fmt::format("{:.2f} {:.2f}", std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share));
    };
    std::string outline;
    for (size_t i = 0; i < points.size(); ++i) {
        const Point point = points[i];
        // The corner itself is the control point of a quadratic curve, and the next L or the final
        // z draws the straight edge. Adding the size before subtracting 1 keeps the unsigned index
        // from wrapping at i = 0.
        outline += fmt::format("{}{}Q{:.2f} {:.2f} {}", i == 0 ? 'M' : 'L',
                               towards(point, points[(i + points.size() - 1) % points.size()]), point.x, point.y,
                               towards(point, points[(i + 1) % points.size()]));
    }
    return outline + "z";
}

std::vector<Point> burstPoints(int tips, double outer, double inner) {
    std::vector<Point> points;
    for (int i = 0; i < 2 * tips; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = std::numbers::pi * i / tips;
        // Five tips make ten steps of 36 degrees, starting straight up because y grows downwards.
        // Without an inner radius the notches are left out and a regular polygon remains.
        if (i % 2 == 0 || inner > 0) {
            points.push_back({radius * std::sin(angle), -radius * std::cos(angle)});
        }
    }
    return points;
}

/// Reads the numbers at the start of `text`, written as tightly as SVG allows.
std::vector<double> takeNumbers(std::string_view& text) {
    for (std::vector<double> numbers;;) {
        // from_chars accepts no leading plus, so that is skipped with the separators; the min
        // covers text that holds nothing else, where the search gives npos. "1-2.5.5" reads as 1,
        // -2.5 and 0.5. The text is left at the first thing that is no number, which the callers
        // rely on.
        text.remove_prefix(std::min(text.size(), text.find_first_not_of(" ,+")));
        double number = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
        if (result.ec != std::errc()) {
            return numbers;
        }
        numbers.push_back(number);
        text.remove_prefix(static_cast<size_t>(result.ptr - text.data()));
    }
}

std::vector<Point> polygonPoints(const Place& place, std::string_view text) {
    const std::vector<double> numbers = takeNumbers(text);
    if (!text.empty() || numbers.size() % 2 != 0 || numbers.size() < 6) {
        fail(place, "a polygon needs three or more pairs of numbers");
    }
    std::vector<Point> points;
    for (size_t i = 0; i < numbers.size(); i += 2) {
        points.push_back({numbers[i], numbers[i + 1]});
    }
    return points;
}

/// The renderer would draw a faulty path up to the fault and say nothing.
void checkPathData(const Place& place, std::string_view data) {
    constexpr std::string_view COMMANDS = "mlhvcsqtaz";
    constexpr size_t NUMBERS_TAKEN[] = {2, 2, 1, 1, 6, 4, 4, 2, 7, 0};
    if (!data.starts_with('M') && !data.starts_with('m')) {
        fail(place, "a path starts with M");
    }
    while (!data.empty()) {
        const std::string_view from = data;
        const size_t command = COMMANDS.find(static_cast<char>(std::tolower(static_cast<unsigned char>(data[0]))));
        data.remove_prefix(1);
        const size_t count = takeNumbers(data).size();
        // An unknown letter gives npos, which must not index the table.
        const size_t taken = command == std::string_view::npos ? 0 : NUMBERS_TAKEN[command];
        // Multiples pass because SVG repeats a command for each further set of numbers: "L1 2 3 4"
        // is two lines.
        if (command == std::string_view::npos || (taken == 0 ? count > 0 : count == 0 || count % taken != 0)) {
            fail(place, "the path is faulty at '{}'", from.substr(0, from.size() - data.size()));
        }
    }
}

} // namespace

std::string outlineOf(const Statement& shape, Arguments& arguments) {
    if (shape.keyword == "circle") {
        const double radius = arguments.require(arguments.number(), "a radius");
        return ellipseOutline(radius, radius);
    }
    if (shape.keyword == "oval" || shape.keyword == "rect") {
        const Point size = arguments.require(arguments.size(), "a size such as 80x40");
        return shape.keyword == "oval" ? ellipseOutline(size.x / 2, size.y / 2)
                                       : rectOutline(size, arguments.number().value_or(0));
    }
    if (shape.keyword == "burst") {
        const double radius = arguments.require(arguments.number(), "a radius");
        // "burst 20 n=6 in=0" has no notches and so gives a hexagon; n=2 is raised to 3.
        const int tips = std::max(3, static_cast<int>(arguments.numberOption("n").value_or(5)));
        const double inner = radius * arguments.numberOption("in").value_or(0.5);
        return polygonOutline(burstPoints(tips, radius, inner), arguments.numberOption("round").value_or(0));
    }
    const std::string data = arguments.require(arguments.quoted(), "its points in quotes");
    if (shape.keyword == "poly") {
        return polygonOutline(polygonPoints(shape.place, data), arguments.number().value_or(0));
    }
    checkPathData(shape.place, data);
    return data;
}

} // namespace rollgrave::packer
