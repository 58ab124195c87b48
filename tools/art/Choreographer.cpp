/*
 * Turns the lines of an animation, pose, motion or effect into keys, which move channels over a
 * span, and switches, which change a look at one moment. Timed lines go through readTimed, lines
 * without a time straight to readProperties, and both end in readProperty, which picks a handler
 * by the property's name. Motions and effects lead back into readTimed with a Setting that says
 * whose parts are meant, where the inner time lies in the outer one, how strong it is and how deep
 * the nesting goes. Poses are read by a second Choreographer on the same rig, and strike turns its
 * result into keys here.
 */
#include "art/Choreographer.h"

namespace studio {

namespace {

// Reads a time in frames, counted from the end or as a share of it. With an end of 40, "end-5" is
// 35, "25%" is 10 and "12" is 12.
double timeAt(const Where& where, std::string_view text, double end)
{
    if (text.starts_with("end"))
        return text.size() == 3 ? end : end + numberAt(where, text.substr(3));
    if (text.ends_with('%'))
        return end * numberAt(where, text.substr(0, text.size() - 1)) / 100;
    return numberAt(where, text);
}

// After a key at 10..20, "=" is 10..20 again and "+5" is 20..25. With an end of 40, "10..end-5" is
// 10..35, and a single time such as "12" gives a span of no length.
Span spanOf(const Line& line, double end, Span previous)
{
    const std::string& text = line.word(0);
    if (text == "=")
        return previous;
    if (text.starts_with('+'))
        return {previous.end, previous.end + numberAt(line.where, text)};
    const std::size_t dots = text.find("..");
    const double start = timeAt(line.where, text.substr(0, dots), end);
    return {start, dots == std::string::npos ? start : timeAt(line.where, text.substr(dots + 2), end)};
}

Key keyWithManner(const Line& line, int part, Span span)
{
    Key key {span, part, 0, Key::Mode::To, {}};
    // Beside an arc the movement is linear unless the line says otherwise.
    key.easing = easingAt(line.where, line.text("ease", line.find("arc") ? "linear" : "smooth"));
    key.repeat = line.number("repeat", 1);
    key.phase = line.number("phase", 0);
    const std::string fade = line.text("fade", "none");
    if (!listed("none out both", fade))
        line.refuse("fade is out or both");
    key.fade = fade == "out" ? Key::Fade::Out : fade == "both" ? Key::Fade::Both : Key::Fade::None;
    return key;
}

// A dial of the part wins over a built-in property of the same name. Its channel is its position
// after FirstDial, so the third dial is FirstDial + 2. An unknown name gives an empty list, which
// addKeys refuses.
std::vector<int> channelsOfPart(const Part& part, const std::string& property)
{
    const auto dial = std::ranges::find(part.dials, property, &Dial::name);
    return dial == part.dials.end() ? channelsOf(property) : std::vector {FirstDial + int(dial - part.dials.begin())};
}

// Makes the switch that puts one property back to its look at rest. The look is copied, because
// the switch is applied after this call has returned. Other properties are left alone; a pin goes
// back through its PinBlend key in strike.
std::function<void(Look&)> restoring(const std::string& property, const Look& rest)
{
    return [property, rest](Look& look) {
        if (property == "sprite")
            look.drawing = rest.drawing;
        else if (property == "show")
            look.shown = rest.shown;
        else if (property == "flip")
            look.flipped = rest.flipped;
        else if (property == "z")
            look.z = rest.z;
        else if (property == "tint")
            look.tint = rest.tint;
    };
}

// "12 cut": from this frame on the scene is seen anew, so that it need not join the frame before.
bool isCut(const Line& line)
{
    return line.words.size() == 2 && line.word(1) == "cut" && line.options.empty();
}

} // namespace

Choreography Choreographer::read(Rig& rig, const Lines& keyLines, double end)
{
    Choreographer choreographer(rig);
    // Placing 0..end on 0..end leaves the times as they are written.
    choreographer.readTimed(keyLines, {0, end, {0, end}});
    return std::move(choreographer.result);
}

Choreography Choreographer::readStill(Rig& rig, const Lines& lines)
{
    Choreographer choreographer(rig);
    // Without a time the first word already names the parts, and everything falls on frame 0.
    for (const Line& line : lines)
        choreographer.readProperties(line, 0, {}, {});
    return std::move(choreographer.result);
}

void Choreographer::readTimed(const Lines& lines, const Setting& setting)
{
    // Maps a time of this animation to the outer one: frame 5 of a motion of length 10 that is
    // placed at 20..40 becomes 30. A length of 0 would divide by zero, so the time then stays as
    // it is.
    const auto embedded = [&](double time) { return setting.end > 0 ? setting.place.at(time / setting.end) : time; };
    Span written;
    for (const Line& line : lines) {
        // Skipped before the span is read, so that "=" and "+" in the next line still refer to the
        // last real key.
        if (Rig::declaresPart(line) && rig.parts[setting.scope].isEffect)
            continue;
        // Kept in the animation's own time, because the next line's "=" and "+" are meant in it;
        // the mapping to outer time comes after.
        written = spanOf(line, setting.end, written);
        // A key may start up to one frame after the end. Where it stops is not limited.
        if (written.start < 0 || written.length() < 0 || written.start > setting.end + 1)
            line.refuse("this key lies outside its animation, which runs 0.." + formatNumber(setting.end));
        if (!line.children.empty())
            line.children[0].refuse("nothing can be indented under a key");
        const Span span {embedded(written.start), embedded(written.end)};
        if (isCut(line))
            cutAt(line, span, setting);
        else
            line.word(1) == "fx" ? spawn(line, span, setting) : readProperties(line, 1, span, setting);
    }
}

void Choreographer::cutAt(const Line& line, Span span, const Setting& setting)
{
    if (setting.depth > 0)
        line.refuse("only an animation can cut to a new view, not a motion or an effect");
    // Compared after mapping, which changes nothing here, since cuts are taken only at depth 0.
    if (span.length() != 0 || span.start != std::round(span.start))
        line.refuse("a cut falls on one frame");
    result.cuts.push_back(span.start);
}

void Choreographer::readProperties(const Line& line, std::size_t targetWord, Span span, const Setting& setting)
{
    // One line can address several parts, as in "arm,leg"; each gets all the words and options.
    for (const std::string& name : split(line.word(targetWord), ',')) {
        const int part = rig.find(line.where, setting.scope, name);
        for (std::size_t i = targetWord + 1; i < line.words.size(); ++i) {
            if (!listed("show hide", line.words[i]))
                line.refuse("unknown " + inQuotes(line.words[i]) + "; parts are listed with commas and no blanks");
            // Showing and hiding happen at the start, however long the line's span is.
            addSwitches(line, {"show", line.words[i] == "show" ? "yes" : "no"}, part, {span.start, span.start});
        }
        for (const Line::Option& option : line.options)
            readProperty(line, option, part, span, setting);
    }
}

void Choreographer::readProperty(
    const Line& line, const Line::Option& option, int part, Span span, const Setting& setting)
{
    const auto& [property, text] = option;
    if (listed("sprite show flip z tint", property)) {
        addSwitches(line, option, part, span);
    } else if (listed("pose face", property)) {
        strike(line, option, part, span);
    } else if (property == "play") {
        // Motions listed with commas run together over the same span, not one after the other.
        for (const std::string& motion : split(text, ','))
            play(line, member(line, part, "motion", motion), part, span, setting);
    } else if (property == "pin") {
        addPin(line, text, part, span, setting.scope);
    } else if (property == "arc") {
        // An arc is a hop in the Y channel beside whatever else the line moves. Its height is
        // scaled by the strength of the motion that holds it.
        Key hop {span, part, Y, Key::Mode::Hop, {numberAt(line.where, text) * setting.amount}};
        // The two multiply: repeat=2 with hops=3 gives six hops.
        hop.repeat = line.number("repeat", 1) * line.number("hops", 1);
        hop.phase = line.number("phase", 0);
        // These modify other options and are read where those are handled. Any name left over must
        // be a channel, or addKeys refuses it.
        result.keys.push_back(hop);
    } else if (!listed("ease repeat phase fade amount hops", property)) {
        addKeys(line, option, part, span, setting);
    }
}

void Choreographer::addKeys(const Line& line, const Line::Option& option, int part, Span span, const Setting& setting)
{
    auto [property, text] = option;
    Key key = keyWithManner(line, part, span);
    // A trailing "+" adds to the value and "~" makes a wave; without either the key goes to the
    // value itself.
    if (property.ends_with('+') || property.ends_with('~')) {
        key.mode = property.back() == '+' ? Key::Mode::Add : Key::Mode::Wave;
        property.pop_back();
    }
    const auto channels = channelsOfPart(rig.parts[part], property);
    if (channels.empty())
        line.refuse("unknown property " + inQuotes(property) + " of " + rig.parts[part].name);

    // "0:10>20" starts from 0 and passes 10 on the way to 20. Without a colon there is no starting
    // value, and the whole text is the stops.
    const auto halves = split(text, ':');
    // Only added values and waves are weakened or strengthened; a value to go to is a place and
    // must not be scaled.
    const double amount = key.mode == Key::Mode::To ? 1 : setting.amount;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        // A stop holds a value for all channels of the property; this key takes the one of its own
        // channel.
        const auto valueOf
            = [&](const std::string& stop) { return channelValues(line.where, stop, channels.size())[i] * amount; };
        key.channel = channels[i];
        key.from = halves.size() > 1 ? std::optional(valueOf(halves[0])) : std::nullopt;
        key.stops.clear();
        std::ranges::transform(split(halves.back(), '>'), std::back_inserter(key.stops), valueOf);
        result.keys.push_back(key);
    }
}

