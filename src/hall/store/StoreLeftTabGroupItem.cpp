#include "hall/store/StoreLeftTabGroupItem.h"

#include "engine/actions/Actions.h"
#include "hall/LobbyTimes.h"
#include "hall/store/StoreLeftTabItemBtn.h"
#include "ui/widgets/Makers.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr float kTitleHeight = 45;
constexpr float kButtonHeight = 80;
constexpr float kButtonPitch = kButtonHeight + 1;

Node* makeTitleLook(Size size, const std::string& title, const char* background, Color color, const char* arrow) {
    auto* look = create<NineSlice>(background, size);
    look->add(makeLabel(title, 24, color), {.at = size.center()});
    look->add(create<Sprite>(arrow), {.at = {size.width - 20, size.height / 2}});
    return look;
}

StoreLeftTabItemBtn* makeTitleBtn(Size size, const std::string& title) {
    constexpr Color kActiveInk{25, 24, 21};
    return create<StoreLeftTabItemBtn>(
        size, makeTitleLook(size, title, "btbg-A-009.png", {92, 82, 48}, "store_left_tab_arrow_nor.png"),
        makeTitleLook(size, title, "btbg-A-008-2.png", kActiveInk, "store_left_tab_arrow_sel.png"),
        makeTitleLook(size, title, "btbg-A-008.png", kActiveInk, "store_left_tab_arrow_sel.png"));
}

StoreLeftTabItemBtn* makeItemBtn(Size size, const StorePayTypeData& channel) {
    constexpr float kOverhang = StoreLeftTabGroupItem::kOverhang;
    const auto withIcon = [&](Node* look, const char* shade) {
        // The image id is the server's, and a newer one has no picture here.
        const std::string icon = fmt::format("store_pay_type_{}_{}.png", shade, channel.imageId);
        Node* face =
            hasPicture(icon) ? create<Sprite>(icon) : static_cast<Node*>(makeLabel(channel.payName, 24, ink::body));
        look->add(face, {.at = {(size.width - kOverhang) / 2, size.height / 2}});
        return look;
    };
    const auto makeLitLook = [&] {
        return withIcon(create<NineSlice>("bt_bg_4.png", size + Size(kOverhang, 0), Rect(5, 0, 9, 73)), "light");
    };
    auto* button = create<StoreLeftTabItemBtn>(size, withIcon(create<NineSlice>("btbg-A-012.png", size), "dark"),
                                               makeLitLook(), makeLitLook());
    button->setName(fmt::format("channel{}", channel.payId));
    button->setBtnData(channel);
    button->setOnClick([channel] { events().raise(kStoreLeftTabChangeEvent, channel); });
    return button;
}

} // namespace

bool StoreLeftTabGroupItem::init(float width, const std::string& title, const StoreChannels& channels) {
    m_window = add(create<Node>());
    m_window->setClip(Clip::Rectangle);
    float y = kButtonPitch * static_cast<float>(channels.size());
    for (const StorePayTypeData& channel : channels)
        m_buttons.push_back(
            m_window->add(makeItemBtn({width, kButtonHeight}, channel), {.at = {0, y -= kButtonPitch}}));

    m_title = add(makeTitleBtn({width, kTitleHeight}, title));
    m_title->setItemSelect(true);
    m_title->setOnClick([this] { onTitleBtnHandler(); });
    setSize({width + kOverhang, getExpandHeight()});

    subscriptions().listen(kStoreLeftTabChangeEvent,
                           [this](const StorePayTypeData& picked) { onChannelPicked(picked); });
    subscriptions().listen(CommonCustomEventType::STORE_DISCOUNT_DATA_CHANGE_EVENT,
                           [this](const StoreDiscountList& discounts) { onStoreDiscountChange(discounts); });
    return true;
}

int StoreLeftTabGroupItem::getItemPayType() const {
    return m_buttons.empty() ? -1 : m_buttons.front()->getBtnData().payType;
}

float StoreLeftTabGroupItem::getNormalHeight() const {
    return kTitleHeight;
}

float StoreLeftTabGroupItem::getExpandHeight() const {
    return kTitleHeight + kButtonPitch * static_cast<float>(m_buttons.size());
}

void StoreLeftTabGroupItem::setOneItemSelect(STORE_MERCHANT_TYPE merchant) {
    for (StoreLeftTabItemBtn* button : m_buttons)
        button->setItemSelect(button->getBtnData().payId == merchant);
}

void StoreLeftTabGroupItem::setAllItemUnSelect() {
    for (StoreLeftTabItemBtn* button : m_buttons)
        button->setItemSelect(false);
}

void StoreLeftTabGroupItem::setIsExpand(bool expanded) {
    stopAllActions();
    m_isExpanded = expanded;
    m_title->setItemSelect(expanded);
    setSize({width(), expanded ? getExpandHeight() : getNormalHeight()});
}

void StoreLeftTabGroupItem::onTitleBtnHandler() {
    m_isExpanded = !m_isExpanded;
    stopAllActions();
    run(act::tween(lobbyTimes::kTabGroupResizeSeconds, height(), m_isExpanded ? getExpandHeight() : getNormalHeight(),
                   [this](float value) {
                       setSize({width(), value});
                   }));
}

void StoreLeftTabGroupItem::onResize() {
    m_title->setY(height() - kTitleHeight);
    m_window->setSize(size() - Size(0, kTitleHeight));
}

void StoreLeftTabGroupItem::onExit() {
    // Or the store would open next time with this group half folded.
    setIsExpand(m_isExpanded);
    Layout::onExit();
}

void StoreLeftTabGroupItem::onChannelPicked(const StorePayTypeData& picked) {
    for (StoreLeftTabItemBtn* button : m_buttons)
        if (button->getBtnData().goodsType == picked.goodsType)
            button->setItemSelect(button->getBtnData().payId == picked.payId);
}

void StoreLeftTabGroupItem::onStoreDiscountChange(const StoreDiscountList& discounts) {
    for (const StoreDiscountData& entry : discounts.entries)
        for (StoreLeftTabItemBtn* button : m_buttons)
            if (entry.merchant == button->getBtnData().payId && entry.kind == button->getBtnData().goodsType)
                button->showSaleImg(entry.discount);
}
