/*
 * Turns finger and wheel events into calls on the handlers of the nodes beneath them. Deliver
 * keeps one Press for each finger id and takes it through Begin, Move and End; the receiver of the
 * press is settled at its start, while a drag is offered only once the finger has gone far enough.
 * Hit tests walk the scene from its root in CollectHits. Handlers run in the midst of these steps
 * and may switch the system off or pass presses on, so state is mostly changed before they are
 * called.
 */
#include "engine/input/EventSystem.h"

#include <map>

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

namespace {

constexpr float kDefaultDragThreshold = 10;
constexpr double kDoubleTapSeconds = 0.3;

// One finger, from its press to its release.
struct Press {
    PointerEvent event;
    Ref<Node> pressed;
    Ref<Node> dragged;
    // As of the last move, so that leaving the pressed node is told once each time and not at
    // every move outside it.
    bool inside = true;
    // The question is put once a press, whatever the answer. End sets it as well, so that a press
    // that a handler ended during a move is offered no drag afterwards.
    bool dragOffered = false;
    std::vector<Vec2> moves;  // where the finger has been since it went down, for PassOn
};

struct State {
    std::map<int, std::shared_ptr<Press>> presses;
    bool enabled = true;
    float dragThreshold = kDefaultDragThreshold;
    Ref<Node> lastPressed;
    double lastPressTime = 0;
    int lastClickCount = 0;
} state;

template <class Handler>
bool Handles(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        return component->Running() && dynamic_cast<Handler*>(component.get());
    });
}

// Calls the node's running handlers of one kind.
template <class Handler, class Function>
void ForHandlers(const Node* node, Function call) {
    // Goes by index and reads the size anew each time, since a handler may add or remove
    // components.
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        Component* component = node->Components()[i].get();
        auto* handler = component->Running() ? dynamic_cast<Handler*>(component) : nullptr;
        if (handler) Guarded([&] { call(*handler); });
    }
}

template <class Handler>
void Send(const Node* node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    ForHandlers<Handler>(node, [&](Handler& handler) { (handler.*hook)(event); });
}

// The nearest node upward on which a handler answers yes.
template <class Handler>
Node* Offer(Node* node, bool (Handler::*question)(const PointerEvent&), const PointerEvent& event) {
    for (; node; node = node->Parent()) {
        bool taken = false;
        // Without a short circuit: each running handler of the node is asked, even after one has
        // said yes.
        ForHandlers<Handler>(node, [&](Handler& handler) { taken |= (handler.*question)(event); });
        if (taken) return node;
    }
    return nullptr;
}

struct Candidate {
    Node* node;
    int order;
};

// Adds a node before its children, so that later hits lie above earlier ones of the same order.
// The point is carried into each node's own space on the way down.
void CollectHits(Node& node, Vec2 pointInParent, int order, std::vector<Candidate>& hits) {
    if (!node.ActiveInHierarchy() || !node.visible || !node.takesInput || node.isSpace) return;
    const Affine toParent = node.ToParent();
    // A node scaled to nothing has no inverse, and neither it nor its children can be hit.
    if (toParent.Determinant() == 0) return;
    const Vec2 point = toParent.Inverse()(pointInParent);
    const Rect rect = node.LocalRect();
    // With a pressScale of 0.9, a point 55 from the centre counts as 49.5 and still hits a node
    // 100 wide.
    const bool inside = rect.Contains(glm::mix(rect.Center(), point, node.pressScale));  // sinking costs no area
    // Children take over the order unless they have their own.
    order = node.sortOrder.value_or(order);
    if (inside &&
        (node.blocks || Handles<IPressHandler>(node) || Handles<IDragHandler>(node) || Handles<IWheelHandler>(node))) {
        hits.push_back({&node, order});
    }
    // Without clipping, children that reach beyond their parent can still be hit there.
    if (node.clips && !inside) return;
    for (const auto& child : node.Children()) CollectHits(*child, point, order, hits);
}