void Choreographer::addSwitches(const Line& line, const Line::Option& option, int part, Span span)
{
    const auto& [property, text] = option;
    const auto values = split(text, '>');
    // A single value is switched once, whatever the repeat. Two values with repeat=3 make six
    // switches; over 12 frames they fall two frames apart, the last one two frames before the end.
    const std::size_t count
        = values.size() == 1 ? 1 : values.size() * std::size_t(std::max(1.0, line.number("repeat", 1)));
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& value = values[i % values.size()];
        std::function<void(Look&)> apply;
        if (property == "sprite" && value == "previous") {
            // A swap rather than a copy, so that a second "previous" brings the newer drawing
            // back.
            apply = [](Look& look) { std::swap(look.drawing, look.previousDrawing); };
        } else if (property == "sprite") {
            // Within one run of swaps, "previous" stays what was there before the run.
            apply = [drawing = rig.drawingFor(line.where, part, value), first = i == 0](Look& look) {
                look.previousDrawing = first ? look.drawing : look.previousDrawing;
                look.drawing = drawing;
            };
        } else if (property == "z") {
            // Parsed while reading, so that a bad value is refused at its line and not when a
            // frame is drawn.
            apply = [z = numberAt(line.where, value)](Look& look) { look.z = z; };
        } else if (property == "tint") {
            apply = [tint = Tint::parse(line.where, value)](Look& look) { look.tint = tint; };
        } else if (listed("yes no", value)) {
            apply = [flag = property == "show" ? &Look::shown : &Look::flipped, on = value == "yes"](
                        Look& look) { look.*flag = on; };
        } else {
            line.refuse(property + " is yes or no");
        }
        result.switches.push_back({span.at(double(i) / double(count)), part, property, std::move(apply)});
    }
}

