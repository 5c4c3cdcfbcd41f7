/*
 * Draws one pack for sale, either chips or coins. `SetData` stores the record and notes its kind,
 * and `refresh` then redraws the icon, the amounts and the price from it. `pack`, `baseAmount` and
 * `totalAmount` hide the difference between the two kinds from most of the code. The nodes come
 * from `init`, which must run before `SetData` if the row is to show anything.
 */
#include "hall/store/StoreChipAndGoldItem.h"

#include "app/Format.h"
#include "app/Tr.h"
#include "hall/store/StoreChipNumberSprite.h"
#include "pay/StorePayTypeData.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr float kAmountX = 120;
constexpr Size kButtonSize{178, 64};
// The pictures run from 1000 to 1005 for chips and from 2000 to 2005 for gold.
constexpr int kIconsOfAKind = 6;

} // namespace

std::string priceText(const StorePack& pack) {
    constexpr STORE_MERCHANT_TYPE kMerchantWithSurcharge = 7;
    // This price is passed on as the text it came in, without a unit added here.
    if (pack.payType == kPayByGooglePlay)
        return pack.price;
    std::int64_t price = convertStrToInt(pack.price);
    // Adds a tenth in whole numbers and drops the fraction: 50 becomes 55, and 55 becomes 60.
    if (pack.channel == payChannel::mimopay && pack.merchant == kMerchantWithSurcharge)
        price = price * 11 / 10;
    return tr("common.common_unit", convertAmount2StrTran(price));
}

bool StoreChipAndGoldItem::init(Size size, const std::string& background, const Rect& insets) {
    Layout::init(size);
    setBackground(background.empty() ? "setting_bg1normal.png" : background, insets);
    m_icon = add(create<Sprite>("store_chip_1000.png"), {.at = {60, size.height / 2}});
    addAmounts();
    addBuyButton();
    return true;
}

void StoreChipAndGoldItem::addAmounts() {
    // The heights stay at 0 until `showAmounts`, as they depend on the digits drawn.
    m_total = add(create<StoreChipNumberSprite>(), {.at = {kAmountX, 0}, .name = "total"});
    m_base = add(create<StoreChipNumberSprite>(), {.at = {kAmountX, 0}, .scale = 0.6f, .name = "base"});
    m_strikeLine = add(create<NineSlice>("yellow_parting_line.png"), {.hidden = true});
    m_bonus = add(makeLabel("", 24, {215, 81, 23}), {.anchor = anchor::left});
}

void StoreChipAndGoldItem::addBuyButton() {
    const Vec2 middle(width() - 12 - kButtonSize.width / 2, height() / 2);
    m_buyButton = add(makeButton("", {.size = kButtonSize, .skin = skins::yellow},
                                 [this] { onPayForProduct(PAY_FOR_PRODUCT_SOURCE::Store); }),
                      {.at = middle, .name = "buy"});
    const TextStyle style{.font = localBoldFont(), .size = 28, .fitWidth = kButtonSize.width - 24};
    // The price is a sibling of the button, not its text, so it stays visible when `showPrice`
    // hides the button.
    m_price = add(create<Label>("", style), {.at = middle, .name = "price"});
}

void StoreChipAndGoldItem::SetData(const StoreChipData& chips) {
    m_chips = chips;
    // The kind must be set before `refresh`, which picks the record by it. The other record keeps
    // its old contents, unread.
    m_sellsChips = true;
    refresh();
}

void StoreChipAndGoldItem::SetData(const StoreCoinData& coins) {
    m_coins = coins;
    m_sellsChips = false;
    refresh();
}

const StorePack& StoreChipAndGoldItem::pack() const {
    if (m_sellsChips)
        return m_chips;
    return m_coins;
}

std::int64_t StoreChipAndGoldItem::totalAmount() const {
    // The discount is a percentage on top of the base. For 1001 at 15 percent this is 15015, so
    // the total is 1001 + 150 + 1 = 1152.
    const std::int64_t hundredths = baseAmount() * pack().buyDiscount;
    return baseAmount() + hundredths / 100 + (hundredths % 100 != 0 ? 1 : 0);
}

void StoreChipAndGoldItem::refresh() {
    // A subclass that skipped `init` has no nodes, so its data is kept but nothing is drawn.
    if (!m_icon)
        return;
    showIcon();
    showAmounts();
    showPrice();
}

void StoreChipAndGoldItem::showIcon() {
    const int first = m_sellsChips ? 1000 : 2000;
    const int last = first + kIconsOfAKind - 1;
    // An id outside the range falls back to the last picture: 1009 for chips shows 1005.
    const int id = pack().imageId >= first && pack().imageId <= last ? pack().imageId : last;
    m_icon->setPicture(fmt::format("store_{}_{}.png", m_sellsChips ? "chip" : "gold", id));
    m_icon->fitInto({kAmountX - 20, height() - 10});
}

void StoreChipAndGoldItem::showAmounts() {
    m_total->SetString(std::to_string(totalAmount()));
    m_base->SetString(std::to_string(baseAmount()));
    const bool hasBonus = pack().buyDiscount != 0;
    for (Node* part : std::initializer_list<Node*>{m_base, m_strikeLine, m_bonus})
        part->setVisible(hasBonus);

    const float totalHeight = m_total->height();
    if (!hasBonus)
        return m_total->setY(((m_sellsChips ? height() : 100) - totalHeight) / 2);

    // The chips' layout hangs on the total's height alone: at 40, the total sits at 13 and the
    // base at 53. The coins' layout centres both as a block: in a row 100 high, with a base 24
    // high, they sit at 13 and 63.
    if (m_sellsChips) {
        m_total->setY(totalHeight / 2 - 7);
        m_base->setY(m_total->position().y + totalHeight / 2 + 20);
    } else {
        m_total->setY((height() - (totalHeight + m_base->boundingBox().height + 10)) / 2);
        m_base->setY(m_total->position().y + totalHeight + 10);
    }
    // Measured only after the text and height are set, because the line and the bonus follow the
    // base's scaled box.
    const Rect base = m_base->boundingBox();
    m_strikeLine->setSize({base.width + 4, m_strikeLine->height()});
    m_strikeLine->setPosition(base.center());
    m_bonus->setText(fmt::format("+{}%{}", pack().buyDiscount, m_sellsChips ? "" : " FREE"));
    m_bonus->setPosition({base.x + base.width + 10, base.center().y});
}

void StoreChipAndGoldItem::showPrice() {
    // A card is bought through the page's form.
    const bool byCard = pack().payType == kPayByCard;
    m_buyButton->setVisible(!byCard);
    m_price->setText(priceText(pack()));
    m_price->setColor(!byCard ? Color{85, 0, 0} : m_sellsChips ? Color{90, 68, 52} : Color{177, 199, 247});
}
