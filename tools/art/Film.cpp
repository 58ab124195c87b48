/*
 * Turns a "clip" block into films whose frames are all worked out as pictures. The clip line gives
 * the placement, then plan() reads the child lines into a rest pose and takes, and roll() performs
 * the takes in source order and writes each into its frame numbers. That order matters: a take may
 * begin on the ending of one performed before it, and the description is checked only once gaps
 * between takes are filled. A live take also yields a film of its own, which comes before the
 * clip's.
 */
#include "art/Film.h"

#include "art/Choreographer.h"
#include "data/ClipTable.h"

namespace studio {

namespace {

// One "anim" or "frames" block.
struct Take {
    // Points into the clip's own lines, which must outlive the take.
    const Line* line;
    Film::Animation animation;
    bool loops = false;
    Choreography choreography = {};

    // Counts pictures to perform, not frames filled in the clip: the range 10..14 gives 5, but the
    // single frame 5 with live=12 gives 12.
    int length() const
    {
        return animation.liveLength > 0 ? animation.liveLength : animation.last - animation.first + 1;
    }
    // A loop ends on the frame after its last, which is its first again.
    int end() const { return loops ? length() : length() - 1; }
};

// An exact name is tried first, then the first description whose object name stands for this clip.
// Null is allowed here; it only rules out "anim" blocks, which need the description's frame
// numbers.
const Description* descriptionOf(const Line& clip, const Descriptions& descriptions)
{
    const auto found = descriptions.find(clip.text("described", clip.word(1)));
    if (found != descriptions.end())
        return &found->second;
    for (const auto& [name, description] : descriptions) {
        if (clipNameOf(name) == clip.word(1))
            return &description;
    }
    return nullptr;
}

Film emptyFilm(const Line& clip, const Description* description, const Rect& defaultWindow)
{
    Film film;
    film.name = clipNameOf(clip.word(1));
    film.where = clip.where;
    // The description's position is only the default; origin= replaces both coordinates.
    Point origin = description ? Point {description->x, description->y} : Point {};
    if (const auto* text = clip.find("origin"))
        origin = pointAt(clip.where, *text);
    const auto scale = channelValues(clip.where, clip.text("scale", "1"), 2);
    // The rightmost factor applies first. With scale 2, mirrored, no rotation and origin 100,50,
    // the point (10, 0) becomes (-20, 0) and then lands on (80, 50).
    film.toStage = Matrix::translation(origin) * Matrix::rotation(clip.number("rot", 0))
        * Matrix::scaling(clip.hasWord("mirrored", 2) ? -scale[0] : scale[0], scale[1]);
    if (!film.toStage.invertible())
        clip.refuse("a clip cannot be scaled to nothing");
    // A size is a box from 0,0, so "40,30" is read as "0,0,40,30". When bounds= is given too, it
    // is read later and wins.
    if (const auto* size = clip.find("size"))
        film.declaredBounds = rectAt(clip.where, "0,0," + *size);
    if (const auto* bounds = clip.find("bounds"))
        film.declaredBounds = rectAt(clip.where, *bounds);
    if (clip.text("window") != "none")
        film.window = clip.find("window") ? rectAt(clip.where, clip.text("window")) : defaultWindow;
    if (const auto* others = clip.find("over"))
        film.seenOver = split(*others, ',');
    return film;
}

// A last frame of 0 in the description means that the animation runs to the end of the clip. That
// number is not known yet, so the block must then give a length, and may not otherwise.
Take describedTake(const Line& block, const Description* description)
{
    if (!description)
        block.refuse("this clip has no description; give its frames by number");
    const auto found = std::ranges::find(description->animations, block.word(1), &Description::Animation::name);
    if (found == description->animations.end())
        block.refuse("unknown animation " + inQuotes(block.word(1)) + "; see " + description->where.text());
    if (found->last != 0 && block.find("length"))
        block.refuse("the description gives this animation its length");
    // Both ends are inclusive: first 20 with length 8 gives last 27.
    const int last
        = found->last != 0 ? found->last : found->first + int(numberAt(block.where, block.required("length"))) - 1;
    return {&block, {found->name, found->first, last}, found->loops};
}

Take takeOf(const Line& block, const Description* description)
{
    block.allowOnly("length from live loop with view", 2);
    Take take {&block, {block.word(1)}};
    if (block.word(0) == "anim") {
        take = describedTake(block, description);
    } else {
        // Only the outer pieces count, so "3..10" gives 3 and 10, while "7" is both the first and
        // the last frame.
        const auto ends = split(block.word(1), '.');
        take.animation.first = int(numberAt(block.where, ends.front()));
        take.animation.last = int(numberAt(block.where, ends.back()));
    }
    // Frames count from 1. roll() subtracts 1 to index its vectors, so a 0 let through here would
    // reach before their start.
    if (take.animation.first < 1 || take.animation.last < take.animation.first)
        block.refuse("this range has no frames");
    take.animation.liveLength = int(block.number("live", 0));
    if (take.animation.liveLength > 0 && take.animation.first != take.animation.last)
        block.refuse("only a single frame can be live");
    // For names that stand for themselves, "cat:12,dog:3.." puts cat at frame 12 and dog at frame
    // 3, and the trailing dots also enter dog in playingOn.
    for (const std::string& other : block.find("with") ? split(block.text("with"), ',') : std::vector<std::string>()) {
        const auto pieces = split(other, ':');
        std::string frame = pieces.back();
        const std::string name = clipNameOf(pieces.front());
        if (frame.ends_with("..")) {
            frame.resize(frame.size() - 2);
            take.animation.playingOn.insert(name);
        }
        take.animation.company[name] = int(numberAt(block.where, frame));
    }
    if (const auto* view = block.find("view"))
        take.animation.view = rectAt(block.where, *view);
    // Either the block or the description can ask for a loop, and a live frame is one by nature.
    // This has to be settled before plan() calls end(), which is one frame later for a loop.
    take.loops |= block.hasWord("loop", 2) || take.animation.liveLength > 0;
    take.animation.loops = take.loops;
    take.animation.from = block.text("from");
    return take;
}

// Throws on the first described animation that the film cannot play. The drawn flags tell frames
// that a take performed from those that merely repeat the frame before.
void checkAgainst(const Description& description, const Film& film, const std::vector<bool>& drawn)
{
    const int total = int(film.frames.size());
    for (const auto& [where, name, first, declaredLast, loops] : description.animations) {
        const int last = declaredLast == 0 ? total : declaredLast;
        const auto refuse = [&, &described = where, &animation = name](const std::string& why) {
            throw SourceError(film.where, inQuotes(animation) + " (" + described.text() + ") " + why);
        };
        // Comes before the other checks because they index frames by first and last. First is
        // tested as well, since an open end makes last equal to total and could leave first beyond
        // it.
        if (std::max(first, last) > total)
            refuse("needs " + std::to_string(std::max(first, last)) + " frames, and the clip has "
                + std::to_string(total));
        if (declaredLast == 0 && first == total)
            refuse("runs to the last frame but has only one, so it would never end");
        // One performed frame in the range is enough. For frames 3 to 5 this searches indices 2 to
        // 4.
        if (std::find(drawn.begin() + first - 1, drawn.begin() + last, true) == drawn.begin() + last)
            refuse("is not animated");
        // Searching for a neighbouring pair that differs and finding none means that all the
        // pictures are equal. A single frame is exempt, as a still is legitimate.
        const auto range = std::span(film.frames).subspan(first - 1, last - first + 1);
        if (range.size() > 1 && std::ranges::adjacent_find(range, std::not_equal_to()) == range.end())
            refuse("has several frames in which nothing changes");
        const auto own = std::ranges::find(film.animations, name, &Film::Animation::name);
        if (declaredLast == 0 && own != film.animations.end() && own->last != total)
            refuse("runs to the clip's last frame, " + std::to_string(total) + ", but its length ends it earlier");
    }
}

// Holds the rig and the takes of one clip. plan() must run before roll(), and roll() adds to the
// endings as it goes.
class Shoot {
public:
    Shoot(Library& source, const Line& clip)
        : library(source)
        , rig(source, clip.children)
    {
    }

