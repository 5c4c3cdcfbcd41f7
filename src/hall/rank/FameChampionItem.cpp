/*
 * Stacks title, head, name, amount and state in one centred column on a background picture. init
 * creates and places the nodes once, so it has to run before setTitleLabel, and setItemData later
 * passes an entry to showEntry without moving anything. The subclasses differ only in the amount
 * they pick from the entry.
 */
#include "hall/rank/FameChampionItem.h"

#include "ui/ZOrder.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr float kBlockHeight = 329;
constexpr int kNameWidth = 230;

} // namespace

bool FameChampionItem::init(const std::string& background, Size size) {
    setSize(size);
    add(create<NineSlice>(background, size), {.at = size.center()});

    m_title = create<IconText>("fame_gold.png", makeLabel("Champion", 28, ink::brown));
    m_head = create<PlayerHead>(100.f);
    m_nameLabel = makeLabel("Champion", 28, {95, 75, 51});
    m_fame = makeAmount("fame_item_gold_icon.png", 20);
    m_stateLabel = makeLabel("OnLine", 24, colors::black);

    // Puts the title's centre 20 below the top of a block of 329 that is centred in the panel.
    // With a height of 529 and a title of 30, top is 429 - 20 + 15 = 424, and the centre lies at
    // 409.
    float top = (size.height + kBlockHeight) / 2 - 20 + m_title->height() / 2;
    // The number is the gap left below each node.
    const std::tuple<Node*, const char*, float> column[] = {{m_title, "title", 25},
                                                            {m_head, "head", 14},
                                                            {m_nameLabel, "name", 14},
                                                            {m_fame, "fame", 25},
                                                            {m_stateLabel, "state", 0}};
    for (const auto& [node, name, gap] : column) {
        add(node, {.at = {size.width / 2, top}, .anchor = anchor::top, .name = name});
        top -= node->height() + gap;
    }
    addHeadButton();
    return true;
}

void FameChampionItem::addHeadButton() {
    m_head->addFrame("head_bottom-2.png", {8, 8, 2, 2}, 4);
    auto* button = m_head->add(create<Widget>(), {.at = m_head->size().center(), .size = m_head->size(), .z = 3});
    button->setOnClick([this] { CreateWizardFriendInfo(*this, zOrder::championCard); });
}

void FameChampionItem::setItemData(const WorldRankFamous& entry) {
    showEntry(entry, kNameWidth);
}
