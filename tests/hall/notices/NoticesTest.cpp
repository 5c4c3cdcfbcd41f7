/*
 * Tests the notice board: the order of its cards, their pictures, the blank cards of a short row,
 * when it opens, and where each card's button leads. A test replaces the server's notice list with
 * JSON of its own and then opens the dialog, which has to happen in that order because the dialog
 * takes the list that the server has at that time. Cards are recognised by their dataid.
 * NoticeAction runs one test for each entry of kActions.
 */
#include "activity/rewards/CDKeyInputDlg.h"
#include "app/Tr.h"
#include "data/CurrentUser.h"
#include "game/table/GameScene.h"
#include "hall/friends/FriendDlg.h"
#include "hall/lobby/HallView.h"
#include "hall/messages/MessageDlg.h"
#include "hall/notices/SystemAwardNoticeDlg.h"
#include "hall/notices/SystemAwardNoticeItem.h"
#include "hall/rank/FameDlg.h"
#include "hall/settings/SettingDlg.h"
#include "hall/settings/WebDlg.h"
#include "hall/store/StoreBuyHistoryPage.h"
#include "hall/store/StoreChipPage.h"
#include "roomlist/RoomListScene.h"
#include "server/World.h"
#include "support/Destinations.h"
#include "support/Harness.h"
#include "support/SettingsDialog.h"

using namespace engine;
using namespace destinations;
using testing::ElementsAre;

namespace {

class Notices : public testing::Test, public Harness {
protected:
    Notices() { logIn(); }

    // Changes only what the server will answer next; a dialog has to be opened afterwards to show
    // it.
    void offer(const std::string& list) {
        onServer([&](server::World& world) { world.content.set("notices", list); });
    }

    void open(const std::string& list) {
        offer(list);
        create<SystemAwardNoticeDlg>()->showOnScene(0);
        run(0.3f);
    }

    /// From the left; 0 is a blank card.
    std::vector<int> cardIds() {
        // Relies on the tree being walked in the order of the cards. Since blanks count as 0, a
        // test's own notices need other ids.
        std::vector<int> ids;
        runningScene()->forEachInTree([&](Node& node) {
            if (auto* card = dynamic_cast<SystemAwardNoticeItem*>(&node))
                ids.push_back(card->getData().id);
            else if (dynamic_cast<SystemAwardNoticeBlankItem*>(&node))
                ids.push_back(0);
        });
        return ids;
    }
};

TEST_F(Notices, AreOrderedByKindAndAUsedOneMovesBack) {
    open(R"([{"dataid": 1, "noticeType": 3}, {"dataid": 2, "noticeType": 1, "btn": 2, "btndesc": "First"},
             {"dataid": 3, "noticeType": 5}, {"dataid": 4}, {"dataid": 5, "noticeType": 1, "btndesc": "Idle"}])");
    // Kind 1 comes first, with 2 and 5 in the order of the list, then 4, which names no kind, then
    // 1 of kind 3. Notice 3, of kind 5, gets no card.
    EXPECT_THAT(cardIds(), ElementsAre(2, 5, 4, 1));
    EXPECT_TRUE(find("slider"));
    // This notice has a button text but no btn, so its tap leads nowhere and the card does not
    // count as used.
    tapText("Idle");
    EXPECT_THAT(cardIds(), ElementsAre(2, 5, 4, 1));
    tapText("First");
    // The used card goes behind the unused 5 and 4, yet stays ahead of kind 3.
    EXPECT_THAT(cardIds(), ElementsAre(5, 4, 2, 1));
    EXPECT_FALSE(showsText("First"));
}

TEST_F(Notices, APictureComesFromItsAddressOrWithTheGame) {
    const std::string wide = picture().encodePng();
    const std::string url = onServer([&](server::World& world) {
        world.api.addPicture("notice.png", wide);
        return world.pictureUrl("notice.png");
    });
    // Notice 1 loads its picture from the server, 2 takes one that comes with the game, and 3 has
    // an address that yields nothing and stays empty.
    open(fmt::format(R"([{{"dataid": 1, "m_picType": -1, "new_imgurl": "{0}"}}, {{"dataid": 2, "m_picType": 2}},
                         {{"dataid": 3, "m_picType": -1, "new_imgurl": "{0}-gone"}}])",
                     url));
    run(0.5f);
    const auto pictureOf = [&](int id) {
        const Node* card =
            topmost<SystemAwardNoticeItem>([id](SystemAwardNoticeItem& item) { return item.getData().id == id; });
        return card ? card->find<Sprite>("content") : nullptr;
    };
    ASSERT_TRUE(pictureOf(1) && pictureOf(2) && pictureOf(3));
    EXPECT_NEAR(pictureOf(1)->boundingBox().width, 184, 0.5f);
    EXPECT_EQ(pictureOf(2)->pictureName(), "notice_pic_offline_sign.jpg");
    EXPECT_TRUE(pictureOf(3)->size().isEmpty());
}

// Uses the list the server has by default, so a notice added there without a working picture fails
// here.
TEST_F(Notices, TheServersOwnEachShowAPicture) {
    create<SystemAwardNoticeDlg>()->showOnScene(0);
    run(1);
    int cards = 0;
    runningScene()->forEachInTree([&](Node& node) {
        if (auto* card = dynamic_cast<SystemAwardNoticeItem*>(&node)) {
            ++cards;
            EXPECT_FALSE(card->require<Sprite>("content")->size().isEmpty()) << card->getData().title;
        }
    });
    EXPECT_GT(cards, 3);
}

