#include "hall/store/StorePropListItem.h"

#include "app/Tr.h"
#include "engine/actions/Actions.h"
#include "hall/LobbyTimes.h"
#include "pay/GoogleBillingHelper.h"
#include "ui/tips/TipsHelper.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr ButtonSkin kBuySkin{"store_page_buy_btn_up.png", "store_page_buy_btn_down.png", "", {6, 10, 6, 32}};
constexpr float kLineOffset = 14;
constexpr float kTextMargin = 32;
constexpr float kNoBonus = 100;

std::string iconOf(int imageId) {
    const bool known = imageId == 8000 || (imageId >= 9000 && imageId <= 9003);
    return fmt::format("user_prop_{}.png", known ? imageId : 9000);
}

} // namespace

bool StorePropListItem::init(float width, float height) {
    m_background = add(create<Button>("setting_bg1normal.png", "setting_bg1sel.png"), {.anchor = anchor::bottomLeft});
    m_background->setNineSlice();
    m_background->setTouchEnabled(true);
    addHead({width, height});

    const float x = m_name->position().x;
    m_description = m_head->add(makeWrappedLabel("", 28, ink::brown, width - x - kTextMargin),
                                {.at = {x, 0}, .anchor = anchor::topLeft, .name = "description", .hidden = true});
    setSize({width, height});
    return true;
}

void StorePropListItem::addHead(Size size) {
    const float middle = size.height / 2;
    m_head = add(create<Node>(), {.size = size});
    m_icon = m_head->add(create<Sprite>(iconOf(0)), {.at = {40, middle}, .anchor = anchor::left});
    m_icon->fitInto({size.height - 24, size.height - 24});

    const float x = m_icon->boundingBox().width + 56;
    const auto makeLine = [&](float fontSize, Color color) {
        return create<Label>("", TextStyle{.font = localFont(), .size = fontSize, .fitWidth = size.width - x - 206},
                             color);
    };
    m_name = m_head->add(makeLine(32, ink::body), {.at = {x, 0}, .anchor = anchor::left});
    m_bonus = m_head->add(makeLine(24, {215, 81, 23}), {.at = {x, middle - kLineOffset}, .anchor = anchor::left});
    m_buyButton = m_head->add(
        makeButton("", {.size = {158, 62}, .skin = kBuySkin, .color = colors::black}, [this] { onBuyBtnHandler(); }),
        {.at = {size.width - 40, middle}, .anchor = anchor::right, .name = "buy"});
}

void StorePropListItem::SetItemData(const StorePropsData& prop) {
    m_prop = prop;
    const Size iconSize = m_icon->boundingBox().size();
    m_icon->setPicture(iconOf(prop.imageId));
    m_icon->fitInto(iconSize);
    const bool hasBonus = prop.buyDiscount != kNoBonus;
    m_name->setText(prop.name);
    m_name->setY(GetNormalHeight() / 2 + (hasBonus ? kLineOffset : 0));
    m_bonus->setVisible(hasBonus);
    m_bonus->setText(fmt::format("OVER {:.0f}% FREE", std::trunc(prop.buyDiscount)));
    m_buyButton->setTitle(fmt::format("${:.2f}", prop.price));
    m_description->setText(prop.description);
    if (m_isExpanded)
        setSize({width(), GetExpandHeight()});
}

float StorePropListItem::GetExpandHeight() const {
    return GetNormalHeight() + m_description->height() + kTextMargin;
}

void StorePropListItem::onResize() {
    m_background->setSize(size());
    m_head->setY(height() - m_head->height());
}

void StorePropListItem::unfold(float seconds) {
    m_isExpanded = true;
    stopAllActions();
    run(act::sequence(resizing(seconds, GetExpandHeight()), act::call([this] { ShowDetail(); })));
}

void StorePropListItem::fold(float seconds) {
    m_isExpanded = false;
    m_description->setVisible(false);
    stopAllActions();
    run(resizing(seconds, GetNormalHeight()));
}

ActionPtr StorePropListItem::resizing(float seconds, float to) {
    return act::tween(seconds, height(), to, [this](float value) { setSize({width(), value}); });
}

void StorePropListItem::ShowDetail() {
    m_description->setOpacity(150);
    m_description->setVisible(true);
    m_description->run(act::fadeIn(lobbyTimes::kPropDescriptionFadeSeconds));
}

void StorePropListItem::onBuyBtnHandler() const {
    GoogleBillingHelper::getInstance().pay({{"product_id", std::to_string(m_prop.goodsId)},
                                            {"buy_discount", fmt::format("{:g}", m_prop.buyDiscount)},
                                            {"IAPId", "android.test.purchased"}},
                                           &onPayResultCallBack);
    TipsHelper::makeTips(tr("store.store_buy_start"));
}

void StorePropListItem::onPayResultCallBack(int result) {
    TipsHelper::makeTips(tr(result == 0 ? "store.store_buy_success" : "store.store_buy_faile"));
}
