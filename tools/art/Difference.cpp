/*
 * Finds where two pictures of one size differ by more than a small motion, and says how. compare()
 * looks tile by tile, in both directions, for the shift that explains most, and marks the pixels
 * left over. Regions groups those marks and the silhouettes on each side, and groups that touch
 * the same silhouette are put together. kindOf() names each result from the area and centre of its
 * silhouettes, then pairJumps() joins disappearances with matching appearances. Marks and labels
 * share one row-by-row index, so both pictures need the same width and height.
 */
#include "art/Difference.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace studio {

namespace {

using platform::Colour;
using platform::Rect;

constexpr int tile = 6;
constexpr int unlike = 64; // In any premultiplied channel: less is a fade, a tint or the edge of a movement.
constexpr int solid = 128; // The alpha from which a pixel belongs to a silhouette.
constexpr int coarseReach = 6; // At half size, so twelve pixels either way.
constexpr int fineReach = 2;
constexpr int fewestPixels = 4;

// The largest difference in a single channel, not a sum: 0xff102030 against 0xff105030 gives 0x30,
// or 48, which is within the limit of 64.
int distance(Colour a, Colour b)
{
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
    return most;
}

// A picture that is transparent all round.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    explicit Raster(const platform::Image& image)
        : width(image.size().width)
        , height(image.size().height)
        , pixels(image.pixels())
    {
    }
    Raster(int w, int h)
        : width(w)
        , height(h)
        , pixels(std::size_t(w) * std::size_t(h))
    {
    }

    Colour at(int x, int y) const
    {
        // Outside the picture reads as transparent, so shifted patches, overhanging tiles and the
        // halving need no bounds checks of their own.
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : pixels[std::size_t(y) * width + x];
    }
    bool solidAt(int x, int y) const { return int(at(x, y) >> 24) >= solid; }

    // Rounds odd sizes up, so a width of 7 becomes 4 and the last column averages in transparent
    // pixels from outside. Averaging each channel separately works because the colours are
    // premultiplied.
    Raster halved() const
    {
        Raster half((width + 1) / 2, (height + 1) / 2);
        for (int y = 0; y < half.height; ++y) {
            for (int x = 0; x < half.width; ++x) {
                Colour mean = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    int sum = 0;
                    for (const auto& [dx, dy] : {std::pair {0, 0}, {1, 0}, {0, 1}, {1, 1}})
                        sum += int((at(2 * x + dx, 2 * y + dy) >> shift) & 0xff);
                    mean |= Colour(sum / 4) << shift;
                }
                half.pixels[std::size_t(y) * half.width + x] = mean;
            }
        }
        return half;
    }
};

struct Shift {
    int x = 0;
    int y = 0;

    int lengthSquared() const { return x * x + y * y; }
};

// A square of pixels in the picture after, and how many of them stay unlike the picture before moved by a shift.
struct Patch {
    const Raster& before;
    const Raster& after;
    int left;
    int top;
    int size;

    // A shift points from before to after, so the pixel now at x is looked up at x - shift.x in
    // the picture before.
    int misfits(Shift shift) const
    {
        int count = 0;
        for (int y = top; y < top + size; ++y) {
            for (int x = left; x < left + size; ++x)
                count += distance(after.at(x, y), before.at(x - shift.x, y - shift.y)) > unlike ? 1 : 0;
        }
        return count;
    }

    // The shift that explains most, and the shortest of those.
    std::pair<Shift, int> bestShift(Shift around, int reach) const
    {
        // The starting shift is scored first and gives way only to fewer misfits, or to as many
        // with a shorter shift. A count of 0 ends the search after the current row.
        std::pair best {around, misfits(around)};
        for (int dy = -reach; dy <= reach && best.second > 0; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const Shift shift {around.x + dx, around.y + dy};
                const int count = misfits(shift);
                if (count < best.second || (count == best.second && shift.lengthSquared() < best.first.lengthSquared()))
                    best = {shift, count};
            }
        }
        return best;
    }
};

// Whether a pixel could be made of what lies within a pixel of a place: each of its channels is no further than
// a little outside their range there. So an edge that moved by part of a pixel looks the same.
bool nearlyThere(const Raster& picture, Colour wanted, int x, int y)
{
    // Half the limit for single pixels, so 32: a flat neighbourhood of value 100 accepts 68 to
    // 132. A half covered edge pixel of 128 between 0 and 255 passes outright.
    constexpr int slack = unlike / 2;
    for (int shift = 0; shift < 32; shift += 8) {
        int least = 255;
        int most = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int value = int((picture.at(x + dx, y + dy) >> shift) & 0xff);
                least = std::min(least, value);
                most = std::max(most, value);
            }
        }
        const int channel = int((wanted >> shift) & 0xff);
        if (channel < least - slack || channel > most + slack)
            return false;
    }
    return true;
}

