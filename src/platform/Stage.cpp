/*
 * Turns the host's pointer and key input into events for the node tree. A pointer call records the
 * position, finds the node under it, and has deliver gather the listeners from that node up to the
 * root and call them until one stops the event. For each pointer that is down, contacts holds
 * where it was pressed and what it was last over, weakly, so nodes may die in between. A press
 * also moves the keyboard focus, which decides where typed text goes.
 */
#include "platform/Stage.h"

#include <utility>

namespace platform {

namespace {

// The listeners are a copy: they are fixed when the event starts.
template<typename E> void callInTurn(const typename Signal<E&>::Listeners listeners, E& event)
{
    // The entries are weak, so a listener dropped by an earlier one is skipped. The lock keeps a
    // running listener alive even if it drops its own subscription.
    for (const auto& entry : listeners) {
        if (const auto listener = entry.lock(); listener && !event.stopped)
            (*listener)(event);
    }
}

} // namespace

NodePtr Stage::targetAt(Point point)
{
    if (Node* hit = hitTest(point))
        return hit->shared_from_this();
    // Over a bitmap or over nothing the application's root still hears the event.
    return children().empty() ? shared_from_this() : children().front();
}

void Stage::deliver(Pointer kind, const NodePtr& target, PointerId id)
{
    // The target may have died or left the stage through an earlier listener of the same input.
    if (!target || !contains(*target))
        return;
    Signal<PointerEvent&>::Listeners path;
    for (const Node* node = target.get(); node; node = node->parent()) {
        const auto& listeners = node->signal(kind).listeners();
        path.insert(path.end(), listeners.begin(), listeners.end());
    }
    PointerEvent event {{}, pointerPosition, id};
    callInTurn(std::move(path), event);
}

void Stage::pointerMove(PointerId id, Point position)
{
    latestPointer = id;
    pointerPosition = position;
    const auto contact = contacts.find(id);
    // Only a finger that is down can leave a node. The mouse just updates the position.
    if (id == mousePointer || contact == contacts.end())
        return;
    const NodePtr under = targetAt(position);
    if (const NodePtr left = std::exchange(contact->second.under, under).lock(); left != under)
        deliver(Pointer::TouchOut, left, id);
}

void Stage::pointerDown(PointerId id, Point position)
{
    pointerMove(id, position);
    const NodePtr target = targetAt(position);
    // Contact and focus are set before a listener runs, so a Press listener may move the focus
    // elsewhere and that choice stands.
    contacts[id] = {target, target};
    const auto field = std::dynamic_pointer_cast<TextField>(target);
    setKeyboardFocus(field && field->editable ? field : nullptr);
    if (id != mousePointer)
        deliver(Pointer::TouchBegin, target, id);
    deliver(Pointer::Press, target, id);
}

void Stage::pointerUp(PointerId id, Point position)
{
    pointerMove(id, position);
    // Forgotten before the events go out. A release without a recorded press only moves the
    // pointer.
    const auto contact = contacts.extract(id);
    if (!contact)
        return;
    const NodePtr target = targetAt(position);
    if (id != mousePointer)
        deliver(Pointer::TouchOut, target, id);
    deliver(Pointer::Release, target, id);
    // Pressing on one node and letting go over another gives a Release there but no Click.
    if (contact.mapped().pressed.lock() == target)
        deliver(Pointer::Click, target, id);
}

bool Stage::pointsAtHandCursor()
{
    return targetAt(pointerPosition)->handCursor;
}

void Stage::setKeyboardFocus(const std::shared_ptr<TextField>& field)
{
    // The new focus is in place before either field announces its change, and the old field loses
    // its focus first.
    const auto before = std::exchange(keyboardFocus, field).lock();
    if (before == field)
        return;
    if (before)
        before->setFocused(false);
    if (field)
        field->setFocused(true);
}

bool Stage::pressKey(int code)
{
    KeyEvent event {{}, code};
    callInTurn(keyDown.listeners(), event);
    // The focus is looked up after the listeners have run, so one that moves it decides which
    // field loses the character.
    if (const auto field = keyboardFocus.lock(); field && code == keys::backspace)
        field->eraseLastCharacter();
    return !event.defaultPrevented;
}

void Stage::releaseKey(int code)
{
    KeyEvent event {{}, code};
    callInTurn(keyUp.listeners(), event);
}

void Stage::enterText(std::string_view text)
{
    if (const auto field = keyboardFocus.lock())
        field->setText(field->text() + std::string(text));
}

} // namespace platform
