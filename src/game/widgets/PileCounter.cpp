/*
 * Shows the count as a label on a badge and pulses when it changes.
 */
#include "game/widgets/PileCounter.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/table/TableTimes.h"

using namespace engine;

bool PileCounter::init() {
    setName("num_point");
    add(create<Sprite>("back_point.png"));
    m_label = add(create<BitmapLabel>(std::to_string(m_count), "fonts/poolCardNum.fnt"));
    return true;
}

void PileCounter::setCount(int count) {
    // Stores the new count and compares the old one in a single step; an equal count causes no
    // pulse.
    if (std::exchange(m_count, count) == count)
        return;
    run(act::sequence(act::scaleTo(tableTimes::kPileCountPop, 1.4f), act::scaleTo(tableTimes::kPileCountPop, 1)));
    m_label->setText(std::to_string(count));
}
