/*
 * Turns parsed declaration lines into one flat list of parts that refer to each other by index,
 * with the clip itself as part 0. addAll walks the lines depth first, adding, dressing and reading
 * each part, and walks a puppet's definition the same way under the puppet's own scope. Pins and
 * hoses may name parts that stand further down, so they wait in looseEnds until the names are
 * known. The constructor and addEffect both end by running what waits there.
 */
#include "art/Rig.h"

#include "data/Content.h"

#include <utility>

namespace studio {

namespace {

const std::string commonOptions = "at x y rot scale skew alpha pivot z tint crop in pin detail hidden flip nohit ghost";

// A side's name is measured on the drawing's box: with a box at (-10, -20), 40 wide and 60 high,
// "bottom" gives (-10 + 20, -20 + 60) = (10, 40).
Point pivotOf(const Line& line, const Drawing* drawing)
{
    // Things that are placed are drawn round (0, 0); things drawn in place turn about their middle.
    const std::string text = line.text("pivot", line.find("at") || !drawing ? "0,0" : "centre");
    const std::map<std::string, Point> sides {
        {"centre", {0.5, 0.5}}, {"top", {0.5, 0}}, {"bottom", {0.5, 1}}, {"left", {0, 0.5}}, {"right", {1, 0.5}}};
    // Without a drawing there is no box to measure, so the text is then read as x,y whatever it
    // says.
    if (!sides.contains(text) || !drawing)
        return pointAt(line.where, text);
    const Rect box = drawing->bounds();
    return {box.x + box.width * sides.at(text).x, box.y + box.height * sides.at(text).y};
}

// Needs the part's drawing to be set already, because the pivot may be measured on it.
void readRest(Part& part, const Line& line)
{
    part.pivot = pivotOf(line, part.restLook.drawing);
    // X and Y start at the pivot, so a part without "at" rests where its drawing has it. The
    // options below then overwrite them.
    part.rest[X] = part.pivot.x;
    part.rest[Y] = part.pivot.y;
    for (const auto& [property, text] : line.options) {
        // Options that are no channel, such as "z" or "tint", give an empty list here and are read
        // further down.
        const auto channels = channelsOf(property);
        for (std::size_t i = 0; i < channels.size(); ++i)
            part.rest[channels[i]] = channelValues(line.where, text, channels.size())[i];
    }
    part.restLook.shown = !line.hasWord("hidden", 2);
    part.restLook.flipped = line.hasWord("flip", 2);
    part.restLook.z = line.number("z", 0);
    part.restLook.tint = Tint::parse(line.where, line.text("tint", "off"));
    part.takesHits = !line.hasWord("nohit", 2);
    part.ghost = line.hasWord("ghost", 2);
    part.detail = line.number("detail", 1);
    if (const auto* crop = line.find("crop"))
        part.crop = rectAt(line.where, *crop);
}

Part blankPart(std::string name, const Where& where, int parent)
{
    Part part;
    part.name = std::move(name);
    part.where = where;
    part.parent = parent;
    part.folders = {where.file.parent_path()};
    // Only the fixed channels for now: addPuppetParts appends one number for each dial.
    part.rest.resize(FirstDial);
    // These are neutral at 1; the other channels keep the 0 that resize gave them.
    for (const int channel : {ScaleX, ScaleY, Alpha, Aim, PinBlend})
        part.rest[channel] = 1;
    return part;
}

} // namespace

std::vector<int> channelsOf(std::string_view property)
{
    static const std::map<std::string_view, std::vector<int>> properties {{"at", {X, Y}}, {"x", {X}}, {"y", {Y}},
        {"rot", {Rotation}}, {"scale", {ScaleX, ScaleY}}, {"skew", {Skew}}, {"alpha", {Alpha}}, {"bend", {Bend}},
        {"curl", {Curl}}, {"aim", {Aim}}};
    const auto found = properties.find(property);
    return found == properties.end() ? std::vector<int>() : found->second;
}

// One number serves all channels: for two channels "2" gives 2 and 2, while "3,4" stays as it is.
// Any other count is refused, too few as well as too many.
std::vector<double> channelValues(const Where& where, std::string_view text, std::size_t channelCount)
{
    auto values = numbersAt(where, text);
    if (values.size() != 1 && values.size() != channelCount)
        throw SourceError(where, inQuotes(text) + " has too many numbers");
    values.resize(channelCount, values[0]);
    return values;
}

Point pointAt(const Where& where, std::string_view text)
{
    const auto values = numbersAt(where, text);
    if (values.size() != 2)
        throw SourceError(where, inQuotes(text) + " is not x,y");
    return {values[0], values[1]};
}

Rect rectAt(const Where& where, std::string_view text)
{
    const auto values = numbersAt(where, text);
    if (values.size() != 4 || values[2] <= 0 || values[3] <= 0)
        throw SourceError(where, inQuotes(text) + " is not x,y,width,height");
    return {values[0], values[1], values[2], values[3]};
}

// "off" gives an amount of 0. A colour alone tints fully, and an amount outside 0 to 1 is clamped,
// so 1.5 counts as 1.
Tint Tint::parse(const Where& where, std::string_view text)
{
    if (text == "off")
        return {};
    const auto pieces = split(text, ',');
    return {colourAt(where, pieces[0]), pieces.size() > 1 ? std::clamp(numberAt(where, pieces[1]), 0.0, 1.0) : 1};
}

Rig::Rig(Library& source, const Lines& declarations)
    : parts {blankPart("", {}, -1)}
    , library(source)
{
    addAll(declarations, 0, 0);
    // The list is emptied before it is run, so addEffect later starts with none of these. The ties
    // hold references to the lines, which must live until this loop is over.
    for (const auto& tie : std::exchange(looseEnds, {}))
        tie();
}

bool Rig::declaresPart(const Line& line)
{
    return listed("part puppet hose inner", line.word(0));
}

// A nested puppet's name is already qualified, so names grow by one step a level: "thumb" in the
// scope "cat.hand" becomes "cat.hand.thumb".
std::string Rig::qualified(int scope, const std::string& name) const
{
    return scope == 0 ? name : parts[scope].name + "." + name;
}

// Looks in the given scope alone and never falls back to an outer one: lines inside a puppet can't
// reach the clip's parts, but the clip can name "cat.hand".
int Rig::find(const Where& where, int scope, const std::string& name) const
{
    if (name == ".")
        return scope;
    const auto found = partsByName.find(qualified(scope, name));
    if (found == partsByName.end())
        throw SourceError(where, "unknown part " + inQuotes(name));
    return found->second;
}

Pin Rig::pinTo(const Where& where, int scope, const std::string& target) const
{
    if (target == "off")
        return {};
    const std::size_t comma = target.find(',');
    // A leading number means the stage: "120,80" is a point there, while "hand,3,-4" is the part
    // "hand" with the offset (3, -4). A part whose name reads as a number therefore can't be a
    // target.
    if (toNumber(target.substr(0, comma)))
        return {Pin::To::Stage, 0, pointAt(where, target)};
    const Point offset = comma == std::string::npos ? Point {} : pointAt(where, target.substr(comma + 1));
    return {Pin::To::Part, find(where, scope, target.substr(0, comma)), offset};
}

const Drawing* Rig::drawingFor(const Where& where, int part, const std::string& id) const
{
    if (id == "none")
        return nullptr;
    // The folder of the line that asks comes first, then that of the part's declaration, then the
    // library's.
    std::vector<Path> folders {where.file.parent_path(), parts[part].folders[0], library.folder};
    const Drawing* drawing = library.drawings.find(where, folders, id);
    if (!drawing)
        throw SourceError(where, "unknown sprite " + inQuotes(id));
    if (drawing->bounds().empty())
        throw SourceError(where, "the sprite " + inQuotes(id) + " has no pixels");
    return drawing;
}

// Parent and scope differ: the parent is the part that the lines hang under, the scope is the
// puppet whose name goes before theirs. Other lines are passed over, since a puppet's definition
// also holds dials and poses; addPuppetParts checks those.
void Rig::addAll(const Lines& lines, int parent, int scope)
{
    for (const Line& line : lines) {
        if (!declaresPart(line))
            continue;
        // Kept as an index, not a reference, because the calls below may add parts and so move the
        // whole vector.
        const int index = add(line, qualified(scope, line.word(1)), parent, scope);
        if (line.word(0) == "part") {
            line.allowOnly(commonOptions + " sprite text class style card box round", 2);
            dress(index, line, !line.children.empty());
        } else if (line.word(0) == "puppet") {
            line.allowOnly(commonOptions + " is", 2);
            addPuppetParts(index, library.definition(line, "puppet", line.text("is", line.word(1))));
        } else if (line.word(0) == "hose") {
            line.allowOnly("from to width fill ink outline stripes segments open give aimed bend curl alpha z tint in "
                           "hidden nohit",
                2);
            // Waits because either end may be declared after the hose. The line is captured by
            // reference, the index and scope by value.
            looseEnds.emplace_back([this, index, &line, scope] { connectHose(index, line, scope); });
        } else {
            line.allowOnly(commonOptions + " clip", 2);
            parts[index].innerClip = line.text("clip", line.word(1));
        }
        // Comes after the branches above, since the pivot depends on the drawing that dress has
        // chosen.
        readRest(parts[index], line);
        if (const auto* target = line.find("pin"))
            looseEnds.emplace_back([=, this, &line] { parts[index].restLook.pin = pinTo(line.where, scope, *target); });
        for (const Line& child : line.children) {
            if (!declaresPart(child))
                child.refuse("only parts can stand under a part");
        }
        // The scope stays the same even under a puppet: a "hat" written below the clip's puppet
        // "cat" is called "hat", not "cat.hat".
        addAll(line.children, index, scope);
    }
}

int Rig::add(const Line& line, const std::string& name, int parent, int scope)
{
    // Looked up at once, unlike a pin, so the holder must be declared before the part that names
    // it.
    if (const auto* holder = line.find("in"))
        parent = find(line.where, scope, *holder);
    const int index = int(parts.size());
    if (!partsByName.emplace(name, index).second)
        line.refuse("there is a part " + inQuotes(name) + " already");
    parts.push_back(blankPart(name, line.where, parent));
    parts[parent].children.push_back(index);
    return index;
}

// The first match decides: text, then card, then sprite. A part without children must have a
// drawing, and takes its own name for the sprite's if none is given.
void Rig::dress(int part, const Line& line, bool mayBeGroup)
{
    const Drawing*& drawing = parts[part].restLook.drawing;
    if (const auto* text = line.find("text")) {
        drawing = &library.drawings.lettering(line.where, *text, line.text("class", "lettering"), line.text("style"));
    } else if (line.find("card")) {
        const auto slot = int(line.number("card", 0));
        if (slot < 1 || slot > mox::slotCount)
            line.refuse("there is no such play slot");
        drawing = library.drawings.card(slot, rectAt(line.where, line.required("box")), line.number("round", 0));
    } else if (line.find("sprite") || !mayBeGroup) {
        drawing = drawingFor(line.where, part, line.text("sprite", line.word(1)));
    } else {
        // A part with children may be a mere group, so finding no drawing of its name is no error
        // here.
        drawing = library.drawings.find(line.where, parts[part].folders, line.word(1));
    }
    parts[part].restLook.previousDrawing = drawing;
}

void Rig::addPuppetParts(int root, const Line& definition)
{
    // Catches a definition that leads back to itself, which addAll would otherwise follow without
    // end. If "cat" holds a puppet "kitten" that is a "cat", then "cat.kitten" has an ancestor
    // with the same definition whose name begins its own. Two cats hung under each other in the
    // clip have unrelated names and pass.
    for (int above = parts[root].parent; above > 0; above = parts[above].parent) {
        if (parts[above].puppet == &definition && parts[root].name.starts_with(parts[above].name + "."))
            definition.refuse("this puppet holds itself");
    }
    // Set before the parts are added, because the check above reads it from the puppets nested
    // inside.
    parts[root].puppet = &definition;
    addAll(definition.children, root, root);
    // Dials come after all the parts, as their pulls look those parts up by name.
    for (const Line& line : definition.children) {
        if (line.word(0) == "dial") {
            parts[root].dials.push_back(readDial(line, root));
            // Keeps dials and rest in step: dial number i has its value at rest[FirstDial + i].
            parts[root].rest.push_back(0);
        } else if (definition.word(0) == "puppet" && !declaresPart(line) && !listed("pose face motion", line.word(0))) {
            line.refuse("a puppet holds parts, dials, poses, faces and motions");
        }
    }
}

// Each name, property and channel makes a pull of its own: "head,neck" with "rot+ 10" makes two,
// and "at+ 3,4" on one part makes one of 3 for X and one of 4 for Y.
Dial Rig::readDial(const Line& line, int scope) const
{
    Dial dial {line.word(1), {}};
    for (const Line& pull : line.children) {
        pull.allowOnly("at+ x+ y+ rot+ scale+ skew+ alpha+ bend+ curl+", 1);
        for (const std::string& name : split(pull.word(0), ',')) {
            for (const auto& [property, text] : pull.options) {
                // Cuts off the closing "+", which channelsOf doesn't know.
                const auto channels = channelsOf(property.substr(0, property.size() - 1));
                const auto values = channelValues(pull.where, text, channels.size());
                for (std::size_t i = 0; i < channels.size(); ++i)
                    dial.pulls.push_back({find(pull.where, scope, name), channels[i], values[i]});
            }
        }
    }
    return dial;
}

void Rig::connectHose(int part, const Line& line, int scope)
{
    Hose hose;
    hose.from = find(line.where, scope, line.required("from"));
    hose.to = find(line.where, scope, line.required("to"));
    const auto widths = channelValues(line.where, line.required("width"), 2);
    hose.startWidth = widths[0];
    hose.endWidth = widths[1];
    hose.fill = colourAt(line.where, line.required("fill"));
    hose.outline = colourAt(line.where, line.text("outline", "#2d2033"));
    hose.ink = line.number("ink", 5);
    if (const auto* stripes = line.find("stripes"))
        hose.stripes = colourAt(line.where, *stripes);
    hose.segments = std::clamp(int(line.number("segments", 6)), 1, 64);
    hose.give = pointAt(line.where, line.text("give", "0,0"));
    hose.openSegments = int(line.number("open", 0));
    // The mark goes on the part at the tip, not on the hose. If two aimed hoses end at one part,
    // the one connected last counts.
    if (line.hasWord("aimed", 2))
        parts[hose.to].aimedBy = part;
    parts[part].hose = hose;
}

// Adds parts after the constructor is done, so indices already handed out stay valid but
// references into parts may not.
int Rig::addEffect(const Line& key, int scope)
{
    key.allowOnly("at rot scale alpha z tint crop in flip repeat", 3);
    // The number of parts so far keeps the names apart when an effect is used repeatedly: with 12
    // parts, "spark" becomes "spark#12".
    const int root = add(key, key.word(2) + "#" + std::to_string(parts.size()), scope, scope);
    addPuppetParts(root, library.definition(key, "effect", key.word(2)));
    // Taken only now, because adding the effect's parts may have moved the vector.
    Part& part = parts[root];
    readRest(part, key);
    // Must follow readRest, which sets shown, z and takesHits from the line by the rules for
    // ordinary parts.
    part.restLook.shown = false;
    part.restLook.z = key.number("z", 1000);
    part.takesHits = false;
    part.isEffect = true;
    for (const auto& tie : std::exchange(looseEnds, {}))
        tie();
    return root;
}

} // namespace studio