// Marks the pixels of the picture after that no movement of up to about a dozen pixels explains, tile by tile.
std::vector<bool> unexplained(const Raster& before, const Raster& after)
{
    const Raster beforeHalf = before.halved();
    const Raster afterHalf = after.halved();
    std::vector<bool> marks(after.pixels.size());
    for (int top = 0; top < after.height; top += tile) {
        for (int left = 0; left < after.width; left += tile) {
            const Patch patch {before, after, left, top, tile};
            if (patch.misfits({}) == 0)
                continue;
            // The same middle at half size, seeing twice the surroundings. For left = 12 it starts
            // at 7 - 3 = 4 and covers 4 to 9, which is 8 to 19 in full pixels. At the border it
            // may start below 0.
            const Patch coarse {
                beforeHalf, afterHalf, (left + tile / 2) / 2 - tile / 2, (top + tile / 2) / 2 - tile / 2, tile};
            const Shift guess = coarse.bestShift({}, coarseReach).first;
            // Searching around no movement as well helps where halving blurs small detail and
            // misleads the guess. The guess is doubled back to full pixels, and the fine reach of
            // 2 makes up for its rounding, so shifts of up to 14 pixels along each axis are tried.
            auto best = patch.bestShift({}, fineReach);
            const auto far = patch.bestShift({2 * guess.x, 2 * guess.y}, fineReach);
            if (far.second < best.second)
                best = far;
            // The limits keep tiles that overhang the right and bottom edges from writing outside
            // the marks.
            for (int y = top; y < std::min(top + tile, after.height); ++y) {
                for (int x = left; x < std::min(left + tile, after.width); ++x)
                    marks[std::size_t(y) * after.width + x]
                        = !nearlyThere(before, after.at(x, y), x - best.first.x, y - best.first.y);
            }
        }
    }
    return marks;
}

// Numbers the groups of neighbouring pixels for which a test holds; 0 for the rest.
struct Regions {
    std::vector<int> label;
    // Entry 0 stands for the background, so labels index area and sum directly and the first group
    // gets number 1.
    std::vector<double> area = {0};
    std::vector<platform::Point> sum = {{}};

    // Fills each group with a stack of its own instead of recursion, so a large silhouette cannot
    // exhaust the call stack. A reach of 1 joins pixels touching at sides or corners; 2 also
    // bridges a gap of one pixel.
    Regions(int width, int height, const std::function<bool(int, int)>& inside, int reach = 1)
        : label(std::size_t(width) * std::size_t(height))
    {
        std::vector<std::pair<int, int>> stack;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (label[std::size_t(y) * width + x] != 0 || !inside(x, y))
                    continue;
                const int number = int(area.size());
                area.push_back(0);
                sum.emplace_back();
                label[std::size_t(y) * width + x] = number;
                stack.emplace_back(x, y);
                while (!stack.empty()) {
                    const auto [px, py] = stack.back();
                    stack.pop_back();
                    area.back() += 1;
                    sum.back() = sum.back() + platform::Point {double(px), double(py)};
                    for (int ny = std::max(0, py - reach); ny <= std::min(height - 1, py + reach); ++ny) {
                        for (int nx = std::max(0, px - reach); nx <= std::min(width - 1, px + reach); ++nx) {
                            int& other = label[std::size_t(ny) * width + nx];
                            if (other == 0 && inside(nx, ny)) {
                                // Labelled when pushed, not when popped, so that a pixel enters
                                // the stack once and is counted once.
                                other = number;
                                stack.emplace_back(nx, ny);
                            }
                        }
                    }
                }
            }
        }
    }
};

// The silhouettes that a change touches, on one side of it.
struct Things {
    double area = 0;
    platform::Point centre;
};

// Adds the coordinate sums before dividing, so a group of 300 pixels pulls the centre three times
// as hard as one of 100. With no silhouettes the area stays 0.
Things thingsOf(const Regions& silhouettes, const std::set<int>& numbers)
{
    Things things;
    platform::Point sum;
    for (const int number : numbers) {
        things.area += silhouettes.area[number];
        sum = sum + silhouettes.sum[number];
    }
    if (things.area > 0)
        things.centre = sum * (1 / things.area);
    return things;
}

Change::Kind kindOf(const Things& before, const Things& after, double& figure)
{
    if (before.area == 0 && after.area == 0)
        return Change::Kind::NewDesign;
    // A remainder below a fiftieth counts as nothing: 19 pixels before and 1000 after is an
    // appearance. This also catches a before area of 0, ahead of the division below.
    if (before.area < 0.02 * after.area)
        return Change::Kind::Appears;
    if (after.area < 0.02 * before.area)
        return Change::Kind::Vanishes;
    // The root turns a ratio of areas into one of lengths: from 400 to 900 pixels is growth by
    // 1.5. Size is tested before distance, so something that grows and moves is reported as
    // growing.
    const double growth = std::sqrt(after.area / before.area);
    if (growth > 1.25 || growth < 0.8) {
        figure = growth;
        return growth > 1 ? Change::Kind::Grows : Change::Kind::Shrinks;
    }
    figure = (after.centre - before.centre).length();
    return figure > 2 * tile ? Change::Kind::Jump : Change::Kind::NewDesign;
}