void Choreographer::addPin(const Line& line, const std::string& target, int part, Span span, int scope)
{
    const Pin pin = rig.pinTo(line.where, scope, target);
    // The old pin is kept beside the new one while the key below takes PinBlend to 1 over the
    // span.
    result.switches.push_back({span.start, part, "pin", [pin](Look& look) {
                                   look.previousPin = look.pin;
                                   look.pin = pin;
                               }});
    result.keys.push_back({span, part, PinBlend, Key::Mode::To, {1}, 0, keyWithManner(line, part, span).easing});
}

// Looks up a pose, face or motion of the puppet. Errors are reported at the line that uses the
// name, not at the puppet's definition.
const Line& Choreographer::member(const Line& user, int puppet, std::string_view kind, const std::string& name) const
{
    const Line* definition = rig.parts[puppet].puppet;
    if (!definition)
        user.refuse(inQuotes(rig.parts[puppet].name) + " is no puppet");
    const Line* found = findNamed(definition->children, kind, name);
    if (!found)
        user.refuse("unknown " + std::string(kind) + " " + inQuotes(name)
            + "; there are:" + namesOf(definition->children, kind));
    return *found;
}

// Collects what a pose sets. The pose it is like comes first and its own lines after, so that in
// strike the later ones win.
Choreography Choreographer::contentsOf(const Line& pose, int puppet, int depth)
{
    pose.allowOnly("like", 2);
    // Poses that are like each other in a circle would recurse without end; this depth stops them.
    if (depth > 20)
        pose.refuse("this is like itself");
    Choreographer reader(rig);
    if (const auto* base = pose.find("like"))
        reader.result = contentsOf(member(pose, puppet, pose.word(0), *base), puppet, depth + 1);
    for (const Line& line : pose.children)
        reader.readProperties(line, 0, {}, {puppet, 0, {}});
    return std::move(reader.result);
}

