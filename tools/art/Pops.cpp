#include "art/Pops.h"

#include "common/Files.h"
#include "data/Content.h"

namespace studio {

namespace {

using Animation = Film::Animation;

// Fine enough for a thing of a finger's width; at 30 frames a second the comparison takes in motion of up to
// about 56 units a frame.
constexpr double pixelsPerUnit = 0.25;
// Less than this, in square units (a patch of 45 by 45), is a detail: a face, a wink, a twinkle.
constexpr double leastArea = 2000;
// A movement may change size by less than that in each frame.
constexpr double leastAreaInAPair = 600;
// A pop in the next pair of frames continues the one before if their boxes come this close, in units.
constexpr double runGap = 24;

// A clip on one of its frames, in the order in which the scene stacks them.
using Shot = std::vector<std::pair<const Film*, int>>;

// Two pictures in a row, and what the game is doing at the time.
struct Pair {
    const Film* film;
    std::string animation;
    Shot before;
    Shot after;
    std::vector<std::string> takesOver = {};
};

// `held` names the frames on which the game has set inner clips, where it has.
Image picture(const BakedArt& art, const Shot& shot, const Rect& area, const std::map<std::string, int>& held = {})
{
    Image image({int(area.width * pixelsPerUnit), int(area.height * pixelsPerUnit)});
    platform::DrawList quads;
    const Matrix toImage = Matrix::scaling(pixelsPerUnit, pixelsPerUnit) * Matrix::translation({-area.x, -area.y});
    for (const auto& [film, frame] : shot) {
        const auto clip = art.place(*film, frame);
        for (const auto& [name, innerFrame] : held) {
            if (clip->holdsInner(name))
                clip->inner(name).gotoAndStop(innerFrame);
        }
        clip->draw(quads, toImage * clip->matrix(), 1);
    }
    platform::composite(quads, image);
    return image;
}

const Animation* findAnimation(const Film& film, std::string_view name)
{
    const auto found = std::ranges::find(film.animations, name, &Animation::name);
    return found == film.animations.end() ? nullptr : &*found;
}

// The frames that the game may show before an animation: where the timeline says it begins; else the rest of any
// set ("idle", "idle2"), the opening frame, or the frame before it, which may be where another animation ends.
std::vector<int> framesBefore(const Film& film, const Animation& animation)
{
    if (const Animation* before = findAnimation(film, animation.from))
        return {before->last};
    std::vector<int> frames;
    if (animation.first > 1)
        frames.push_back(animation.first - 1);
    for (const Animation& other : film.animations) {
        if (other.name.starts_with("idle") && other.name.find_first_not_of("0123456789", 4) == std::string::npos)
            frames.push_back(other.first);
    }
    frames.push_back(std::max(1, film.openingFrame));
    return frames;
}

int differentPixels(const Image& one, const Image& other)
{
    int count = 0;
    for (std::size_t i = 0; i < one.pixels().size(); ++i)
        count += differ(one.pixels()[i], other.pixels()[i]) ? 1 : 0;
    return count;
}

int& frameOf(Shot& shot, const Film* film)
{
    return std::ranges::find(shot, film, &Shot::value_type::first)->second;
}

int frameOf(const Shot& shot, const Film* film)
{
    return std::ranges::find(shot, film, &Shot::value_type::first)->second;
}

// Which pairs of pictures to compare.
class Planner {
public:
    Planner(const BakedArt& baked, const Rect& stageArea)
        : art(baked)
        , area(stageArea)
    {
    }

    void plan(const Film& film)
    {
        const auto slash = film.name.find('/');
        if (slash != std::string::npos) {
            const int last = int(film.frames.size());
            walk(film, film.name.substr(slash + 1), {"", 1, last, 0, {}, true});
            return;
        }
        for (const Animation& animation : film.animations) {
            if (animation.liveLength == 0)
                walk(film, animation.name, animation);
            enter(film, animation);
        }
    }

