#pragma once

#include "platform/DrawList.h"
#include "platform/Events.h"
#include "platform/Signal.h"

namespace platform {

class Node;
using NodePtr = std::shared_ptr<Node>;

// A piece of the display tree. By itself it is a container; subclasses add a picture, which lies under the children.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // On top of the other children. A child that has a parent, this one included, leaves it first.
    void addChild(NodePtr child);
    void addChildAt(NodePtr child, std::size_t index);
    void removeFromParent();
    Node* parent() const { return owner; }
    const std::vector<NodePtr>& children() const { return members; }
    // True for the node itself too.
    bool contains(const Node&) const;

    Point position() const { return {x, y}; }
    void moveTo(Point);
    void setScale(double scale) { scaleX = scaleY = scale; }
    Matrix matrix() const;
    Matrix globalMatrix() const;
    Point globalToLocal(Point point) const { return globalMatrix().inverted().map(point); }

    // In the node's own coordinates, children included.
    Rect bounds() const;
    double width() const { return matrix().map(bounds()).width; }
    double height() const { return matrix().map(bounds()).height; }
    // Sets the scale at which the current bounds have this size; a mirrored node stays mirrored.
    void setSize(double width, double height);

    // The topmost node that takes input and has a pixel at the point, which is in the parent's coordinates.
    Node* hitTest(Point);
    Subscription on(Pointer kind, std::function<void(PointerEvent&)> listener);
    const Signal<PointerEvent&>& signal(Pointer kind) const { return signals[std::size_t(kind)]; }

    // Appends the quads of the picture and the children; the matrix takes the place of the node's own.
    void draw(DrawList&, const Matrix& toTarget, double opacity) const;
    // One display frame for every timeline in this subtree.
    virtual void advanceFrame();
    // For a subtree that will not be drawn for a while: gives back the card's copies of its pictures, and whatever
    // pixels can be unpacked again. The next draw makes them anew.
    void letGoOfPictures() const;

    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; // Degrees, clockwise.
    double alpha = 1;
    bool visible = true;
    bool pointerEnabled = true; // Off, the pointer passes through the node and all its children.
    bool handCursor = false;

protected:
    virtual Rect pictureBounds() const { return {}; }
    virtual bool pictureCovers(Point) const { return false; }
    virtual void drawPicture(DrawList&, const Matrix&, float) const { }
    virtual void letGoOfPicture() const { }

private:
    Node* owner = nullptr;
    std::vector<NodePtr> members;
    std::array<Signal<PointerEvent&>, pointerEventKinds> signals;
};

} // namespace platform
