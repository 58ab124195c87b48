/*
 * Keeps the display tree and walks it to measure, draw and hit test. Parents hold children by
 * shared pointer and children point back with a bare one, so both sides must change together.
 * Matrices multiply on the way down, and bounds are united on the way up. Children are drawn from
 * first to last and hit tested from last to first, so the one on top is asked first.
 */
#include "platform/Node.h"

namespace platform {

Node::~Node()
{
    // A child that is also held elsewhere outlives its parent and must not keep a dangling
    // pointer.
    for (const NodePtr& child : members)
        child->owner = nullptr;
}

void Node::addChild(NodePtr child)
{
    addChildAt(std::move(child), members.size());
}

void Node::addChildAt(NodePtr child, std::size_t index)
{
    // The index counts after this removal: moving A in A, B, C to 2 gives B, C, A. addChild may
    // pass the size from before it, hence the min below.
    child->removeFromParent();
    child->owner = this;
    members.insert(members.begin() + std::ptrdiff_t(std::min(index, members.size())), std::move(child));
}

void Node::removeFromParent()
{
    if (!owner)
        return;
    // Keeps the node alive when the parent's list holds the last reference to it.
    const NodePtr self = shared_from_this();
    std::erase(owner->members, self);
    owner = nullptr;
}

bool Node::contains(const Node& other) const
{
    return &other == this || (other.owner && contains(*other.owner));
}

void Node::moveTo(Point place)
{
    x = place.x;
    y = place.y;
}

Matrix Node::matrix() const
{
    if (rotation == 0)
        return Matrix::of(scaleX, 0, 0, scaleY, x, y);
    return Matrix::translation({x, y}) * Matrix::rotation(rotation) * Matrix::scaling(scaleX, scaleY);
}

Matrix Node::globalMatrix() const
{
    return owner ? owner->globalMatrix() * matrix() : matrix();
}

Rect Node::bounds() const
{
    Rect all = pictureBounds();
    for (const NodePtr& child : members)
        all = all.united(child->matrix().map(child->bounds()));
    return all;
}

void Node::setSize(double width, double height)
{
    const Rect own = bounds();
    if (own.empty())
        return;
    // The bounds are measured before scaling, so the old size has no influence: 50 over bounds of
    // 100 gives 0.5, or -0.5 if mirrored.
    scaleX = std::copysign(width / own.width, scaleX);
    scaleY = std::copysign(height / own.height, scaleY);
}

Node* Node::hitTest(Point point)
{
    const Matrix own = matrix();
    if (!visible || !pointerEnabled || !own.invertible())
        return nullptr;
    const Point local = own.inverted().map(point);
    for (std::size_t i = members.size(); i-- > 0;) {
        if (Node* hit = members[i]->hitTest(local))
            return hit;
    }
    return pictureCovers(local) ? this : nullptr;
}

Subscription Node::on(Pointer kind, std::function<void(PointerEvent&)> listener)
{
    return signals[std::size_t(kind)].listen(std::move(listener));
}

void Node::draw(DrawList& quads, const Matrix& toTarget, double opacity) const
{
    drawPicture(quads, toTarget, float(opacity));
    for (const NodePtr& child : members) {
        if (child->visible && child->alpha > 0)
            child->draw(quads, toTarget * child->matrix(), opacity * child->alpha);
    }
}

void Node::letGoOfPictures() const
{
    letGoOfPicture();
    for (const NodePtr& child : members)
        child->letGoOfPictures();
}

void Node::advanceFrame()
{
    for (const NodePtr& child : members)
        child->advanceFrame();
}

} // namespace platform
