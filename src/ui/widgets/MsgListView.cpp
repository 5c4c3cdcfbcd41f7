#include "ui/widgets/MsgListView.h"

#include "engine/actions/Actions.h"

using namespace engine;

void MsgListView::slidingRemoveItem(Node* row, std::function<void()> done) {
    const int index = indexOf(row);
    if (index == kNone)
        return;
    const auto slide = std::make_shared<Slide>(Slide{row});
    m_slides.push_back(slide);

    const ActionPtr out = act::exponentialOut(act::tween(0.5f, 0, width(), [slide](float x) { slide->left = x; }));
    const ActionPtr up = act::tween(0.2f, 0, row->height() + itemMargin(), [slide](float y) { slide->up = y; });
    const bool isLast = index == itemCount() - 1;
    const auto finish = [this, slide, done = std::move(done)] {
        removeItem(indexOf(std::exchange(slide->row, nullptr)));
        notify(done);
    };
    run(act::sequence(
        act::spawn(act::sequence(act::delay(0.2f), out), isLast ? nullptr : act::sequence(act::delay(0.6f), up)),
        act::call(finish)));
}

void MsgListView::update(float seconds) {
    ListView::update(seconds);
    std::erase_if(m_slides, [](const auto& slide) { return slide.expired(); });
    for (const auto& running : m_slides) {
        const auto slide = running.lock();
        const int index = indexOf(slide->row);
        for (int i = index; index != kNone && i < itemCount(); ++i)
            item(i)->setPosition(item(i)->position() + (i == index ? Vec2(-slide->left, 0) : Vec2(0, slide->up)));
    }
}
