/*
 * Makes and updates the rank badge and the player head shared by ranking rows and the award popup,
 * and opens award dialogs after login. A badge is a plain node whose plate and number are found
 * again by tag, so callers can keep just the node and pass it back with a new rank.
 */
#include "activity/rank/ActivityRankHelper.h"

#include "activity/rank/ActivityRankAwardChargeCardDlg.h"
#include "app/ImageHelper.h"
#include "app/Tr.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/CurrentUser.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "hall/profile/ShowOrSubmitAwardDlg.h"
#include "net/http/HttpRequestHelper.h"
#include "ui/ZOrder.h"

using namespace engine;

namespace {

enum BadgePart { kPlate = 1, kNumber = 2 };

constexpr float kHeadScale = 0.6f;
constexpr Size kHeadSize{60, 60};
/// Room that the number keeps on either side of a widened plate.
constexpr float kNumberMargins = 4;

// Compares the exact text, so "1" has a medal while "4" or "01" gives null and falls to the
// numbered plate.
const char* medalOf(const std::string& rank) {
    if (rank == "1")
        return "fame_gold.png";
    if (rank == "2")
        return "fame_silver.png";
    if (rank == "3")
        return "fame_bronze.png";
    return nullptr;
}

// Goods get the dialog that carries the goods' data and contact fields; every other award type
// gets the rank award popup, with its picture animated.
DlgBase* makeAwardDialog(const ActivityRankAwardData& award) {
    if (award.info.awardType == ActivityRankAwardData::kGoods)
        return create<ShowOrSubmitAwardDlg>(award.info.goodsId, award.info.goodsName, award.info.bigImageUrl,
                                            award.info.tel, award.info.email);
    return ActivityRankAwardChargeCardDlg::create(award.rank, award, true);
}

} // namespace

Node* ActivityRankHelper::makeRankIcon(const std::string& rank) {
    if (rank.empty())
        return nullptr;
    auto* icon = create<Node>();
    // Any plate will do to begin with: `updateRankIcon` sets the right picture, number and size
    // before the icon is returned.
    auto* plate = icon->add(create<Sprite>("fame_silver.png"), {.z = 1, .tag = kPlate});
    icon->setSize(plate->boundingBox().size());
    plate->setPosition(icon->size().center());
    icon->add(create<Label>("0", localFont(), 24), {.at = icon->size().center(), .z = 2, .tag = kNumber});
    updateRankIcon(icon, rank);
    return icon;
}

// An empty rank leaves the badge showing what it showed before.
void ActivityRankHelper::updateRankIcon(Node* icon, const std::string& rank) {
    if (!icon || rank.empty())
        return;
    auto* plate = icon->child<Sprite>(kPlate);
    auto* number = icon->child<Label>(kNumber);
    if (!plate || !number)
        return;
    // Undoes the widening for an earlier, longer number; otherwise a reused badge would carry that
    // scale over to a medal or a short rank.
    plate->setScale(1);
    if (const char* medal = medalOf(rank)) {
        plate->setPicture(medal);
        number->setVisible(false);
    } else {
        plate->setPicture("fame_rank_bg.png");
        number->setText(rank);
        number->setVisible(true);
        // A number 50 wide on a plate 45 wide wants 54, so the plate is scaled by 54 / 45 = 1.2,
        // in height as well. The check for a width above 0 keeps the division valid.
        if (const float wanted = number->width() + kNumberMargins; wanted > plate->width() && plate->width() > 0)
            plate->setScale(wanted / plate->width());
    }
    // Measured after the scaling, so the icon grows with its plate, and both parts are then
    // centred anew in the changed size.
    icon->setSize(plate->boundingBox().size());
    plate->setPosition(icon->size().center());
    number->setPosition(icon->size().center());
}

Sprite* ActivityRankHelper::makeHead() {
    auto* head = create<Sprite>("user_head_img_default_male.png");
    head->setScale(kHeadScale);
    return head;
}

void ActivityRankHelper::loadHead(Sprite* head, int imageId, int userId, const std::string& url) {
    // A loaded picture may have any size of its own, so it is stretched to the fixed square. If
    // none is found, the default head keeps its scale.
    ImageHelper::instance().updateUserHeadImage(head, imageId, userId, url, [](Sprite* sprite, bool found) {
        if (found)
            sprite->stretchTo(kHeadSize);
    });
}

void ActivityRankHelper::queryActRankAwardOnLogin() {
    HttpRequestHelper::getActRankAwardOnLogin([](int code, const ActivityRankAwardAndConfigData* config) {
        // A failed query is dropped silently, with no message to the player.
        if (code != 0 || !config)
            return;
        // Listeners get the configuration before any dialog is made, and also when there are no
        // rewards.
        playerHub().notify_event(*config);
        // The status is read again for each award, so dialogs stop appearing once the player is no
        // longer in the hall.
        for (const ActivityRankAwardData& award : config->rewards)
            if (DlgBase* dialog = makeAwardDialog(award); dialog && currentUserStatus() == USER_STATUS::Hall)
                dialog->showOnScene(zOrder::loginAward);
    });
}