// Goes through PressReceiver, so that a finger over a child without a press handler still counts
// as over the pressed node.
bool IsOverPressed(const Press& press) {
    return press.pressed && EventSystem::PressReceiver(EventSystem::Hit(press.event.position)) == press.pressed;
}

void Aim(Press& press) {
    PointerEvent& event = press.event;
    event.pressPosition = event.position;
    event.target = EventSystem::Hit(event.position);
    press.pressed = EventSystem::PressReceiver(event.target);
}

void SendDown(Press& press) {
    const PointerEvent& event = press.event;
    Send(press.pressed, &IPressHandler::OnPointerDown, event);
    // Goes to the target and all its ancestors, since it is not known yet which of them will want
    // the drag.
    for (Node* node = event.target; node; node = node->Parent()) Send(node, &IDragHandler::OnPotentialDrag, event);
}

void Begin(Press& press) {
    Aim(press);
    PointerEvent& event = press.event;
    // Measured from the press before, not the first of the row: presses on one node at 0, 0.2 and
    // 0.4 seconds count 1, 2 and 3.
    const bool again = press.pressed == state.lastPressed && Time::Now() - state.lastPressTime < kDoubleTapSeconds;
    event.clickCount = state.lastClickCount = again ? state.lastClickCount + 1 : 1;
    state.lastPressed = press.pressed;
    state.lastPressTime = Time::Now();

    EventSystem::Pressed().Raise(event);
    SendDown(press);
}

void Move(Press& press) {
    PointerEvent& event = press.event;
    press.moves.push_back(event.position);
    // Measured from where the finger went down, so slow movement adds up: with a threshold of 10,
    // moves to 6 and then 10 offer the drag at the second.
    if (!press.dragOffered && glm::distance(event.position, event.pressPosition) >= state.dragThreshold) {
        press.dragOffered = true;
        press.dragged = Offer(event.target.Get(), &IDragHandler::WantsDrag, event);
        event.dragging = press.dragged != nullptr;
        // A drag taken by another node, such as one around a button, releases the pressed one.
        // With `pressed` empty, IsOverPressed is false and no click can follow. A node that drags
        // and is pressed itself keeps its press.
        if (press.dragged && press.dragged != press.pressed) {
            Send(std::exchange(press.pressed, nullptr), &IPressHandler::OnPointerUp, event);
        }
        Send(press.dragged, &IDragHandler::OnBeginDrag, event);
    }
    const bool wasInside = std::exchange(press.inside, IsOverPressed(press));
    if (wasInside && !press.inside) Send(press.pressed, &IPressHandler::OnPointerExit, event);
    Send(press.dragged, &IDragHandler::OnDrag, event);
}

void End(Press& press, bool mayClick) {
    // Tested before `pressed` is emptied below, as it compares with it.
    const bool clicks = mayClick && IsOverPressed(press);
    // Both are emptied before any handler is called, so that one that ends the press again sends
    // nothing twice.
    const Ref<Node> pressed = std::exchange(press.pressed, nullptr);
    const Ref<Node> dragged = std::exchange(press.dragged, nullptr);
    press.dragOffered = true;
    Send(pressed, &IPressHandler::OnPointerUp, press.event);
    if (clicks) Send(pressed, &IPressHandler::OnPointerClick, press.event);
    Send(dragged, &IDragHandler::OnEndDrag, press.event);
}

// Ends the press where it is, without a click, and gives it from its start to what now lies there, which takes the
// moves that the finger has made since.
void Redeliver(Press& press) {
    const std::vector<Vec2> moves = std::exchange(press.moves, {});
    // Starts afresh, but not through Begin: Pressed is not raised again, and the count of taps is
    // left alone.
    const PointerEvent start{.id = press.event.id, .position = press.event.pressPosition};
    End(press, false);
    press = Press{.event = start};
    Aim(press);
    SendDown(press);
    PointerEvent& event = press.event;
    // Move records each point anew, so the press can be passed on once more. From a press at 0,
    // moves to 4 and 12 are replayed with deltas of 4 and 8.
    for (const Vec2 point : moves) {
        event.delta = point - event.position;
        event.position = point;
        if (event.delta != Vec2(0)) Move(press);
    }
}

}  // namespace