    // With the entries into animations settled.
    std::vector<Pair> pairs()
    {
        std::vector<int> chosen(entries.size());
        inParallel(entries.size(), [&](std::size_t i) { chosen[i] = bestStart(entries[i].first, entries[i].second); });
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Pair& pair = entries[i].first;
            if (pair.takesOver.empty()) {
                add(*pair.film, pair.animation, chosen[i], pair.after.front().second);
            } else {
                frameOf(pair.before, pair.film) = chosen[i];
                planned.push_back(std::move(pair));
            }
        }
        entries.clear();
        return std::move(planned);
    }

private:
    void add(const Film& film, const std::string& animation, int before, int after)
    {
        if (before != after && !film.cuts.contains(after) && seen.insert({&film, before, after}).second)
            planned.push_back({&film, animation, {{&film, before}}, {{&film, after}}});
    }

    void walk(const Film& film, const std::string& name, const Animation& animation)
    {
        for (int frame = animation.first + 1; frame <= animation.last; ++frame)
            add(film, name, frame - 1, frame);
        if (animation.loops)
            add(film, name, animation.last, animation.first);
    }

    // Whatever the animation shows in place of a clip that the script takes away must take over from its picture.
    void enter(const Film& film, const Animation& animation)
    {
        if (film.cuts.contains(animation.first))
            return;
        Pair join {&film, animation.name, {}, {}};
        for (const Film& other : art.films) {
            const auto company = animation.company.find(other.name);
            const bool gone = company != animation.company.end() && company->second == 0 && other.openingFrame > 0;
            if (&other == &film || gone)
                join.before.emplace_back(&other, other.openingFrame);
            if (&other == &film)
                join.after.emplace_back(&other, animation.first);
            else if (company != animation.company.end() && animation.playingOn.contains(other.name))
                join.after.emplace_back(&other, company->second); // What the script sets going in its place.
            if (gone)
                join.takesOver.push_back(other.name);
        }
        entries.emplace_back(std::move(join), framesBefore(film, animation));
    }

    // Of the frames that may come before an animation, the one that it joins best.
    int bestStart(Pair& pair, const std::vector<int>& candidates) const
    {
        const Image after = picture(art, pair.after, area);
        int best = candidates.front();
        int fewest = std::numeric_limits<int>::max();
        for (const int frame : candidates) {
            frameOf(pair.before, pair.film) = frame;
            if (const int count = differentPixels(picture(art, pair.before, area), after); count < fewest) {
                fewest = count;
                best = frame;
            }
        }
        return best;
    }

    const BakedArt& art;
    Rect area;
    std::vector<Pair> planned;
    std::vector<std::pair<Pair, std::vector<int>>> entries;
    std::set<std::tuple<const Film*, int, int>> seen;
};

Rect onStage(const Rect& box, const Rect& area)
{
    const double unitsPerPixel = 1 / pixelsPerUnit;
    return {area.x + box.x * unitsPerPixel, area.y + box.y * unitsPerPixel, box.width * unitsPerPixel,
        box.height * unitsPerPixel};
}

bool consecutive(const Pop& pop)
{
    return pop.takesOver.empty() && pop.after == pop.before + 1;
}

// In the same pair of frames or the next, close by.
bool continues(const Pop& run, const Pop& pop)
{
    return run.clip == pop.clip && run.animation == pop.animation && consecutive(run) && consecutive(pop)
        && (run.through == pop.before || run.through == pop.after)
        && !run.box.grown(runGap).intersected(pop.box).empty();
}

// Pops at one place in frames that follow each other are one pop, of the kind of its largest pair.
std::vector<Pop> joinRuns(std::vector<Pop> pops)
{
    std::ranges::stable_sort(pops, {}, [](const Pop& pop) { return std::tie(pop.clip, pop.animation, pop.after); });
    std::vector<Pop> runs;
    std::vector<double> largest;
    for (Pop& pop : pops) {
        const auto open = std::ranges::find_if(runs, [&](const Pop& run) { return continues(run, pop); });
        if (open == runs.end()) {
            largest.push_back(pop.area);
            runs.push_back(std::move(pop));
            continue;
        }
        if (double& most = largest[std::size_t(open - runs.begin())]; pop.area > most) {
            most = pop.area;
            open->kind = pop.kind;
            open->figure = pop.figure;
        }
        open->through = pop.after;
        open->box = open->box.united(pop.box);
        open->area += pop.area;
    }
    return runs;
}

// A run of three pairs or more is a movement, which counts only where what moves ends up larger or smaller: by
// how much of the run's box is drawn on, before and after.
bool changesSize(const BakedArt& art, const Rect& area, Pop& run)
{
    constexpr double largestChange = 1.5;
    const Film& film = *std::ranges::find(art.films, run.clip, &Film::name);
    const Rect box = Rect::between((run.box.x - area.x) * pixelsPerUnit, (run.box.y - area.y) * pixelsPerUnit,
        (run.box.right() - area.x) * pixelsPerUnit, (run.box.bottom() - area.y) * pixelsPerUnit);
    const auto drawnOn = [&](int frame) {
        const Image image = picture(art, {{&film, frame}}, area);
        double count = 1;
        for (int y = int(box.y); y < int(box.bottom()); ++y) {
            for (int x = int(box.x); x < int(box.right()); ++x)
                count += image.at(x, y) >> 24 >= 128 ? 1 : 0;
        }
        return count;
    };
    run.figure = std::sqrt(drawnOn(run.through) / drawnOn(run.before));
    run.kind = run.figure > 1 ? Change::Kind::Grows : Change::Kind::Shrinks;
    return run.figure >= largestChange || run.figure <= 1 / largestChange;
}

} // namespace

