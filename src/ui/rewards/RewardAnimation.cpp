/*
 * Builds the whole reward screen in init: ornaments around the middle, a framed picture with a
 * caption for each item, and a confirm button. The row is centred by reach, half the distance
 * between the first and the last item, which places the side ornaments as well. pictureOf chooses
 * a picture, and addItem puts chips in place of one that cannot be shown. Confirming notifies the
 * owner and then removes the layer.
 */
#include "ui/rewards/RewardAnimation.h"

#include "app/Tr.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/scene/NineSlice.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr float kItemSpacing = 130;
constexpr const char* kChipsPicture = "store_chip_1003.png";
constexpr float kChipsScale = 0.9f;

struct ItemPicture {
    std::string name;
    float scale = 1;
};

/// Nothing for an unknown kind.
std::optional<ItemPicture> pictureOf(const RewardAnimation::REWARD_ITEM_DATA& item) {
    using enum RewardAnimation::Kind;
    switch (item.kind) {
    case Chips:
        return ItemPicture{kChipsPicture, kChipsScale};
    case Prop:
        return ItemPicture{fmt::format("user_prop_{}.png", item.id), 0.65f};
    case Gift:
        return ItemPicture{fmt::format("gift_{}.png", item.id), 0.65f};
    case RechargeCard:
    case Goods:
        return ItemPicture{"goods_kind.png"};
    case Card10K:
        return ItemPicture{"goods_recharge_card_10K.png"};
    case Card25K:
        return ItemPicture{"goods_recharge_card_25K.png"};
    case Card50K:
        return ItemPicture{"goods_recharge_card_50K.png"};
    case Card100K:
        return ItemPicture{"goods_recharge_card_100K.png"};
    // Unset comes here, as does a number outside the named kinds.
    default:
        return std::nullopt;
    }
}

} // namespace

bool RewardAnimation::init(const std::vector<REWARD_ITEM_DATA>& items) {
    ModelColorLayer::init(colors::black.withAlpha(158));
    createElements(items);
    return true;
}

void RewardAnimation::createElements(const std::vector<REWARD_ITEM_DATA>& items) {
    // Three items give 130, so they stand at -130, 0 and 130; one item gives 0. ssize is signed,
    // so taking 1 from an empty list's count does not wrap round.
    const float reach = static_cast<float>(std::ssize(items) - 1) * kItemSpacing / 2;
    addOrnament("biaoti", {0, 10});
    addOrnament("lizi", {0, 10});
    addOrnament("yezi_zuo", {-reach, 20});
    addOrnament("yezi_you", {reach, 20});
    for (float offset = -reach; const REWARD_ITEM_DATA& item : items) {
        addItem(item, offset);
        offset += kItemSpacing;
    }
    addConfirmButton();
}

void RewardAnimation::addOrnament(const std::string& movement, Vec2 offset) {
    if (auto* ornament = create<Armature>("kelvo_reward_animation"))
        add(ornament, {.at = size().center() + offset, .name = movement})->play(movement);
}

void RewardAnimation::addItem(const REWARD_ITEM_DATA& item, float offset) {
    auto* frame = add(create<Sprite>("kelvo_reward_dikuang.png"),
                      {.at = size().center() + Vec2(offset, 0), .scale = 0.3f, .name = "item"});
    frame->run(act::sequence(act::scaleTo(0.25f, 1.2f), act::scaleTo(0.18f, 1)));

    const std::optional<ItemPicture> known = pictureOf(item);
    ItemPicture shown = known.value_or(ItemPicture{kChipsPicture});
    if (!hasPicture(shown.name))
        shown = {kChipsPicture, kChipsScale};
    frame->add(create<Sprite>(shown.name), {.at = frame->size().center(), .scale = shown.scale, .name = "picture"});

    addCaption(*frame, known ? item.text : "???");
}

// A caption a little too wide is set a little smaller; a much longer one takes a second line, which would otherwise
// be too small to read, and its band grows behind it.
void RewardAnimation::addCaption(Node& frame, const std::string& text) {
    constexpr float kFrameRim = 3;
    constexpr float kLeastBand = 29;
    constexpr float kAboveText = 4;
    constexpr float kCaptionY = 5;
    constexpr float kLeastShrink = 0.85f;
    const Color ink(253, 247, 242);
    const float room = frame.width() - 14;
    TextStyle style{.font = localFont(), .size = 20};
    // Measured on a label that is not added to the frame. With room for 100, a text 117 wide comes
    // to 99.45 and stays on one line; one 118 wide comes to 100.3 and wraps.
    const bool oneLine = create<Label>(text, style, ink)->width() * kLeastShrink <= room;
    if (oneLine)
        style.fitWidth = room;
    else
        style = {.font = style.font, .size = style.size, .box = {room, 0}, .align = Align::Center};
    auto* caption = create<Label>(text, style, ink);
    // Reaches from the rim to 4 above the text: a caption 24 high gives 5 + 24 + 4 - 3 = 30, and
    // one 20 high gets the least band, 29.
    const float bandHeight = std::max(kLeastBand, kCaptionY + caption->height() + kAboveText - kFrameRim);
    frame.add(create<NineSlice>("kelvo_reward_caption_band.png", Size(frame.width() - 2 * kFrameRim, bandHeight)),
              {.at = {frame.width() / 2, kFrameRim}, .anchor = anchor::bottom, .name = "band"});
    frame.add(caption, {.at = {frame.width() / 2, kCaptionY}, .anchor = anchor::bottom, .name = "caption"});
}

void RewardAnimation::addConfirmButton() {
    auto* button = add(makeButton(tr("common.common_confirm_btn_label"), {.size = {148, 64}, .fontSize = 30}),
                       {.at = size().center() - Vec2(0, 130), .name = "confirm"});
    button->setOpacity(0);
    button->run(act::fadeIn(0.3f));
    button->setCallBack([this] {
        // Comes before the removal, since onExit drops the callback.
        notify(m_onClose);
        removeFromParent();
    });
}

void RewardAnimation::onExit() {
    m_onClose = nullptr;
    ModelColorLayer::onExit();
}
