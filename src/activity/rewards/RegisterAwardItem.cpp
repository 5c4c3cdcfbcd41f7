/*
 * Draws one day's cell as a stack of pictures and labels ordered by z. init builds every part
 * once; setItemState then swaps pictures, light and ink to suit the state, while the picture, day
 * and prize texts are set separately. The claimed mark can also be switched on its own, but
 * setItemState overwrites it, so a caller sets the state first and the mark after it.
 */
#include "activity/rewards/RegisterAwardItem.h"

#include "app/Tr.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr Size kBackgroundSize{160, 179};
constexpr Size kDetailSize{160, 119};
constexpr Rect kBackgroundInsets{21, 21, 4, 4};
constexpr Rect kDetailInsets{21, 2, 4, 4};
constexpr Color kDetailInk{183, 255, 230};
constexpr Color kFutureInk{253, 234, 209};
constexpr Color kDayInk{151, 66, 3};
constexpr Color kTodayDayInk{249, 245, 245};
constexpr int kDimLight = 76;
constexpr int kBrightLight = 127;

// All that differs between states apart from the mark, the cover and the day's ink, which
// setItemState works out itself.
struct ItemLook {
    const char* background;
    const char* detailBackground;
    const char* belt;
    int light;
    Color ink;
};

ItemLook lookOf(RegisterAwardItem::ItemSate state) {
    constexpr ItemLook past{"freechip_register_item_past1.png", "freechip_register_item_past2.png",
                            "free_chip_register_belt_past.png", kDimLight, kDetailInk};
    switch (state) {
    case RegisterAwardItem::ItemSate::Today:
        return {"freechip_register_item_today1.png", "freechip_register_item_today2.png",
                "free_chip_register_belt_today.png", kBrightLight, kDetailInk};
    case RegisterAwardItem::ItemSate::Future:
        // A future day shares the past backgrounds and differs in its belt and ink.
        return {past.background, past.detailBackground, "free_chip_register_belt_future.png", kDimLight, kFutureInk};
    // Past and PastClaimed look the same here; setItemState tells them apart by the cover and the
    // mark.
    default:
        return past;
    }
}

} // namespace

bool RegisterAwardItem::init() {
    Layout::init(m_ItemSize);
    const float top = m_ItemSize.height;
    const float middle = m_ItemSize.width / 2;
    m_background = add(create<NineSlice>("freechip_register_item_past1.png", kBackgroundSize, kBackgroundInsets),
                       {.at = {middle, top}, .anchor = anchor::top, .z = 1});
    m_detailBackground = add(create<NineSlice>("freechip_register_item_past2.png", kDetailSize, kDetailInsets),
                             {.at = {middle, 0}, .anchor = anchor::bottom, .z = 2});
    // The picture is centred on the upper panel, which stands on the detail panel: 119 + 179 / 2 =
    // 208.5 from the bottom.
    m_picture = add(create<Sprite>("free_chip_award_chip_1.png"),
                    {.at = {middle, kDetailSize.height + kBackgroundSize.height / 2}, .z = 3, .name = "picture"});
    m_light = add(create<Sprite>("free_chip_register_award_light.png"),
                  {.at = {middle, top}, .anchor = anchor::top, .scale = 2, .z = 3});
    m_light->setOpacity(kDimLight);
    m_belt = add(create<Sprite>("free_chip_register_belt_past.png"),
                 {.at = {m_ItemSize.width, top}, .anchor = anchor::topRight, .z = 4});
    // The day's text is turned by 45 degrees and lies one layer above the belt in the top right
    // corner.
    m_dayLabel = add(makeLabel("", 20, kDayInk), {.at = {130, 268}, .z = 5, .name = "day"});
    m_dayLabel->setRotation(45);
    addDetailLabels();
    // Created before it is added, because its own width and height go into its position: 5 points
    // in from the right edge and 5 above the detail panel.
    m_gotMark = create<Sprite>("free_chip_register_award_mark.png");
    add(m_gotMark,
        {.at = {m_ItemSize.width - m_gotMark->width() / 2 - 5, kDetailSize.height + 5 + m_gotMark->height() / 2},
         .z = 8,
         .name = "got_mark",
         .hidden = true});
    // The highest z in the cell, so a past day is covered together with its claimed mark.
    m_cover = add(create<NineSlice>("free_chip_register_award_cover.png", m_ItemSize, Rect(10, 10, 4, 4)),
                  {.z = 9, .name = "cover", .hidden = true});
    return true;
}

void RegisterAwardItem::addDetailLabels() {
    const TextStyle style{.font = localFont(), .size = 18, .box = {m_ItemSize.width, 0}, .align = Align::Center};
    // The labels get no position here; placeDetail stacks them once their texts are known.
    for (int i = 0; i < std::ssize(m_details); ++i)
        m_details[i] = add(create<Label>("", style, kDetailInk),
                           {.anchor = anchor::top, .z = i % 2 == 0 ? 6 : 7, .name = fmt::format("detail{}", i)});
}

void RegisterAwardItem::setItemState(ItemSate state) {
    m_state = state;
    const ItemLook look = lookOf(state);
    m_background->swapPicture(look.background);
    // The size is set again after each swap, so the layout doesn't hang on the new picture's own
    // size.
    m_background->setSize(kBackgroundSize);
    m_detailBackground->swapPicture(look.detailBackground);
    m_detailBackground->setSize(kDetailSize);
    m_belt->setPicture(look.belt);
    m_light->setOpacity(look.light);
    // Today, Past and Future all hide the mark, even on a day already taken; showGettedMark has to
    // follow for those.
    m_gotMark->setVisible(state == ItemSate::PastClaimed);
    m_cover->setVisible(state == ItemSate::Past);
    for (Label* detail : m_details)
        detail->setColor(look.ink);
    m_dayLabel->setColor(state == ItemSate::Today ? kTodayDayInk : kDayInk);
}

void RegisterAwardItem::setDay(int day) {
    m_dayLabel->setText(tr("freechip.sign_dlg_unit_day", day));
}

void RegisterAwardItem::setImage(const std::string& name) {
    m_picture->setPicture(name);
}

// Hangs each label from the bottom of the one above, as all are anchored at their top. Label 0
// sits at 119 - 8 = 111; if it is 24 high, label 1 goes to 87. The text above must be set first,
// since a later change there doesn't move the labels below.
void RegisterAwardItem::placeDetail(int index, const std::string& text) {
    Label* label = m_details[index];
    label->setText(text);
    const float y =
        index == 0 ? kDetailSize.height - 8 : m_details[index - 1]->position().y - m_details[index - 1]->height();
    label->setPosition({kDetailSize.width / 2, y});
}

void RegisterAwardItem::setProp1Detail(const std::string& first, const std::string& second) {
    placeDetail(0, first);
    placeDetail(1, second);
}

// Label 2 is placed by the current position and height of label 1, so setProp1Detail belongs
// before this call.
void RegisterAwardItem::setProp2Detail(const std::string& third, const std::string& fourth) {
    placeDetail(2, third);
    placeDetail(3, fourth);
}

void RegisterAwardItem::showGettedMark() {
    m_gotMark->setVisible(true);
}

void RegisterAwardItem::hideGettedMark() {
    m_gotMark->setVisible(false);
}

// Reads the cover itself, so it is true after setItemState(Past) and false for a day in any other
// state.
bool RegisterAwardItem::isCovered() const {
    return m_cover->isVisible();
}
