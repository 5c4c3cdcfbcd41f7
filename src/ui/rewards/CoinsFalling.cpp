/*
 * Drops up to 32 coins past a tip panel for a given time, then takes the layer off the stage. One
 * shared instance is reused: init builds the coins and the panel hidden, and each rain resets
 * their places and actions. The two show forms differ in the text and in how long a coin falls;
 * they meet in rain, whose timer calls finish. While m_isRaining is set a further rain is refused,
 * and onExit clears it so that a rain cut short does not block the next.
 */
#include "ui/rewards/CoinsFalling.h"

#include "app/Numbers.h"
#include "app/PlayAudioHelper.h"
#include "app/Tr.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "ui/rewards/SharedNode.h"

using namespace engine;

namespace {

constexpr int kCoinGroups = 8;
constexpr int kCoinsInGroup = 4;
constexpr int kTipZ = 2;
constexpr float kFlat = 0.01f;

float randomBelow(float limit) {
    return static_cast<float>(makeRandomN(static_cast<int>(limit)));
}

} // namespace

CoinsFalling* CoinsFalling::create() {
    return shared<SharedNode<CoinsFalling>>().node;
}

void CoinsFalling::destroy() {
    // Asks for the instance without making one. The node leaves its parent first, since the parent
    // would go on holding it after the shared holder is gone.
    if (auto* instance = sharedIfAny<SharedNode<CoinsFalling>>())
        instance->node->removeFromParent();
    destroyShared<SharedNode<CoinsFalling>>();
}

bool CoinsFalling::init() {
    createElements();
    return true;
}

void CoinsFalling::createElements() {
    for (int i = 0; i < kCoinGroups * kCoinsInGroup; ++i) {
        // Coins 0 to 3 go behind the tip, 4 to 7 in front, 8 to 11 behind again, and so on.
        const bool isBehindTip = i / kCoinsInGroup % 2 == 0;
        if (auto* coin = engine::create<Armature>("gold-coin"))
            m_coins.push_back(add(coin, {.z = isBehindTip ? kTipZ - 1 : kTipZ + 1, .hidden = true}));
    }

    const Size panel(width(), 115);
    m_tipPanel = add(engine::create<Node>(),
                     {.at = size().center(), .anchor = anchor::center, .size = panel, .z = kTipZ, .hidden = true});
    const Node* plate =
        m_tipPanel->add(engine::create<Sprite>("freechip_coinfalling_textbg.png"), {.at = panel.center()});
    const TextStyle style{.font = localFont(), .size = 28, .fitWidth = plate->width() * 0.8f};
    m_tip = m_tipPanel->add(engine::create<Label>("", style, Color(73, 31, 1)),
                            {.at = panel.center() - Vec2(0, 4), .tag = 0, .name = "tip"});
}

void CoinsFalling::show(std::uint64_t amount, float seconds) {
    // For 3 seconds, a draw of 0 gives 3 / 1.5 + 1 = 3, and a draw of 5 gives 3 / 6.5 + 1, about
    // 1.46.
    rain(tr("freechip.fall_coin_tip", amount), seconds,
         [seconds] { return seconds / (randomBelow(6) + 1.5f) + seconds / 3; });
}

void CoinsFalling::show(const std::string& text, float seconds) {
    rain(text, seconds, [seconds] { return randomBelow(100) * seconds / 400 + seconds / 2; });
}

void CoinsFalling::rain(const std::string& text, float seconds, const std::function<float()>& fallSeconds) {
    if (std::exchange(m_isRaining, true))
        return;
    PlayAudioHelper::getInstance().playAudioAddChips();
    for (Armature* coin : m_coins)
        drop(*coin, fallSeconds());
    showTip(text, seconds);
    timers().once("end", seconds, [this] { finish(); });
}

void CoinsFalling::drop(Armature& coin, float seconds) const {
    const float x = randomBelow(width() + 40) - 20;
    // The coins are reused, and one may still have a move left from an earlier rain.
    coin.stopAllActions();
    coin.setVisible(true);
    coin.setPosition({x, height() + randomBelow(400)});
    coin.setRotation(randomBelow(360));
    coin.run(act::moveTo(seconds, {x, -200 - randomBelow(200)}));
    coin.play(fmt::format("Animation{}", makeRandomN(3) + 1), true);
}

void CoinsFalling::showTip(const std::string& text, float seconds) {
    m_tip->setText(text);
    m_tipPanel->stopAllActions();
    m_tipPanel->setVisible(true);
    m_tipPanel->setScale(1, kFlat);
    m_tipPanel->setOpacity(0);
    m_tipPanel->run(act::sequence(act::spawn(act::scaleTo(0.2f, 1), act::fadeIn(0.2f)), act::delay(seconds - 0.4f),
                                  act::spawn(act::scaleTo(0.3f, 1, kFlat), act::fadeOut(0.3f))));
}

void CoinsFalling::finish() {
    // Comes before the removal, because onExit clears the callback. The flag is still set, so a
    // show called from the callback is ignored.
    notify(m_onEnd);
    m_isRaining = false;
    removeFromParent();
}

void CoinsFalling::onExit() {
    m_isRaining = false;
    m_onEnd = nullptr;
    ModelColorLayer::onExit();
}
