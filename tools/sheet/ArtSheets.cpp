/*
 * Draws baked art as pictures to look at: the stage, a card if the art has content, single frames
 * on request and a strip of sampled moments for each chosen animation. writeArtSheets makes the
 * folder and the single pictures first, then gathers the strips as closures and runs them in
 * parallel. For each moment, writeStrip has clipAt place a clip and play it forward from time 0,
 * so no moment builds on the one before.
 */
#include "common/Files.h"
#include "sheet/Page.h"
#include "sheet/Sheets.h"

#include <iostream>

namespace studio {

namespace {

using Animation = Film::Animation;

int lengthOf(const Animation& animation)
{
    // Both ends count: frames 5 to 9 make a length of 5. A live length above 0 takes precedence
    // and may exceed the number of frames.
    return animation.liveLength > 0 ? animation.liveLength : animation.last - animation.first + 1;
}

platform::ClipPtr clipAt(const BakedArt& art, const Film& film, const Animation& animation, int time)
{
    // Past the last frame the clip is placed on that frame: with frames 10 to 14, time 9 still
    // gives 14.
    auto clip = art.place(film, std::min(animation.first + time, animation.last));
    // The company may name a clip that the star holds, where the game has set it going.
    for (const auto& [name, frame] : animation.company) {
        if (clip->holdsInner(name))
            animation.playingOn.contains(name) ? clip->inner(name).gotoAndPlay(frame)
                                               : clip->inner(name).gotoAndStop(frame);
    }
    // Runs after the inner clips have been set to their frames, so that those set playing move on
    // from there. Time 30 costs 30 steps.
    for (int i = 0; i < time; ++i)
        clip->advanceFrame();
    return clip;
}

// Where on the stage the animation happens, with some of the room round it.
Rect areaOf(const BakedArt& art, const Film& film, const Animation& animation)
{
    Rect area;
    platform::DrawList quads;
    const auto take = [&](int time) {
        const auto clip = clipAt(art, film, animation, time);
        quads.clear();
        clip->draw(quads, clip->matrix(), 1);
        for (const auto& quad : quads)
            area = area.united(quad.matrix.map(quad.localRect()));
    };
    // Every other frame, and the last, which the strip always shows.
    const int length = lengthOf(animation);
    for (int time = 0; time < length; time += 2)
        take(time);
    take(length - 1);
    // The margin of 40 is cut off at the stage or, for art without content, at the film's window
    // if it has one. If nothing was drawn or nothing remains, the whole stage is used.
    area = area.empty() ? area : area.grown(40).intersected(art.content ? art.stageArea : film.window.value_or(area));
    return area.empty() ? art.stageArea : area;
}

void writeStrip(
    const BakedArt& art, const Film& film, const Animation& animation, const std::string& title, const Path& file)
{
    const int length = lengthOf(animation);
    // Up to 60 frames give at most 12 pictures, longer animations 20, and a length of 5 gives just
    // 5.
    const int count = std::min(length, length > 60 ? 20 : 12);
    const Rect area = animation.view ? animation.view->intersected(art.stageArea) : areaOf(art, film, animation);
    // As square a page as the cells allow, of about two million pixels.
    const int columns = std::clamp(int(std::lround(std::sqrt(1.5 * count * area.height / area.width))), 1, count);
    // Only ever shrinks. For 12 pictures of an 800 by 600 area the root is about 0.574, which
    // makes cells of 459 by 344.
    const double scale = std::min(1.0, std::sqrt(1.9e6 / count / (area.width * area.height)));
    Page page(title, {int(area.width * scale), int(area.height * scale)}, count, columns);
    for (int i = 0; i < count; ++i) {
        // Spreads the moments evenly and ends on the last one: 12 pictures of 25 frames show 0, 2,
        // 4 and so on up to 24. A single picture would divide by zero, hence the test.
        const int time = count > 1 ? i * (length - 1) / (count - 1) : 0;
        page.add(photograph(*art.stage(&film, clipAt(art, film, animation, time), animation.company, time,
                                animation.playingOn),
                     area, scale),
            std::to_string(time));
    }
    page.save(file);
}

void writeFrame(const BakedArt& art, const std::string& wanted, const Rect& area, const Path& folder)
{
    const auto pieces = split(wanted, ':');
    const auto film = std::ranges::find(art.films, clipNameOf(pieces[0]), &Film::name);
    if (film == art.films.end() || pieces.size() != 2)
        throw std::runtime_error("no such CLIP:FRAME as " + wanted);
    // A frame that is not a number counts as frame 1.
    const auto frame = int(toNumber(pieces[1]).value_or(1));
    // The first animation whose range holds the frame lends its company, and time counts from its
    // start: frame 12 of 10 to 20 is time 2. Outside all ranges the defaults of an empty Animation
    // serve.
    const auto holder = std::ranges::find_if(
        film->animations, [&](const Animation& a) { return a.first <= frame && frame <= a.last; });
    const bool held = holder != film->animations.end();
    const auto company = held ? holder->company : Animation().company;
    const auto playingOn = held ? holder->playingOn : Animation().playingOn;
    platform::savePng(
        photograph(
            *art.stage(&*film, art.place(*film, frame), company, held ? frame - holder->first : 0, playingOn), area, 1),
        folder / (pieces[0] + "@" + pieces[1] + ".png"));
}

} // namespace

void writeArtSheets(const BakedArt& art, const SheetOptions& options)
{
    std::filesystem::create_directories(options.folder);
    // Only art without content whose stage reaches beyond 1500 gets the wide picture; the single
    // frames below use the same rectangle.
    const bool wide = art.content == 0 && art.stage()->bounds().right() > 1500;
    const Rect screen = wide ? Rect {0, 0, 1762, 768} : art.stageArea;
    platform::savePng(photograph(*art.stage(), screen, 1), options.folder / "stage.png");
    if (art.content != 0)
        platform::savePng(art.card(), options.folder / "card.png");
    for (const std::string& wanted : options.frames)
        writeFrame(art, wanted, screen, options.folder);

    std::vector<std::function<void()>> strips;
    for (const Film& film : art.films) {
        // A film without animations still gets one strip, from a default animation named 1, unless
        // its name contains a slash.
        const bool isLiveLoop = film.name.find('/') != std::string::npos;
        for (const Animation& animation :
            film.animations.empty() && !isLiveLoop ? std::vector<Animation> {{"1"}} : film.animations) {
            const std::string name = film.name + "-" + animation.name;
            if (name.find(options.only) == std::string::npos)
                continue;
            // Counts only the strips that passed the filter, so options.only changes the numbers.
            const std::string number = "strip-" + std::to_string(strips.size() + 1);
            const std::string title
                = name + ", frames " + std::to_string(animation.first) + " to " + std::to_string(animation.last);
            // The animation is captured by copy because the list it comes from may be a temporary
            // that ends with the inner loop. The references hold, as the closures run before this
            // function returns.
            strips.emplace_back([=, &art, &film, &options] {
                writeStrip(art, film, animation, options.unlabelled ? number : title,
                    options.folder / ((options.unlabelled ? number : name) + ".png"));
            });
        }
    }
    inParallel(strips.size(), [&](std::size_t i) { strips[i](); });
    std::cout << options.folder.string() << ": " << strips.size() << " strips; sprites take "
              << formatNumber(art.megabytes(), 3) << " MB\n";
    writePopList(art, options);
}

} // namespace studio
