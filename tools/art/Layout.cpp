/*
 * Flattens a posed rig into a picture, a list of placed drawings from back to front. Dials are
 * applied to the posture first, then draw() walks the tree from part 0 and hands down alpha, tint,
 * crop and the like. Matrices are solved on demand instead, because a pin or hose may need a part
 * elsewhere in the tree before the walk gets there.
 */
#include "art/Layout.h"

namespace studio {

namespace {

double degreesOf(Point direction)
{
    return std::atan2(direction.y, direction.x) / platform::radiansPerDegree;
}

// A parent with a scale of 0 has no inverse; the point then comes back unmapped.
Point mapBack(const Matrix& matrix, Point point)
{
    return matrix.invertible() ? matrix.inverted().map(point) : point;
}

// A cubic Bézier curve. At its middle the two inner points weigh 3/8 each, so a bend of 10 puts
// the middle exactly 10 off the chord, while the curl cancels out there and pushes the two halves
// to opposite sides.
struct Curve {
    Curve(Point start, Point end, double bend, double curl)
    {
        const Point chord = end - start;
        const Point side = Point {chord.y, -chord.x} * (1 / std::max(chord.length(), 1e-3));
        // Scaled so that bend and curl are about how far the curve strays from the straight line.
        points = {start, start + chord * (1 / 3.0) + side * (bend * 4 / 3 + curl * 3),
            start + chord * (2 / 3.0) + side * (bend * 4 / 3 - curl * 3), end};
    }

    Point at(double u) const
    {
        const double v = 1 - u;
        return points[0] * (v * v * v) + points[1] * (3 * v * v * u) + points[2] * (3 * v * u * u)
            + points[3] * (u * u * u);
    }

    std::array<Point, 4> points;
};

class Layout {
public:
    Layout(const Rig& rig, Posture moment, Drawings& source)
        : parts(rig.parts)
        , posture(std::move(moment))
        , drawings(source)
        , worlds(parts.size())
        , solving(parts.size())
    {
        // Has to finish before the first matrix is solved, as solved matrices are kept. A dial at
        // 3 with a pull of 2 per unit adds 6 to the channel.
        for (std::size_t root = 0; root < parts.size(); ++root) {
            for (std::size_t dial = 0; dial < parts[root].dials.size(); ++dial) {
                for (const auto& pull : parts[root].dials[dial].pulls)
                    posture.values[pull.part][pull.channel] += pull.perUnit * posture.values[root][FirstDial + dial];
            }
        }
    }

    // Inherited is what the part's ancestors hand down.
    void draw(int index, Placed inherited, bool ghost)
    {
        const Part& part = parts[index];
        const Look& look = posture.looks[index];
        // Alphas multiply down the tree, so 0.5 under 0.5 gives 0.25. A part that is hidden or
        // almost clear takes its whole subtree with it, though others can still be pinned to it.
        inherited.alpha *= float(std::clamp(posture.values[index][Alpha], 0.0, 1.0));
        if (!look.shown || inherited.alpha < 0.004)
            return;
        inherited.matrix = world(index);
        inherited.takesHits &= part.takesHits;
        inherited.detail *= part.detail;
        // The nearest tint replaces an inherited one; they are not mixed.
        inherited.tint = look.tint.amount > 0 ? look.tint : inherited.tint;
        // The crop is given in the parent's coordinates, so it stays put when the part itself
        // moves. It replaces any inherited crop.
        if (part.crop)
            inherited.crop = world(part.parent) * Matrix::unitSquareTo(*part.crop);
        ghost |= part.ghost;

        // Children below z 0 lie under their parent's own drawing.
        std::vector<int> order = part.children;
        // A stable sort leaves children of equal z in their listed order.
        std::ranges::stable_sort(order, {}, [&](int child) { return posture.looks[child].z; });
        auto child = order.begin();
        for (; child != order.end() && posture.looks[*child].z < 0; ++child)
            draw(*child, inherited, ghost);
        drawOwn(index, inherited, ghost);
        for (; child != order.end(); ++child)
            draw(*child, inherited, ghost);
    }

    Picture picture;

private:
    void drawOwn(int index, Placed placed, bool ghost)
    {
        // A ghost stays in the picture with alpha 0 instead of being left out.
        placed.alpha = ghost ? 0 : placed.alpha;
        placed.drawing = posture.looks[index].drawing;
        placed.innerClip = parts[index].innerClip;
        if (const auto& hose = parts[index].hose)
            drawHose(index, *hose, placed);
        else if (placed.drawing || !placed.innerClip.empty())
            picture.push_back(std::move(placed));
    }

    // Each matrix is solved once. Meeting a part that is marked as being solved but has no result
    // yet means that it depends on itself, which would otherwise recurse without end.
    Matrix world(int index)
    {
        if (index < 0)
            return {};
        if (const auto& known = worlds[index])
            return *known;
        const Part& part = parts[index];
        if (solving[index])
            throw SourceError(part.where, inQuotes(part.name) + " is pinned to something that follows it");
        solving[index] = true;
        const auto& value = posture.values[index];
        const Matrix skew = Matrix::of(1, 0, -std::tan(value[Skew] * platform::radiansPerDegree), 1, 0, 0);
        const Matrix scale
            = Matrix::scaling(posture.looks[index].flipped ? -value[ScaleX] : value[ScaleX], value[ScaleY]);
        // Read from the right: the pivot goes to the origin, the part is scaled, skewed and turned
        // about it, and the pivot then lands on position().
        const Matrix own = Matrix::translation(position(index)) * Matrix::rotation(value[Rotation] + aim(index)) * skew
            * scale * Matrix::translation(part.pivot * -1);
        return worlds[index].emplace(world(part.parent) * own);
    }

