/*
 * Turns one art folder into films and a packed bundle, and sets up stages of its clips to look at
 * or photograph. The constructor does the whole bake: it shoots the clips in parallel, packs them,
 * reads the pack back as a bundle and, for a scene, checks that nothing is missing. After that,
 * stage places clips from the bundle in film order, and card photographs such a stage. Built-in
 * folders are checked when linkBuiltIn joins their packs.
 */
#include "art/BakedArt.h"

#include "art/Packer.h"
#include "common/Files.h"
#include "data/ClipTable.h"

namespace studio {

namespace {

// A little more than any screen shows.
constexpr Rect sceneWindow {-24, -8, 1414, 784};
constexpr Rect menuWindow {-24, -8, 1810, 784};

// Leaves room for the sounds, the rasterised background and the in-level bar within 150 MB.
constexpr double mostMegabytes = 80;

// A place to point at in errors about the folder as a whole; without a timeline it names a file
// that would be expected there.
Where firstTimelineIn(const Path& folder)
{
    const auto files = filesIn(folder, ".anim");
    return {files.empty() ? folder / "clips.anim" : files[0]};
}

} // namespace

// A folder name that is not a number, such as "builtin/gallery", counts as built-in content.
BakedArt::BakedArt(const Path& project, const std::string& folderName, const Path& folderOfCards)
    : content(int(toNumber(folderName).value_or(mox::builtIn)))
{
    const Path art = project / "assets/art";
    Library library(art / "common", art / folderName, folderOfCards);
    const Descriptions descriptions = readDescriptions(project, content);

    // One slot for each line, so that threads do not share a list and the films keep the order of
    // the lines, whichever finishes first.
    std::vector<std::vector<Film>> shot(library.own.size());
    inParallel(shot.size(), [&](std::size_t i) {
        if (library.own[i].word(0) == "clip")
            shot[i] = shoot(library, library.own[i], descriptions, content == mox::builtIn ? menuWindow : sceneWindow);
    });
    for (auto& some : shot)
        std::ranges::move(some, std::back_inserter(films));
    if (films.empty())
        throw SourceError(firstTimelineIn(library.folder), "there is no clip in this folder");
    for (const Line& line : library.own) {
        // With several card lines the last one counts.
        if (line.word(0) == "card")
            cardArea = rectAt(line.where, line.word(1));
    }

    pack = packFilms(films);
    bundle = platform::Bundle::parse(platform::Bundle::serialize(mox::contentName(content), {pack.serialize()}));
    // Unpacked now, because the sheets read the pages from several threads.
    for (const auto& page : bundle.holdPages())
        page->pixels();
    // The drawings go with the library.
    for (Film& film : films)
        film.frames.assign(film.frames.size(), {});
    // A built-in folder holds only some of the built-in clips, so it cannot be complete by itself.
    if (content != mox::builtIn)
        checkComplete(library.folder, descriptions);
}

void BakedArt::checkComplete(const Path& folder, const Descriptions& descriptions) const
{
    const Where where = firstTimelineIn(folder);
    // The game draws an object only from its own content's rows: a description may name another content's object,
    // which then stays undrawn.
    for (const auto& [name, description] : descriptions) {
        const mox::ClipRow* row = mox::findClipRow(name);
        if (row && row->content == content && !bundle.has(clipNameOf(name)))
            throw SourceError(description.where, "no clip is drawn for " + inQuotes(name));
    }
    // The other direction: a row of the table may have no description and still needs its clip.
    for (const mox::ClipRow& row : mox::clipTable()) {
        if (row.content == content && !bundle.has(row.clipName()))
            throw SourceError(where, "the clip table needs a clip for " + inQuotes(row.objectName));
    }
    if (cardArea.empty())
        throw SourceError(where, "a line \"card x,y,width,height\" must say what the level select shows");
    if (megabytes() > mostMegabytes)
        throw SourceError(where,
            "the sprites take " + formatNumber(megabytes(), 3) + " MB, over the limit of " + formatNumber(mostMegabytes)
                + "; give large soft or plain parts a detail= below 1, and use fewer tints");
}

double BakedArt::megabytes() const
{
    double bytes = 0;
    // Four bytes for each unpacked pixel, so a page of 2048 x 2048 counts as 16.8 MB however well
    // it compresses.
    for (const auto& page : pack.pages)
        bytes += 4.0 * page.size.width * page.size.height;
    return bytes / 1e6;
}

platform::ClipPtr BakedArt::place(const Film& film, int frame) const
{
    auto clip = bundle.create(film.name);
    const Matrix& m = film.toStage;
    clip->moveTo({m.tx, m.ty});
    // Splits the matrix into the scales and rotation a clip has. The determinant gives scaleX its
    // sign, so a mirrored film gets a negative scaleX and keeps its rotation: a = -1, d = 1 gives
    // scales -1 and 1 at 0 degrees. A skew would be lost.
    clip->scaleY = std::hypot(m.c, m.d);
    clip->scaleX = m.determinant() / clip->scaleY;
    clip->rotation = std::atan2(-m.c, m.d) / platform::radiansPerDegree;
    clip->gotoAndStop(frame);
    return clip;
}

platform::NodePtr BakedArt::stage(const Film* star, const platform::ClipPtr& starClip,
    const std::map<std::string, int>& company, int time, const std::set<std::string>& playingOn) const
{
    auto root = std::make_shared<platform::Node>();
    for (const Film& film : films) {
        const auto named = [&](const std::string& name) { return clipNameOf(name) == film.name; };
        // Frame 0 means the film is not shown. The company's frame wins; otherwise a star with a
        // seenOver list shows the films named there, on frame 1 at least, and hides the rest.
        // Without such a list the opening frame stays.
        int frame = film.openingFrame;
        if (company.contains(film.name))
            frame = company.at(film.name);
        else if (star && star->seenOver)
            frame = std::ranges::any_of(*star->seenOver, named) ? std::max(1, frame) : 0;
        // The star is added in its turn, so films before and after it keep their place behind and
        // in front. A star must come with its clip.
        if (&film == star) {
            root->addChild(starClip);
        } else if (frame > 0 && !(starClip && starClip->holdsInner(film.name))) { // That one the star draws.
            auto clip = place(film, frame);
            if (playingOn.contains(film.name))
                clip->play();
            for (const auto& [name, innerFrame] : company) { // A loop inside it that the game has set going.
                if (clip->holdsInner(name))
                    playingOn.contains(name) ? clip->inner(name).gotoAndPlay(innerFrame)
                                             : clip->inner(name).gotoAndStop(innerFrame);
            }
            // Only members of the company are moved on in time; other films stay as placed.
            for (int i = 0; company.contains(film.name) && i < time; ++i)
                clip->advanceFrame(); // It stands still; what it holds plays on.
            root->addChild(clip);
        }
    }
    return root;
}

Image BakedArt::card() const
{
    // The picture is 720 pixels wide whatever the area: one of 360 units is drawn at scale 2. Only
    // scenes are sure to have a card area, as built-in folders are not checked for one.
    return photograph(*stage(), cardArea, 720 / cardArea.width);
}

Image photograph(const platform::Node& node, const Rect& area, double scale)
{
    constexpr platform::Colour gap = 0xff808f80;
    Image picture({int(area.width * scale), int(area.height * scale)}, gap);
    platform::DrawList quads;
    // Shifts the area's corner to the origin before scaling, so that it lands on the picture's
    // first pixel.
    node.draw(quads, Matrix::scaling(scale, scale) * Matrix::translation({-area.x, -area.y}), 1);
    platform::composite(quads, picture);
    return picture;
}

platform::Bytes linkBuiltIn(const Path& project, const std::vector<platform::Bytes>& packs)
{
    const Where where {project / "assets/art/builtin"};
    platform::Bytes file = platform::Bundle::serialize(mox::contentName(mox::builtIn), packs);
    try {
        // Reading the joined file back shows which clips it really holds.
        const auto bundle = platform::Bundle::parse(file);
        for (const mox::ClipRow& row : mox::clipTable()) {
            if (row.content == mox::builtIn && !bundle.has(row.clipName()))
                throw SourceError(where, "the clip table needs a clip for " + inQuotes(row.objectName));
        }
    } catch (const platform::LoadError& error) {
        // Reported as an error in the art sources, like a missing clip.
        throw SourceError(where, error.what());
    }
    return file;
}

} // namespace studio
