/*
 * Builds a centred row out of a turning circle, a still icon at the same spot, and a label to
 * their right.
 */
#include "hall/friends/LoadingFriendsTipsItem.h"

#include "app/Tr.h"
#include "engine/actions/Actions.h"
#include "hall/LobbyTimes.h"
#include "hall/rank/PlayerParts.h"
#include "ui/widgets/Makers.h"

using namespace engine;

bool LoadingFriendsTipsItem::init(float width) {
    setSize({width, kPlayerRowHeight});
    auto* circle = create<Sprite>("login/common_loading_circle2.png");
    Label* label = makeLabel(tr("friends.load_friends_data_tips"), 24, ink::body);
    // Half the width of circle, gap and label together. A circle of 40 and a label of 200 give
    // 125: the circle spans -125 to -85 from the centre and the label -75 to 125.
    const Vec2 reach((circle->width() + label->width() + 10) / 2, 0);
    const Placement spinner{.at = size().center() - reach + Vec2(circle->width() / 2, 0)};
    add(create<Sprite>("login/common_loading_icon2.png"), spinner);
    add(circle, spinner)->run(act::forever(act::rotateBy(lobbyTimes::kSpinnerTurnSeconds, 360)));
    add(label, {.at = size().center() + reach, .anchor = anchor::right});
    return true;
}