    // Of the part's pivot, in its parent's coordinates.
    Point position(int index)
    {
        const auto& value = posture.values[index];
        const auto held = [&](const Pin& pin) {
            if (pin.to == Pin::To::Nothing)
                return Point {value[X], value[Y]};
            const Point target
                = pin.to == Pin::To::Stage ? pin.offset : world(pin.part).map(parts[pin.part].pivot + pin.offset);
            // Taking the target back through the parent holds the part to its pin however the
            // parent moves.
            return mapBack(world(parts[index].parent), target);
        };
        const Point now = held(posture.looks[index].pin);
        // A blend of 0.25 is still three quarters of the way to the previous pin. At 1 the
        // previous pin is not solved at all, so it cannot cause a cycle.
        return value[PinBlend] == 1 ? now
                                    : now + (held(posture.looks[index].previousPin) - now) * (1 - value[PinBlend]);
    }

    // In the coordinates of the hose's parent.
    Curve curveOf(int index, const Hose& hose)
    {
        // Uses the end part's position and not its world matrix: that matrix may include aim(),
        // which asks for this very curve.
        const auto anchor
            = [&](int end) { return mapBack(world(parts[index].parent), world(parts[end].parent).map(position(end))); };
        const Point chord = anchor(hose.to) - anchor(hose.from);
        // Half of the length beyond give.x moves the start towards the end, by give.y at most.
        // With a give of 100 and 15, a chord of 120 slides by 10 and one of 150 by 15.
        const double slide = std::clamp((chord.length() - hose.give.x) / 2, 0.0, hose.give.y);
        return {anchor(hose.from) + chord * (slide / std::max(chord.length(), 1.0)), anchor(hose.to),
            posture.values[index][Bend], posture.values[index][Curl]};
    }

    // A tip is drawn hanging down from its pivot.
    double aim(int index)
    {
        const int holder = parts[index].aimedBy;
        if (holder < 0)
            return 0;
        const Curve curve = curveOf(holder, parts[holder].hose.value_or(Hose {}));
        const auto inParent
            = [&](Point p) { return mapBack(world(parts[index].parent), world(parts[holder].parent).map(p)); };
        // Subtracting 90 makes straight down no turn. The remainder picks the shorter way round,
        // which matters when Aim is partial: a direction of -170 gives 100, not -260, and half of
        // that is 50.
        return std::remainder(degreesOf(inParent(curve.at(1)) - inParent(curve.at(0.85))) - 90, 360)
            * posture.values[index][Aim];
    }

    // A chain of capsules, all the ink first and the fill over it, so that only the outline of the whole shows.
    void drawHose(int index, const Hose& hose, Placed placed)
    {
        const Curve curve = curveOf(index, hose);
        const Matrix space = world(parts[index].parent);
        const auto stamp = [&](double from, double to, platform::Colour colour, double extraWidth, bool stripe) {
            const auto width = [&](double u) {
                // Whole widths let neighbouring pieces and later frames share capsules.
                return std::round(std::lerp(hose.startWidth, hose.endWidth, u / hose.segments)) + extraWidth;
            };
            const Point start = curve.at(from / hose.segments);
            const Point along = curve.at(to / hose.segments) - start;
            // A few lengths, stretched a little, serve for all.
            const double length
                = std::max(6.0, std::pow(1.3, std::ceil(std::log(along.length() + 1e-3) / std::log(1.3) - 0.3)));
            // A piece 10 long gets a capsule of 1.3 to the 9th, about 10.6, squeezed to 0.94.
            // Round ends are never squeezed below 0.9, to keep their shape; flat stripes fit
            // exactly.
            placed.drawing = &drawings.capsule({colour, length, width(from), width(to), stripe});
            placed.matrix = space * Matrix::translation(start) * Matrix::rotation(degreesOf(along))
                * Matrix::scaling(stripe ? along.length() / length : std::max(0.9, along.length() / length), 1);
            picture.push_back(placed);
        };
        // The first openSegments pieces get no ink, which leaves the hose without an outline
        // there. Ink counts twice because widths are diameters.
        for (int i = hose.openSegments; hose.ink > 0 && i < hose.segments; ++i)
            stamp(i, i + 1, hose.outline, 2 * hose.ink, false);
        for (int i = 0; i < hose.segments; ++i)
            stamp(i, i + 1, hose.fill, 0, false);
        // Every other piece, from the second on, gets a stripe over its middle 70 percent.
        for (int i = 1; hose.stripes && i < hose.segments; i += 2)
            stamp(i + 0.15, i + 0.85, *hose.stripes, 0, true);
    }

    const std::vector<Part>& parts;
    Posture posture;
    Drawings& drawings;
    std::vector<std::optional<Matrix>> worlds;
    std::vector<bool> solving;
};

} // namespace

Picture layOut(const Rig& rig, Posture posture, Drawings& drawings)
{
    Layout layout(rig, std::move(posture), drawings);
    // Part 0 is the root, so the rig must have at least one part.
    layout.draw(0, {}, false);
    return std::move(layout.picture);
}

} // namespace studio
