/*
 * Registers stops that show the lobby's social dialogs: ranks, friends, messages, invitations and
 * sharing. All but the last are built by from, which logs in, runs an optional preparation and
 * then taps through the given nodes. The preparations replace or spoil a server reply, or act on
 * the client, so they have to come before the tap that opens the dialog.
 */
#include "hall/friends/FriendList.h"
#include "hall/friends/LoadingFriendsTipsItem.h"
#include "hall/share/ShareHelper.h"
#include "support/Social.h"
#include "tour/Stops.h"
#include "ui/widgets/ListViewX.h"

using namespace engine;
using namespace social;

namespace {

/// A stop that prepares the server, opens a dialog of the lobby, and taps its way on.
tour::Stop from(std::string name, std::vector<std::string> taps, std::function<void(Harness&)> prepare = {}) {
    // The stop runs long after from has returned, so the lambda owns the taps and the preparation
    // instead of referring to them.
    return {std::move(name), [taps = std::move(taps), prepare = std::move(prepare)](Harness& game) {
                game.logIn();
                // Many stops pass no preparation. Calling an empty std::function directly would
                // throw, so the call goes through notify.
                notify(prepare, game);
                for (const std::string& tap : taps)
                    game.click(tap);
            }};
}

auto ranking(int count) {
    return [count](Harness& game) { answerRanking(game, count); };
}

void manyFriends(Harness& game) {
    JsonText list = JsonText::array();
    // Ids run from 500 to 699. Every third row, starting at i = 0, has the long name, and the
    // status goes 2, 1, 0 in the same rhythm, so long names always meet status 2. The last row has
    // 1'234'567 * 200 = 246'913'400 chips; the product would overflow a 32-bit int from 1740 rows
    // on.
    for (int i = 0; i < 200; ++i)
        list.push(server::texts({{"user_id", 500 + i},
                                 {"user_name", i % 3 == 0 ? kLongName : "Ada"},
                                 {"user_sex", i % 2},
                                 {"user_image_id", 1 + i % 9},
                                 {"user_chips", 1'234'567 * (i + 1)},
                                 {"online_status", 2 - i % 3},
                                 {"small_blind", 20000}}));
    answer(game, "Friend.getfriendlist", JsonText::object({{"list", list}}).text());
}

const tour::Stops kStops{
    from("social-ranks", {"Button_rank"}),
    from("social-ranks-card", {"Button_rank", "tab1", "champion/head"}),
    from("social-ranks-0", {"Button_rank"}, ranking(0)),
    from("social-ranks-1", {"Button_rank"}, ranking(1)),
    from("social-ranks-200", {"Button_rank"}, ranking(200)),
    from("social-friends-0", {"Button_friend"}),
    from("social-friends-200", {"Button_friend", "trash"}, manyFriends),
    from("social-friends-card", {"Button_friend", "friends/money"}, [](Harness& game) { befriend(game, 1); }),
    from("social-friends-loading", {"Button_friend"},
         [](Harness& game) { game.spoil("Friend.getfriendlist", server::Fault::stall()); }),
    from("social-messages", {"Button_msg"}),
    from("social-messages-delete", {"Button_msg", "tab1", "trash"}),
    from("social-messages-friends", {"Button_msg", "tab2"}),
    from("social-messages-0", {"Button_msg"}, [](Harness& game) { answer(game, "Message.getmessage", "[]"); }),
    from("social-invite", {"Button_invite"}),
    from("social-share", {}, [](Harness&) { ShareHelper::createInvitionShare(); }),
    {"social-friend-list",
     [](Harness& game) {
         // The layer comes first because the tips item takes its width from the layer's list.
         auto* layer = game.showFelt()->add(create<FriendList>());
         layer->list().setBackground("dlgbg-d-001.png");
         layer->list().addItem(create<LoadingFriendsTipsItem>(layer->list().width()));
         game.step();
     }},
};

} // namespace
