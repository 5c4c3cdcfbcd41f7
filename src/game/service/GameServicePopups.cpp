/*
 * Opens the dialogs of the table and manages the popups lying over it. Popups are not kept in a
 * list of their own but found by name among the children of the running scene, where a shared
 * prefix marks them and a longer name ties them to one room. Hiding records the popups in
 * m_hiddenPopups, and restoring shows just those again. The award animation stands apart and
 * cleans up after itself.
 */
#include "data/CurrentUser.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/extras/players/MyselfInfoDlg.h"
#include "game/service/GameService.h"
#include "game/table/GameData.h"
#include "game/table/GameView.h"
#include "game/table/TableTimes.h"
#include "hall/gifts/GiftStoreDlg.h"
#include "ui/ZOrder.h"

using namespace engine;

namespace {

/// The chat panel and the framed popups have just this name; the popups about one room have a longer one.
constexpr std::string_view kPopupName = "GPOP";

// Works on a copy of the children, so callers can remove popups from the scene while they loop.
// The prefix test finds both kinds, as GPOPROOM starts with GPOP too.
Node::Children popups() {
    Node::Children found = runningScene()->children();
    std::erase_if(found, [](const Node* child) { return !child->name().starts_with(kPopupName); });
    return found;
}

// The name is what lets removeAllRoomPops find the dialog when the room is set up again.
void showAboutThisRoom(DlgBase* dialog) {
    dialog->setName("GPOPROOM");
    dialog->showOnScene(zOrder::tableDialog);
}

} // namespace

void GameService::showPlayerInfoDlg(std::int32_t userId) {
    if (userId == currentUserId())
        return showMyselfInfoDlg();
    // The player may have left since the tap; then no dialog opens.
    const UserInfo* player = playerOf(userId);
    if (!player)
        return;
    // The last argument is ten times the blind, cut to a whole number: a blind of 50 gives 500.
    auto* dialog =
        create<PlayerInfoDialog>(userId, player->name, static_cast<int>(10 * GameData::getInstance().getBlind()));
    dialog->setPropsCallback(std::bind_front(&GameService::applyInteractPropCallback, this));
    dialog->setAddFriendCallback(std::bind_front(&GameService::addFriend, this));
    dialog->setGiveChipsCallback(std::bind_front(&GameService::giveChips, this));
    // The second argument of the callback is not used, as the store needs just the user.
    dialog->setGivePresentCallback([this](std::int32_t id, int) { onPlayerGiftStoreClick(id); });
    showAboutThisRoom(dialog);
}

void GameService::showMyselfInfoDlg() {
    auto* dialog = create<MyselfInfoDlg>();
    dialog->traceCallback = std::bind_front(&GameService::followFriend, this);
    dialog->setGiftStoreCallback([this] { onPlayerGiftStoreClick(currentUserId()); });
    showAboutThisRoom(dialog);
}

void GameService::onPlayerGiftStoreClick(std::int32_t userId) {
    const GiftStoreDlg::UserIds seated = getPlayersID();
    if (userId == currentUserId())
        GiftStoreDlg::createOfSelfInRoom(seated, this)->showOnScene();
    else
        GiftStoreDlg::createOfOtherInRoom(userId, this, seated)->showOnScene();
}

void GameService::removeAllRoomPops() {
    // An exact GPOP stays, since it does not belong to one room; a longer name goes. What is left
    // is then made visible again.
    for (Node* popup : popups())
        if (popup->name() != kPopupName)
            popup->removeFromParent();
    restoreAllPopup();
}

void GameService::hideAllPopup() {
    for (Node* popup : popups()) {
        popup->setVisible(false);
        m_hiddenPopups.push_back(popup);
    }
}

void GameService::restoreAllPopup() {
    // The list is emptied before the loop, so a second call finds nothing to show.
    for (Node* popup : std::exchange(m_hiddenPopups, {}))
        popup->setVisible(true);
}

void GameService::showGetAwardAnimation(int prize) {
    using tableTimes::kAwardCakeBeat, tableTimes::kAwardCakeFall, tableTimes::kAwardCakeGrow,
        tableTimes::kAwardCakeRise;
    // The number goes into the image name, and 1 to 6 are the prizes accepted.
    if (prize < 1 || prize > 6)
        return;
    constexpr Vec2 kCorner{40, 130};
    auto* cake =
        m_view->add(create<Sprite>(fmt::format("collection_act_cake_{}.png", prize)), {.at = {40, 240}, .z = 100});
    cake->setScale(0.3f, 0.6f);
    cake->setOpacity(0);

    // Five scalings of one beat each, ending at half size. They run beside a move and a fade of
    // one beat, so the cake is in the corner after the first beat and wobbles there for four more
    // before it rises.
    std::vector<ActionPtr> squashes;
    for (const Vec2 scale : {Vec2{0.3, 0.2}, {0.15, 0.57}, {0.55, 0.35}, {0.45, 0.52}, {0.5, 0.5}})
        squashes.push_back(act::scaleTo(kAwardCakeBeat, scale.x, scale.y));
    // The last action removes the sprite, so nobody has to keep a pointer to it.
    cake->run(act::sequence(
        act::spawn(act::moveTo(kAwardCakeBeat, kCorner), act::fadeIn(kAwardCakeBeat), act::sequence(squashes)),
        act::spawn(act::moveTo(kAwardCakeRise, {40, 220}), act::scaleTo(kAwardCakeGrow, 0.4f)),
        act::spawn(act::moveTo(kAwardCakeFall, kCorner), act::scaleTo(kAwardCakeFall, 0.2f),
                   act::fadeOut(kAwardCakeFall)),
        act::remove()));
}