bool EventSystem::Enabled() {
    return state.enabled;
}

void EventSystem::SetEnabled(bool enabled) {
    state.enabled = enabled;
    if (enabled) return;
    // The table is emptied first, so that handlers called by End find no presses left in it.
    for (const auto& [id, press] : std::exchange(state.presses, {})) End(*press, false);
}

void EventSystem::PassOn(const Node& within, const std::function<bool(Vec2)>& wanted) {
    // A copy, since `wanted` and the handlers may change the table during the walk.
    std::vector<std::shared_ptr<Press>> presses;
    for (const auto& [id, press] : state.presses) presses.push_back(press);
    for (const auto& press : presses) {
        // Once a drag has taken over the press, the dragged node holds it.
        const Node* holder = press->pressed ? press->pressed.Get() : press->dragged.Get();
        // Looks where the finger went down, not where it is now. The press stays put if nothing
        // there receives it, if its holder still does, or if the receiver lies outside `within`.
        Node* receiver = PressReceiver(Hit(press->event.pressPosition));
        const bool moves = receiver && receiver != holder && receiver->IsWithin(&within);
        if (moves && wanted(press->event.pressPosition)) Redeliver(*press);
    }
}

float EventSystem::DragThreshold() {
    return state.dragThreshold;
}

void EventSystem::SetDragThreshold(float distance) {
    state.dragThreshold = distance;
}

std::vector<Node*> EventSystem::HitAll(Vec2 point) {
    std::vector<Candidate> hits;
    CollectHits(Scenes::Root(), point, 0, hits);
    // Sorted upward, then read from the back: A, B and C found in that order with orders 0, 1 and
    // 0 sort to A, C, B and come out as B, C, A, topmost first.
    std::ranges::stable_sort(hits, {}, &Candidate::order);
    std::vector<Node*> nodes;
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) nodes.push_back(hit->node);
    return nodes;
}

Node* EventSystem::Hit(Vec2 point) {
    const std::vector<Node*> nodes = HitAll(point);
    return nodes.empty() ? nullptr : nodes.front();
}

Node* EventSystem::PressReceiver(Node* target) {
    while (target && !Handles<IPressHandler>(*target)) target = target->Parent();
    return target;
}

Event<const PointerEvent&>& EventSystem::Pressed() {
    static Event<const PointerEvent&> event;
    return event;
}

// A handler may switch the system off, so the press is held here and not only by the table.
void EventSystem::Deliver(const Input::FingerEvent& finger) {
    if (!state.enabled) return;
    if (finger.phase == TouchPhase::Began) {
        const auto press = std::make_shared<Press>(Press{{.id = finger.id, .position = finger.position}});
        state.presses[finger.id] = press;
        Begin(*press);
        return;
    }
    const auto found = state.presses.find(finger.id);
    if (found == state.presses.end()) return;
    const std::shared_ptr<Press> press = found->second;
    // Taken before the position is overwritten, as it is the way from the old one.
    press->event.delta = finger.position - press->event.position;
    press->event.position = finger.position;
    if (press->event.delta != Vec2(0)) Move(*press);
    // A release elsewhere has moved the press first. If a handler switched the system off during
    // that move, the table is empty and erase gives 0, as SetEnabled has ended the press already.
    if (finger.phase == TouchPhase::Ended && state.presses.erase(finger.id)) End(*press, true);
}

bool EventSystem::Deliver(const Input::WheelEvent& wheel) {
    // While switched off, the wheel counts as taken, so the caller does not use it otherwise.
    if (!state.enabled) return true;
    const PointerEvent event{.position = wheel.position, .wheel = wheel.notches, .target = Hit(wheel.position)};
    return Offer(event.target.Get(), &IWheelHandler::OnWheel, event) != nullptr;
}

// Drops presses without telling their handlers, and puts the threshold and switch back to their
// defaults. Subscribers of Pressed stay, as that event lives outside `state`.
void EventSystem::Reset() {
    state = {};
}
