/*
 * Draws one day of the sign-in grid: a background for its state, the gift's picture, a badge with
 * its count, and a detail text that a tap opens for two seconds. The owner sets the state and the
 * gift, and the cell swaps pictures and places the gift picture by the badge's height. The cells
 * share an event that closes an open detail, so a tap on one closes the detail of another.
 */
#include "activity/rewards/DailySignGift.h"

#include "app/Format.h"
#include "app/Tr.h"
#include "engine/render/Pictures.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr auto kShowDetailTimer = "SHOW_DESC_TIMER";
constexpr float kDetailSeconds = 2;
constexpr auto kDigitPrefix = "freechip_dailysign_gift_count_";
constexpr std::string_view kBadgeCharacters = "0123456789xKMB";
constexpr Rect kDetailInsets{6, 6, 4, 4};
constexpr Vec2 kBadgePlace{40, 5};

std::string backgroundOf(DailySignGift::DailySignGiftType state) {
    switch (state) {
    case DailySignGift::DailySignGiftType::Past:
        return "free_chip_sign_past_bg.png";
    case DailySignGift::DailySignGiftType::Today:
        return "free_chip_sign_today_bg.png";
    default:
        return "free_chip_sign_future_bg.png";
    }
}

} // namespace

bool DailySignGift::init(const std::string& pictureName) {
    Layout::init(kSize);
    setCascadeOpacity(true);
    const Vec2 middle = kSize.center();
    auto* touchArea = add(create<Widget>(), {.at = middle, .size = kSize, .name = "touch"});
    touchArea->setOnClick([this] { OnGiftTouchHandler(); });
    m_background = add(create<Sprite>(backgroundOf(m_state)), {.at = middle});
    // The badge has to exist before setGiftImg, which places the picture by the badge's height.
    // The picture is still null at this point, which makeItemCountNode allows for.
    makeItemCountNode(m_count);
    m_picture = add(create<Sprite>(), {.anchor = anchor::top, .name = "picture"});
    setGiftImg(pictureName);
    m_mark = add(create<Sprite>("freechip_dailysign_receivemark.png"), {.at = middle, .hidden = true});
    m_pastDetailBack = add(create<NineSlice>("freechip_dailysign_receivedetailbg.png", kSize, kDetailInsets),
                           {.at = middle, .hidden = true});
    m_detailBack = add(create<NineSlice>("freechip_dailysign_normaldetailbg.png", kSize, kDetailInsets),
                       {.at = middle, .hidden = true});
    const TextStyle style{.font = localFont(), .size = 18, .box = {kSize.width, 0}, .align = Align::Center};
    m_detail = fmt::format("{} {}{}", tr("freechip.gold_gift"), m_count, tr("freechip.gold_unit"));
    m_detailLabel = add(create<Label>(m_detail, style, Color(252, 205, 14)), {.at = middle, .hidden = true});
    subscriptions().listen(kDailySignGiftHideDetailEvent, [this] { hideDetail(); });
    return true;
}

void DailySignGift::setGiftState(DailySignGiftType state) {
    m_state = state;
    m_background->setPicture(backgroundOf(state));
    // Setting a state also resets the mark, so a stamp on today's cell needs a showMarkSp
    // afterwards.
    m_mark->setVisible(state == DailySignGiftType::Past);
}

void DailySignGift::setGiftImg(const std::string& name) {
    // An empty name keeps the present picture, and an unchanged one saves loading it again.
    if (name.empty() || name == m_pictureName)
        return;
    m_pictureName = name;
    m_picture->setPicture(name);
    m_picture->setScale(m_pictureScale);
    placePicture();
    m_picture->setVisible(true);
}

void DailySignGift::setGiftImgScale(float scale) {
    m_pictureScale = scale;
    m_picture->setScale(scale);
    placePicture();
}

void DailySignGift::placePicture() {
    // The height is taken as unscaled, hence the factor. The picture hangs from its top edge: 60
    // high over a badge of 20, it starts 40 above the middle and ends 20 below it, which leaves
    // the badge's height under it.
    const float pictureHeight = m_picture->height() * m_pictureScale;
    m_picture->setPosition({kSize.width / 2, kSize.height / 2 + (m_countBadge->height() + pictureHeight) / 2});
}

void DailySignGift::setGiftDetail(std::int32_t count, const std::string& detail, const std::string& unit) {
    m_count = count;
    m_unit = unit;
    if (detail != m_detail) {
        m_detail = detail;
        m_detailLabel->setText(detail);
    }
    makeItemCountNode(count);
}

// Builds the badge anew from one sprite per character, so a shorter count leaves no old digits
// behind. The node itself is made once and kept.
void DailySignGift::makeItemCountNode(std::int32_t count) {
    if (!m_countBadge) {
        m_countBadge = add(create<Node>(), {.at = kBadgePlace, .anchor = anchor::bottom, .name = "count"});
        m_countBadge->setCascadeOpacity(true);
        m_countBadge->setCascadeColor(true);
    }
    m_countBadge->removeAllChildren();
    const std::string text = convertAmount2StrTran(count, 2);
    const Size digit = picture(std::string(kDigitPrefix) + "6.png").size();
    // The picture of the 6 sets the measure: four characters at a digit width of 12 make the badge
    // 52 wide. Being anchored at its bottom middle, the badge stays centred on kBadgePlace.
    m_countBadge->setSize({(digit.width + 1) * static_cast<float>(text.size()), digit.height});
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character outside the list gets no sprite, but its slot stays, as places follow the
        // index in the text.
        if (kBadgeCharacters.find(text[i]) == std::string_view::npos)
            continue;
        auto* character = create<Sprite>(fmt::format("{}{}.png", kDigitPrefix, text[i]));
        m_countBadge->add(character,
                          {.at = {static_cast<float>(i) * (character->width() + 1), 0}, .anchor = anchor::bottomLeft});
    }
    if (m_picture && !m_pictureName.empty())
        placePicture();
}

void DailySignGift::OnGiftTouchHandler() {
    // This cell hears the event too, so it must be raised before showDetail, or the new detail
    // would close at once.
    events().raise(kDailySignGiftHideDetailEvent, -1);
    showDetail();
}

void DailySignGift::showDetail() {
    NineSlice* shown = m_state == DailySignGiftType::Past ? m_pastDetailBack : m_detailBack;
    NineSlice* other = shown == m_detailBack ? m_pastDetailBack : m_detailBack;
    shown->setVisible(true);
    other->setVisible(false);
    m_detailLabel->setVisible(true);
    timers().once(kShowDetailTimer, kDetailSeconds, [this] { hideDetail(); });
}

void DailySignGift::hideDetail() {
    // Stops the running countdown. After taps at 0 and 1.5 seconds, the detail closes at 3.5, not
    // at 2.
    timers().cancel(kShowDetailTimer);
    m_pastDetailBack->setVisible(false);
    m_detailBack->setVisible(false);
    m_detailLabel->setVisible(false);
}

void DailySignGift::showMarkSp() {
    m_mark->setVisible(true);
}

void DailySignGift::hideMarkSp() {
    m_mark->setVisible(false);
}

bool DailySignGift::isMarkShown() const {
    return m_mark->isVisible();
}

void DailySignGift::onExit() {
    // A kept cell may come back on stage later, and must not return with its detail still open.
    hideDetail();
    Layout::onExit();
}