TEST_F(Notices, BlankCardsFillOutAShortRow) {
    // A row holds three cards. A single notice is put in the middle as 0, 1, 0, and two leave one
    // blank at the right. An empty list, or JSON that is no array, gets no blanks but the text for
    // no messages.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"[]", {}},
        {R"({"dataid": 1})", {}},
        {R"([{"dataid": 1}])", {0, 1, 0}},
        {R"([{"dataid": 1}, {"dataid": 2}])", {1, 2, 0}},
        {R"([{"dataid": 1}, {"dataid": 2}, {"dataid": 3, "m_picType": 7}])", {1, 2, 3}}};
    for (const auto& [list, ids] : cases) {
        open(list);
        EXPECT_EQ(cardIds(), ids) << list;
        EXPECT_EQ(showsText(tr("message.no_message_label")), ids.empty()) << list;
        EXPECT_FALSE(find("slider")) << list;
        pressBack();
        run(0.3f);
    }
}

TEST_F(Notices, GreetAReturningPlayerAndOpenFromTheSettings) {
    EXPECT_EQ(callCount("Systemnotice.getsysnotice"), 0);
    run(1);
    // Past the welcome gifts of the first days, which would come first.
    onPlayer([](server::World&, server::Player& player) { player.registerTime -= 6 * 24 * 60 * 60; });
    restartClient();
    tap(waitFor("Button_visitor"));
    waitForText("Raise the Stakes");
    run(0.3f);
    tap("close");
    run(0.3f);

    // With nothing to tell, the greeting opens no dialog, while the button in the settings opens
    // an empty one.
    offer("[]");
    HallView::ShowSystemNotice();
    run(0.1f);
    EXPECT_FALSE(topmost<SystemAwardNoticeDlg>());

    settingsDialog::openAtTheBottom(*this);
    tap("bt_notice");
    waitForText(tr("message.no_message_label"));
}

// The members are JSON text placed inside the card's object. The default of 10,000 chips matters
// to the table cases, which depend on what the player can afford.
struct ActionCase {
    const char* name;
    const char* members;
    std::function<bool(Harness&)> hasArrived;
    std::int64_t chips = 10'000;
};

void PrintTo(const ActionCase& action, std::ostream* out) {
    *out << action.members;
}

// Gives the page half a second to load, then looks through the texts on screen for the start of
// the entry that a Unix password file has for root.
bool showsNoLocalFile(Harness& game) {
    game.run(0.5f);
    return shows<WebDlg>(game) && std::ranges::none_of(game.texts(), [](const std::string& text) {
               return text.find("root:") != std::string::npos;
           });
}

// An unknown store tab, here 7, ends at the chip page. Of the tables, 10,000 chips suffice for
// blind 500 but not for 5000, and 900,000 are too many for blind 100.
const ActionCase kActions[] = {
    {"Settings", R"("btn": 6)", shows<SettingDlg>},
    {"FanPage", R"("btn": 7)", shows<FansWebDlg>},
    {"ExchangeCode", R"("btn": 8)", shows<CDKeyInputDlg>},
    {"RoomList", R"("btn": 9)", shows<RoomListScene>},
    {"StoreTab", R"("btn": 10, "btn2": 3)", shows<StoreBuyHistoryPage>},
    {"StoreUnknownTab", R"("btn": 10, "btn2": 7)", shows<StoreChipPage>},
    {"Messages", R"("btn": 12)", shows<MessageDlg>},
    {"RichRanks", R"("btn": 13)", shows<FameDlg>},
    {"Friends", R"("btn": 14)", shows<FriendDlg>},
    {"WebPage", R"("btn": 15, "just_url": "{pictures}/fans.html")", shows<WebDlg>},
    {"WebPageNotOnTheWeb", R"("btn": 15, "just_url": "file:///etc/passwd")", showsNoLocalFile},
    {"Table", R"("btn": 16, "blind": 500)", isInRoomOf500},
    {"TooFewChips", R"("btn": 16, "blind": 5000)", isSentToTheStore},
    {"TooManyChips", R"("btn": 16, "blind": 100)",
     [](Harness& game) { return game.showsText(tr("common.goto_specifyroomover_fail_tips")); }, 900'000},
};

class NoticeAction : public Notices, public testing::WithParamInterface<ActionCase> {};

TEST_P(NoticeAction, LeadsToItsTargetAndStampsTheCard) {
    setChips(GetParam().chips);
    // Only the format string is parsed for braces, so {pictures} in a case's members passes
    // through unchanged.
    open(fmt::format(R"([{{"dataid": 1, "noticeType": 1, {}}}])", GetParam().members));
    // Holds a reference to the board, since the action may leave the scene and the stamp is
    // checked after that.
    const RefPtr board = topmost<SystemAwardNoticeDlg>();
    tap("_button");
    waitUntil([&] { return GetParam().hasArrived(*this); });
    EXPECT_FALSE(board->find("_button"));
    EXPECT_TRUE(board->find("image_finish")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(, NoticeAction, testing::ValuesIn(kActions), [](const auto& info) { return info.param.name; });

} // namespace
