/*
 * Lines up the children of the scroll content one after another, each placed by the lengths of
 * those before it. Edits to the list, its margin or its gravity end in arrange(), which sizes the
 * content first and then takes the positions from that size. update() arranges again before the
 * scroll step, so items that resized or left by themselves are accounted for before the offset
 * moves.
 */
#include "engine/widgets/ListView.h"

#include <algorithm>

namespace engine {

void ListView::insertItem(Node* item, int index) {
    if (!item)
        return;
    // The items' order is their z order.
    item->detach();
    // Taken after the detach, so an item that moves within this list is not in it twice, and the
    // index counts the others only.
    Children ordered = items();
    ordered.insert(ordered.begin() + std::clamp(index, 0, itemCount()), item);
    for (int z = 0; Node * each : ordered)
        each->setZ(z++);
    content()->add(item);
    arrange();
}

void ListView::removeItem(int index) {
    if (Node* doomed = item(index))
        doomed->removeFromParent();
    arrange();
}

void ListView::removeAllItems() {
    content()->removeAllChildren();
    arrange();
}

int ListView::indexOf(const Node* item) const {
    const auto found = std::ranges::find(items(), item, &RefPtr<Node>::get);
    return found == items().end() ? kNone : static_cast<int>(found - items().begin());
}

void ListView::setItemMargin(float margin) {
    m_margin = margin;
    arrange();
}

void ListView::setGravity(float gravity) {
    m_gravity = gravity;
    arrange();
}

void ListView::scrollToItem(int index, float seconds) {
    float before = 0;
    for (int i = 0; i < std::min(index, itemCount()); ++i)
        before += lengthOf(item(i)->size()) + m_margin;
    scrollTo(before, seconds);
}

void ListView::arrange() {
    const bool vertical = direction() == Direction::Vertical;
    // Starting one margin short cancels the margin after the last item: three items of 50 with
    // margin 10 give -10 + 180 = 170.
    float total = -m_margin;
    for (const Node* each : items())
        total += lengthOf(each->size()) + m_margin;
    setContentSize(vertical ? Size(0, total) : Size(total, 0));

    // By size, not by bounding box: an item that is being scaled keeps its place.
    float along = 0;
    for (Node* each : items()) {
        const Size slack = content()->size() - each->size();
        // Heights count upwards, so a column starts at the top: in content 300 high, an item of 50
        // with 60 before it gets its bottom edge at 190.
        const Vec2 corner = vertical ? Vec2(slack.width * m_gravity, slack.height - along)
                                     : Vec2(along, slack.height * (1 - m_gravity));
        each->setIgnoresAnchor(false);
        each->setPosition(corner + each->size().at(each->anchor()));
        along += lengthOf(each->size()) + m_margin;
    }
}

void ListView::update(float seconds) {
    arrange();
    ScrollView::update(seconds);
}

Node* ListView::cloneAlone() const {
    auto* copy = create<ListView>(size(), direction());
    copy->m_margin = m_margin;
    copy->m_gravity = m_gravity;
    for (const Node* each : items())
        copy->addItem(each->clone());
    return copyLayoutTo(copy);
}

} // namespace engine