    void plan(const Line& clip, const Description* description)
    {
        for (const Line& line : clip.children) {
            if (line.word(0) == "rest") {
                rest = Choreographer::readStill(rig, line.children);
            } else if (listed("anim frames", line.word(0))) {
                Take& take = takes.emplace_back(takeOf(line, description));
                // The take must be complete by now, because its end depends on its range, live
                // length and looping.
                take.choreography = Choreographer::read(rig, line.children, take.end());
            } else if (!Rig::declaresPart(line)) {
                // Part lines pass without action, since the rig was given the same lines in the
                // constructor.
                line.refuse("a clip holds parts, rest, anim and frames, not " + inQuotes(line.word(0)));
            }
        }
    }

    // The clip's own film is the last of those returned, after the loops of its live takes;
    // shoot() relies on this.
    std::vector<Film> roll(Film film, const Description* description)
    {
        std::vector<Film> films;
        const Posture atRest = Performance(rest, Posture::atRest(rig)).at(0);
        const Picture restPicture = layOut(rig, atRest, library.drawings);
        // Index i stands for frame i + 1. A clip without takes counts its one rest picture as
        // drawn.
        std::vector<bool> drawn(1, takes.empty());
        film.frames.assign(1, restPicture);
        for (const Take& take : takes) {
            std::vector<Picture> pictures = perform(take, atRest);
            const bool live = take.animation.liveLength > 0;
            // The performed pictures move into a separate loop, and one picture that refers to it
            // takes their place in the clip.
            if (live)
                pictures = {holdingLive(films.emplace_back(film), take, std::move(pictures))};
            // Cut times count from the start of the take. A cut at 5 in a take that begins at
            // frame 20 becomes frame 25, but frame 6 in a live loop, which numbers its own frames
            // from 1.
            for (const double cut : take.choreography.cuts)
                (live ? films.back() : film).cuts.insert((live ? 1 : take.animation.first) + int(cut));
            // Only ever grows, so takes may come in any order of frames.
            drawn.resize(std::max<std::size_t>(drawn.size(), take.animation.last));
            film.frames.resize(drawn.size());
            std::ranges::move(pictures, film.frames.begin() + take.animation.first - 1);
            std::fill(drawn.begin() + take.animation.first - 1, drawn.begin() + take.animation.last, true);
            film.animations.push_back(take.animation);
        }
        // Going upwards carries a picture across a whole gap: with takes at 1..4 and 8..10, frames
        // 5 to 7 repeat frame 4. Frames before the first take show the rest picture that was put
        // into frame 1.
        for (std::size_t i = 1; i < drawn.size(); ++i) {
            if (!drawn[i])
                film.frames[i] = film.frames[i - 1];
        }
        if (description)
            checkAgainst(*description, film, drawn);
        films.push_back(std::move(film));
        return films;
    }

private:
    std::vector<Picture> perform(const Take& take, const Posture& atRest)
    {
        const std::string before = take.line->text("from");
        // Endings are recorded as takes are performed, so only names further up can be found.
        if (!before.empty() && !endings.contains(before))
            take.line->refuse("unknown animation " + inQuotes(before) + "; from= names one further up");
        Performance performance(take.choreography, before.empty() ? atRest : endings.at(before));
        std::vector<Picture> pictures;
        pictures.reserve(take.length());
        for (int frame = 0; frame < take.length(); ++frame)
            pictures.push_back(layOut(rig, performance.at(frame), library.drawings));
        if (pictures.size() > 1 && std::ranges::adjacent_find(pictures, std::not_equal_to()) == pictures.end())
            take.line->refuse("this has several frames in which nothing changes");

        // For a loop this is the moment it closes, one frame after its last picture.
        Posture& ending = endings[take.animation.name] = performance.at(take.end());
        // Effects are hidden in the ending, so that a take that continues from it does not begin
        // with them showing.
        for (std::size_t part = 0; part < rig.parts.size(); ++part)
            ending.looks[part].shown &= !rig.parts[part].isEffect;
        return pictures;
    }