// A thing that vanishes in one place and appears as large in another has jumped.
void pairJumps(std::vector<Change>& changes)
{
    for (auto gone = changes.begin(); gone != changes.end(); ++gone) {
        if (gone->kind != Change::Kind::Vanishes)
            continue;
        for (auto& come : changes) {
            // Areas must be within a factor of two either way, so 100 vanished pixels match 51 to
            // 199. Turning the partner into a Jump keeps it from being matched again.
            if (come.kind == Change::Kind::Appears && come.area < 2 * gone->area && gone->area < 2 * come.area) {
                come.kind = Change::Kind::Jump;
                come.figure = (come.box.centre() - gone->box.centre()).length();
                come.box = come.box.united(gone->box);
                come.area += gone->area;
                gone->area = 0;
                break;
            }
        }
    }
    // An area of 0 marks the halves that were merged. They are removed only here, as erasing
    // inside the loops would invalidate the iterators.
    std::erase_if(changes, [](const Change& change) { return change.area == 0; });
}

} // namespace

std::vector<Change> compare(const platform::Image& beforeImage, const platform::Image& afterImage)
{
    const Raster before(beforeImage);
    const Raster after(afterImage);
    const int width = after.width;
    // Both ways round: what is gone is explained by moving whatever was beside it, as what came is by moving it.
    std::vector<bool> marks = unexplained(before, after);
    const std::vector<bool> backwards = unexplained(after, before);
    for (std::size_t i = 0; i < marks.size(); ++i)
        marks[i] = marks[i] || backwards[i];
    const auto marked = [&](int x, int y) { return marks[std::size_t(y) * width + x]; };
    // The marks of one change can be broken up, so clusters use the wider reach. Silhouettes use
    // the default, so that things with a clear pixel between them stay separate.
    const Regions clusters(width, after.height, marked, 2);
    const Regions silhouettesBefore(width, after.height, [&](int x, int y) { return before.solidAt(x, y); });
    const Regions silhouettesAfter(width, after.height, [&](int x, int y) { return after.solidAt(x, y); });

    // The places that change, put together where they touch the same things, as the front and back of one that moves.
    struct Place {
        Change change;
        std::set<int> before;
        std::set<int> after;
    };
    std::vector<Place> places(clusters.area.size());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (clusters.label[i] == 0)
            continue;
        Place& place = places[std::size_t(clusters.label[i])];
        const std::size_t row = i / std::size_t(width);
        const Rect pixel {double(i % width), double(row), 1, 1};
        place.change.box = place.change.box.united(pixel);
        place.change.area += 1;
        if (silhouettesBefore.label[i] != 0)
            place.before.insert(silhouettesBefore.label[i]);
        if (silhouettesAfter.label[i] != 0)
            place.after.insert(silhouettesAfter.label[i]);
    }
    const auto share = [](const std::set<int>& one, const std::set<int>& other) {
        return std::ranges::any_of(one, [&](int number) { return other.contains(number); });
    };
    // Folds a later place into an earlier one and sets its area to 0, which ends its inner loop
    // and makes later rounds pass over it.
    for (std::size_t i = 1; i < places.size(); ++i) {
        for (std::size_t j = 1; j < i && places[i].change.area > 0; ++j) {
            Place& into = places[j];
            if (into.change.area == 0 || !(share(into.before, places[i].before) || share(into.after, places[i].after)))
                continue;
            into.change.box = into.change.box.united(places[i].change.box);
            into.change.area += places[i].change.area;
            into.before.merge(places[i].before);
            into.after.merge(places[i].after);
            places[i].change.area = 0;
        }
    }

    std::vector<Change> changes;
    for (Place& place : places) {
        if (place.change.area < fewestPixels)
            continue;
        // And whatever stood where the things stand on the other side.
        std::set<int> sideBefore = place.before;
        std::set<int> sideAfter = place.after;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            // Tests against the place's own sets, not the growing copies, so the search goes one
            // step and does not spread from silhouette to silhouette. The sets never hold 0, so
            // background does not match.
            if (place.after.contains(silhouettesAfter.label[i]) && silhouettesBefore.label[i] != 0)
                sideBefore.insert(silhouettesBefore.label[i]);
            if (place.before.contains(silhouettesBefore.label[i]) && silhouettesAfter.label[i] != 0)
                sideAfter.insert(silhouettesAfter.label[i]);
        }
        Change& change = place.change;
        change.kind
            = kindOf(thingsOf(silhouettesBefore, sideBefore), thingsOf(silhouettesAfter, sideAfter), change.figure);
        changes.push_back(change);
    }
    // Pairing comes before sorting because it adds up the areas of both halves.
    pairJumps(changes);
    std::ranges::sort(changes, std::greater(), &Change::area);
    return changes;
}

// A difference of exactly 64 still counts as alike.
bool differ(platform::Colour a, platform::Colour b)
{
    return distance(a, b) > unlike;
}

const char* nameOf(Change::Kind kind)
{
    switch (kind) {
    case Change::Kind::Jump: return "jumps";
    case Change::Kind::Grows: return "grows";
    case Change::Kind::Shrinks: return "shrinks";
    case Change::Kind::NewDesign: return "new design";
    case Change::Kind::Appears: return "appears";
    case Change::Kind::Vanishes: return "vanishes";
    }
    return "";
}

} // namespace studio