void Choreographer::strike(const Line& line, const Line::Option& poseOrFace, int puppet, Span span)
{
    const auto& [kind, name] = poseOrFace;
    const Line& wanted = member(line, puppet, kind, name);

    // Whatever any pose of the puppet sets and this one does not goes back to rest, so poses can follow in any order.
    std::map<std::pair<int, int>, double> goals;
    std::map<std::pair<int, std::string>, std::function<void(Look&)>> looks;
    // If one pose sets an arm to 30 and another only a leg to 10, striking the second takes the
    // leg to 10 and the arm back to rest. Poses and faces are kept apart, so a face leaves alone
    // what only poses set.
    for (const Line& other : rig.parts[puppet].puppet->children) {
        const Choreography contents = other.word(0) == kind ? contentsOf(other, puppet) : Choreography {};
        for (const Key& key : contents.keys)
            goals[{key.part, key.channel}] = rig.parts[key.part].rest[key.channel];
        for (const Switch& each : contents.switches)
            looks[{each.part, each.property}] = restoring(each.property, rig.parts[each.part].restLook);
    }
    const Choreography contents = contentsOf(wanted, puppet);
    for (const Key& key : contents.keys) {
        double& goal = goals[{key.part, key.channel}];
        // An added value counts from the goal so far, which is the rest value or what the base
        // pose has set: 10 added to a rest of 5 gives 15. Of several stops only the last matters,
        // as a pose has no time of its own.
        goal = key.stops.back() + (key.mode == Key::Mode::Add ? goal : 0);
    }
    for (const Switch& each : contents.switches)
        looks[{each.part, each.property}] = each.apply;

    const Easing easing = easingAt(line.where, line.text("ease", "smooth"));
    for (const auto& [what, goal] : goals)
        result.keys.push_back({span, what.first, what.second, Key::Mode::To, {goal}, {}, easing});
    // A face is there at once; a body swaps its drawings on the way, where the movement hides it.
    for (const auto& [what, apply] : looks)
        result.switches.push_back({span.at(kind == "face" ? 0 : 0.4), what.first, what.second, apply});
}

void Choreographer::play(const Line& line, const Line& motion, int puppet, Span span, const Setting& setting)
{
    motion.allowOnly("length cycle pose", 2);
    if (setting.depth > 20)
        line.refuse("this motion plays itself");
    const double length = numberAt(motion.where, motion.required("length"));
    // A cycle is repeated as often as fits best: length 10 in a span of 24 gives two rounds of 12
    // frames. Other motions are stretched over the whole span once. A repeat on the line overrides
    // both.
    const double fitting = motion.hasWord("cycle", 2) ? std::round(span.length() / length) : 1;
    const int count = std::max(1, int(line.number("repeat", fitting)));
    // A key at a single time runs the motion at its natural length, so length 10 with repeat=2
    // takes 20 frames.
    if (span.length() == 0)
        span.end += length * count;
    // The starting pose is reached within three frames, or sooner in a shorter span. It is struck
    // once, before the first round, and takes its easing from the motion's line.
    if (const auto* pose = motion.find("pose"))
        strike(motion, {"pose", *pose}, puppet, {span.start, span.start + std::min(3.0, span.length())});
    for (int i = 0; i < count; ++i) {
        const Span round {span.at(double(i) / count), span.at(double(i + 1) / count)};
        // Strength multiplies through nested motions, so 0.5 within 0.5 leaves 0.25. The depth
        // grows by one, which lets the check above stop a motion that plays itself.
        readTimed(
            motion.children, {puppet, length, round, setting.amount * line.number("amount", 1), setting.depth + 1});
    }
}

void Choreographer::spawn(const Line& line, Span span, const Setting& setting)
{
    // Adds the effect to the rig as a part of its own, so this must come before its definition is
    // read from the parts.
    const int root = rig.addEffect(line, setting.scope);
    const Line& effect = *rig.parts[root].puppet;
    // An effect at a single time lasts for its own length times the repeat: length 8 with repeat=2
    // takes 16 frames.
    if (span.length() == 0)
        span.end += effect.number("length", 0) * line.number("repeat", 1);
    // The strength starts again at 1, so a weakened motion does not weaken its effects. The depth
    // is carried on, so that nesting through effects is still caught.
    play(line, effect, root, span, {setting.scope, 0, {}, 1, setting.depth});
    // These two switches limit the effect's part to its span; it stays in the rig afterwards,
    // hidden.
    result.switches.push_back({span.start, root, "show", [](Look& look) { look.shown = true; }});
    result.switches.push_back({span.end, root, "show", [](Look& look) { look.shown = false; }});
}

} // namespace studio