    // Turns a copy of the film into the loop behind a live frame, and returns that frame.
    static Picture holdingLive(Film& loop, const Take& take, std::vector<Picture> pictures)
    {
        // The combined name is also what innerClip refers to, so the two have to stay equal.
        loop.name += "/" + take.animation.name;
        loop.frames = std::move(pictures);
        loop.animations.clear();
        loop.cuts.clear();
        Placed placed;
        placed.innerClip = loop.name;
        return {placed};
    }

    Library& library;
    Rig rig;
    Choreography rest;
    std::vector<Take> takes;
    std::map<std::string, Posture> endings;
};

} // namespace

std::string clipNameOf(const std::string& name)
{
    const mox::ClipRow* row = mox::findClipRow(name);
    return row ? std::string(row->clipName()) : name;
}

std::vector<Film> shoot(Library& library, const Line& clip, const Descriptions& descriptions, const Rect& defaultWindow)
{
    clip.allowOnly("origin scale rot mirrored size bounds window described opens backstage over", 2);
    const Description* description = descriptionOf(clip, descriptions);
    Shoot shoot(library, clip);
    shoot.plan(clip, description);
    auto films = shoot.roll(emptyFilm(clip, description, defaultWindow), description);

    Film& film = films.back();
    // An explicit opens= wins, then the first frame of "idle", then frame 1. A backstage clip
    // keeps 0.
    const auto idle = std::ranges::find(film.animations, "idle", &Film::Animation::name);
    if (!clip.hasWord("backstage", 2))
        film.openingFrame = int(clip.number("opens", idle == film.animations.end() ? 1 : idle->first));
    return films;
}

} // namespace studio