std::vector<Pop> findPops(const BakedArt& art, const std::function<bool(const std::string& clip)>& wanted)
{
    const Rect area = art.content == mox::builtIn ? Rect {0, 0, 1762, 768} : art.stageArea;
    Planner planner(art, area);
    for (const Film& film : art.films) {
        if (wanted(film.name))
            planner.plan(film);
    }
    const std::vector<Pair> pairs = planner.pairs();
    const double unitsPerPixel = 1 / pixelsPerUnit;
    std::vector<std::vector<Pop>> found(pairs.size());
    inParallel(pairs.size(), [&](std::size_t i) {
        const Pair& pair = pairs[i];
        const Animation* animation = findAnimation(*pair.film, pair.animation);
        const auto& held = animation ? animation->company : std::map<std::string, int>();
        for (const Change& change :
            compare(picture(art, pair.before, area, held), picture(art, pair.after, area, held))) {
            const double units = change.area * unitsPerPixel * unitsPerPixel;
            if (units < leastAreaInAPair)
                continue;
            const bool jump = change.kind == Change::Kind::Jump;
            const int after = pair.after.front().second;
            found[i].push_back({pair.film->name, pair.animation, frameOf(pair.before, pair.film), after, after,
                pair.takesOver, change.kind, onStage(change.box, area), units,
                jump ? change.figure * unitsPerPixel : change.figure});
        }
    });
    std::vector<Pop> pops;
    for (auto& some : found)
        std::ranges::move(some, std::back_inserter(pops));
    pops = joinRuns(std::move(pops));
    std::vector<char> kept(pops.size());
    inParallel(pops.size(), [&](std::size_t i) {
        const bool movement = pops[i].through - pops[i].after >= 2;
        kept[i] = pops[i].area >= leastArea && (!movement || changesSize(art, area, pops[i]));
    });
    std::vector<Pop> worth;
    for (std::size_t i = 0; i < pops.size(); ++i) {
        if (kept[i] != 0)
            worth.push_back(std::move(pops[i]));
    }
    std::ranges::stable_sort(worth, std::greater(), &Pop::area);
    return worth;
}

std::string describe(const Pop& pop)
{
    std::string frames = std::to_string(pop.before) + " > " + std::to_string(pop.after);
    if (pop.through != pop.after)
        frames += " .. " + std::to_string(pop.through);
    std::string kind = nameOf(pop.kind);
    if (pop.kind == Change::Kind::Jump)
        kind += " " + formatNumber(std::round(pop.figure)) + " units";
    else if (pop.kind == Change::Kind::Grows || pop.kind == Change::Kind::Shrinks)
        kind += " x" + (pop.figure >= 10 ? formatNumber(std::round(pop.figure)) : formatNumber(pop.figure, 2));
    std::string from;
    for (const std::string& other : pop.takesOver)
        from += (from.empty() ? ", taking over from " : " and ") + other;
    const Rect& box = pop.box;
    return formatNumber(std::round(pop.area)) + "  " + pop.clip + " " + pop.animation + ": frames " + frames + from
        + ": " + kind + " at " + formatNumber(std::round(box.x)) + "," + formatNumber(std::round(box.y)) + " "
        + formatNumber(std::round(box.width)) + "x" + formatNumber(std::round(box.height));
}

} // namespace studio
