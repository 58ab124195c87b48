#include "platform/Damage.h"

#include <limits>
#include <numeric>
#include <optional>
#include <tuple>

namespace platform {

namespace {

// How far ahead a quad is looked for in the other list before it counts as changed. A clip that gains or loses more
// quads than this in one frame damages a little more than it must, which is still correct.
constexpr std::size_t lookahead = 48;
// More rectangles than this cost more in draw calls than they save in pixels.
constexpr std::size_t mostRectangles = 8;
// Past this share of the area, one rectangle over all of it is as cheap.
constexpr double wholeShare = 0.6;

double areaOf(const Rect& rect)
{
    return rect.empty() ? 0 : rect.width * rect.height;
}

std::optional<std::size_t> find(const Quad& quad, const DrawList& list, std::size_t from)
{
    for (std::size_t i = from; i < std::min(list.size(), from + lookahead); ++i) {
        if (list[i] == quad)
            return i;
    }
    return std::nullopt;
}

// Joins rectangles that overlap, then the pair that grows least, until few are left.
void merge(std::vector<Rect>& rects)
{
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < rects.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < rects.size() && !joined; ++j) {
                if (rects[i].intersected(rects[j]).empty())
                    continue;
                rects[i] = rects[i].united(rects[j]);
                rects.erase(rects.begin() + std::ptrdiff_t(j));
                joined = true;
            }
        }
    }
    while (rects.size() > mostRectangles) {
        std::size_t best = 0, partner = 1;
        double leastGrowth = std::numeric_limits<double>::max();
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const double growth = areaOf(rects[i].united(rects[j])) - areaOf(rects[i]) - areaOf(rects[j]);
                if (growth < leastGrowth)
                    std::tie(leastGrowth, best, partner) = std::tuple(growth, i, j);
            }
        }
        rects[best] = rects[best].united(rects[partner]);
        rects.erase(rects.begin() + std::ptrdiff_t(partner));
    }
}

} // namespace

Rect footprintOf(const Quad& quad)
{
    Rect box = quad.matrix.map(quad.localRect());
    if (quad.crop)
        box = box.intersected(quad.crop->map(unitSquare));
    return box.empty() ? Rect {} : box.grown(1).roundedOut();
}

std::vector<Rect> damageBetween(const DrawList& before, const DrawList& after, const Rect& area)
{
    // Quads that both lists draw in the same order leave their pixels as they were wherever no other quad changed, so
    // only the quads outside that common sequence damage the picture.
    std::vector<Rect> damaged;
    const auto damage = [&](const Quad& quad) {
        if (const Rect shown = footprintOf(quad).intersected(area); !shown.empty())
            damaged.push_back(shown);
    };
    std::size_t i = 0, j = 0;
    while (i < before.size() && j < after.size()) {
        if (before[i] == after[j]) {
            ++i, ++j;
        } else if (const auto later = find(after[j], before, i + 1)) {
            for (; i < *later; ++i)
                damage(before[i]);
        } else if (const auto laterAfter = find(before[i], after, j + 1)) {
            for (; j < *laterAfter; ++j)
                damage(after[j]);
        } else {
            damage(before[i++]);
            damage(after[j++]);
        }
    }
    for (; i < before.size(); ++i)
        damage(before[i]);
    for (; j < after.size(); ++j)
        damage(after[j]);

    merge(damaged);
    const double total = std::accumulate(
        damaged.begin(), damaged.end(), 0.0, [](double sum, const Rect& rect) { return sum + areaOf(rect); });
    if (total > wholeShare * areaOf(area))
        return {area};
    return damaged;
}

} // namespace platform
