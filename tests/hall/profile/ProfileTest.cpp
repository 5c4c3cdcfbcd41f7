/*
 * Drives a logged-in client through the lobby's profile, its editor and the prop, message and
 * prize dialogs, pressing nodes by name as a player would. A test commonly compares what the
 * widgets show with what the server has stored, so a change has to arrive on both sides. Server
 * faults and scripted platform answers are set before the action they are meant to affect. The
 * editor is opened from the profile and lies over it, and both use some of the same node names;
 * the tests that visit both therefore close the editor before they look at the profile.
 */
#include "app/Format.h"
#include "app/Tr.h"
#include "bank/BankDialog.h"
#include "data/player/PlayerProfile.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "engine/widgets/TextField.h"
#include "hall/gifts/GiftItem.h"
#include "hall/gifts/GiftStoreDlg.h"
#include "hall/gifts/PropDlg.h"
#include "hall/gifts/PropDlgGoodsItem.h"
#include "hall/messages/MessageEvents.h"
#include "hall/profile/HallUserInfoDlg.h"
#include "hall/profile/RechargeCardAwardDlg.h"
#include "hall/profile/ShowOrSubmitAwardDlg.h"
#include "hall/profile/UserInfoEditDlg.h"
#include "server/api/Prizes.h"
#include "server/api/Props.h"
#include "support/ExpectedProblems.h"
#include "support/Harness.h"
#include "ui/tips/LoadingHelper.h"

using namespace engine;

namespace {

constexpr char kEdit[] = "Userinfo.edituserinfo";
constexpr char kUpload[] = "Userinfo.uploadImg";

class Profile : public testing::Test, public Harness {
protected:
    // Google Test builds a new fixture for each test, so each one starts with its own login and
    // with the lobby's "Panel_user" within reach.
    Profile() { logIn(); }

    // Reaches the editor by way of the profile, which stays underneath. Tests rely on that when
    // they go back and carry on in the profile.
    void openEditor() {
        click("Panel_user");
        click("Button_head");
    }

    /// Opaque red, 4 by 4.
    void pickPhoto() {
        // Assigning a whole new value also empties the bytes of an earlier pick, so the loop below
        // ends with 16 * 4 = 64 bytes however often this is called.
        script().albumPixels = {4, 4};
        // The explicit length of 4 is needed because the literal holds zero bytes: read as a plain
        // C string it would end after the first byte.
        for (int i = 0; i < 16; ++i)
            script().albumPixels.rgba.append("\xff\0\0\xff", 4);
        click("Button_add", 0.8f);
    }

    // Knows the photo by its size alone, 4 by 4, so it works as long as the ordinary head pictures
    // have another size. The photo test checks that it is false before anything is picked.
    bool showsPhoto(const std::string& head) { return get<Sprite>(head).frame().size() == Size(4, 4); }

    // Returns a copy of the server's record, a snapshot that later changes don't reach. Call it
    // again after an action rather than keeping the result.
    server::Player stored() {
        return onPlayer([](server::World&, server::Player& player) { return player; });
    }
};

TEST_F(Profile, ARenameShowsEverywhere) {
    // One win in three games is 33.3%, which the label below must show with one decimal.
    onPlayer([](server::World&, server::Player& player) { player.wins = 1, player.losses = 2; });
    click("Panel_user");
    EXPECT_EQ(get<Label>("Text_win").text(), "Wins: 33.3%");
    // Entering this name must not send an edit at all; the step gives a request the chance to go
    // out before the calls are counted.
    enter("edit_name", "Tester");
    step();
    EXPECT_EQ(callCount(kEdit), 0);

    // The digits number their own places: the 8 is the eighth character and the last 8 the
    // eighteenth, where the name is cut. The ж takes two bytes in UTF-8, so a cut at 18 bytes
    // would lose one character too many. The quote, backslash, ampersand, plus and percent sign
    // get lost or changed if some step on the way to the server doesn't escape them.
    enter("edit_name", R"(A"\&+%ж89012345678_too_long)");
    waitForText("Saved");
    run(0.1f);
    const std::string name = R"(A"\&+%ж89012345678)";
    EXPECT_EQ(stored().name, name);
    EXPECT_EQ(playerProfile().get_user_name(), name);
    // Compares the beginning alone, so the check holds even where the lobby shortens a long name.
    EXPECT_THAT(get<Label>("Panel_user/Text_name").text(), testing::StartsWith("A\"\\&"));
}

TEST_F(Profile, AReplyAfterClosingEndsTheSpinner) {
    click("Panel_user");
    // Holds the reply back until mendServer, which leaves time to close the dialog while the save
    // is still under way.
    spoil(kEdit, server::Fault::stall());
    enter("edit_name", "Late");
    // The reference keeps the dialog alive after it is closed, so that isRunning can still be
    // asked.
    const RefPtr dialog = topmost<HallUserInfoDlg>();
    click("close");
    ASSERT_FALSE(dialog->isRunning());
    mendServer();
    // The late reply must still update the client's profile although the dialog that asked for it
    // has gone.
    waitUntil([] { return playerProfile().get_user_name() == "Late"; });
    // Without a parent the spinner is on no scene. Had the closed dialog been the one to take it
    // away, it would hang there for good.
    EXPECT_FALSE(LoadingHelper::getInstance().parent());
}

TEST_F(Profile, APhotoShowsEverywhereAndOutlastsTheRun) {
    openEditor();
    // No picture has been put into the script yet, which the editor must report as a cancelled
    // choice.
    click("Button_add", 0.8f);
    EXPECT_TRUE(showsText(tr("user_info_detail_page.select_album_image_cancel_err")));
    // A 4 by 4 picture needs 64 bytes at four per pixel, and this text has 10, so the size and the
    // data disagree.
    script().albumPixels = {4, 4, "not pixels"};
    click("Button_add", 0.8f);
    EXPECT_TRUE(showsText(tr("user_info_detail_page.select_album_image_format_err")));
    EXPECT_FALSE(showsPhoto("Sp_head"));
    pickPhoto();
    EXPECT_TRUE(showsPhoto("Sp_head"));
    tap("CheckBox_male");
    // Read before the save: the tap on the box changes the dialog and not yet the server. The
    // value is 0 or 1, so 1 - sex below is the other one.
    const int sex = stored().sex;

    // The count of 1 spends the fault on the first upload; the second press of the same button
    // then goes through with the photo and the sex still chosen.
    spoil(kUpload, server::Fault::httpError(), 1);
    tap("Button_confrim");
    waitForText(tr("user_info_detail_page.save_user_head_image_err_tips"));
    // The spinner covers the dialog and takes touches, so the second press has to wait until it
    // has gone.
    waitUntil([&] { return !find("loading"); });
    click("Button_confrim");
    EXPECT_EQ(stored().imageId, server::Player::kOwnPicture);
    EXPECT_EQ(stored().sex, 1 - sex);
    pressBack();
    run(0.3f);
    EXPECT_FALSE(topmost<UserInfoEditDlg>());
    EXPECT_TRUE(showsPhoto("Button_head/Sprite_head"));
    EXPECT_TRUE(showsPhoto("Panel_user/Sprite_head"));

    // The new client starts without the picture in memory. It arrives some time after the login,
    // hence the wait instead of a direct check.
    restartClient();
    logIn();
    waitUntil([&] { return showsPhoto("Panel_user/Sprite_head"); });
}

// Covers two ways to store something other than what the editor shows: a picture that was chosen
// earlier and then replaced, and the shortened name from the label.
TEST_F(Profile, SavesThePictureThatIsShownAndTheWholeName) {
    const std::string longName(40, 'W');
    // Forty letters are more than an entry in the name field keeps, so the name is put straight
    // into the server's record.
    onPlayer([&](server::World&, server::Player& player) { player.name = longName, player.imageId = 3; });
    openEditor();
    // Picture 3 is the stored one already, so confirming it changes nothing and must cost no
    // request.
    tap("Button_icon_3");
    click("Button_confrim", 0.1f);
    EXPECT_EQ(callCount(kEdit), 0);

    pickPhoto();
    // Choosing a ready-made picture after the photo discards the photo. The cancelled album visit
    // that follows must not bring it back: no upload may happen, and picture 7 is what gets
    // stored.
    tap("Button_icon_7");
    script().albumPixels = {platform::AlbumPixels::kCancelledWidth};
    click("Button_add", 0.8f);
    click("Button_confrim");
    EXPECT_EQ(callCount(kUpload), 0);
    EXPECT_EQ(stored().imageId, 7);
    // The editor's label shows this name cut short. Saving the label's text would overwrite the
    // full name with the cut one.
    EXPECT_EQ(stored().name, longName);
    EXPECT_EQ(get<Sprite>("Panel_user/Sprite_head").pictureName(), "user_head_img_7.png");

    // After a refusal the editor must return to picture 7, the last one the server accepted, and
    // not stay on picture 2.
    spoil(kEdit, server::Fault::refuse());
    tap("Button_icon_2");
    tap("Button_confrim");
    waitForText("Not saved.");
    EXPECT_EQ(get<Sprite>("Sp_head").pictureName(), "user_head_img_7.png");
}

TEST_F(Profile, TheNameFieldStartsEmptyAndEachEntryEmptiesIt) {
    const std::string longName(40, 'W');
    onPlayer([&](server::World&, server::Player& player) { player.name = longName; });
    openEditor();
    // The order matters: the editor lies on top and is dealt with first. Once it is closed, the
    // same node names lead to the profile beneath.
    for (const std::string dialog : {"the editor", "the profile"}) {
        EXPECT_NE(get<Label>("Text_name").text(), longName) << dialog << " shows the name shortened";
        tap("edit_name");
        // The current name stands in the label, not in the field, so typing starts a new name and
        // isn't added to the old one.
        EXPECT_EQ(get<EditBox>("edit_name").text(), "") << dialog;
        type("Rivers");
        press(Key::Enter);
        step();
        EXPECT_EQ(get<EditBox>("edit_name").text(), "") << dialog;
        EXPECT_EQ(get<Label>("Text_name").text(), "Rivers") << dialog;
        if (dialog == "the editor")
            goBack();
    }
    // The entry in the profile saves by itself, without a confirm button, so it is enough to wait
    // for the message.
    waitForText("Saved");
    EXPECT_EQ(stored().name, "Rivers");
}

TEST_F(Profile, EachNameFieldPlacesItsPartsByTheNameItShowsAndLeavesThemWhileThePlayerTypes) {
    const struct {
        std::string dialog;
        /// By how much the panel is wider than the name.
        float room;
        /// The pencil's place, beyond the name's width and from the panel's middle.
        Vec2 pencil;
        /// Where the name starts once one has been entered.
        float nameX;
        /// Whether the entry itself puts the name there, wherever the layout has it.
        bool entryPlacesTheName;
    } fields[] = {{"the editor", 65, {37.5, -5}, 12, false}, {"the profile", 46, {10, 0}, 5, true}};
    // Further along the name's line than any place of a name field.
    constexpr Relative kElsewhere{{0, 0.5}, {30, 0}};
    // At 14 characters the name stays below the limit of 18 and comes through whole, yet its width
    // differs from the first name's, so the parts have to move.
    const std::string typed = "Rivers of Wide";
    openEditor();
    for (const auto& [dialog, room, pencil, nameX, entryPlacesTheName] : fields) {
        SCOPED_TRACE(dialog);
        Label& name = get<Label>("Text_name");
        Node& panel = *name.parent();
        Node& icon = *panel.find("Sp_icon");
        const auto expectPlacedByTheName = [&] {
            // A name 100 wide makes the editor's panel 165 wide with the pencil at x = 137.5, 5
            // below the middle. In the profile the same name gives 146 and 110, at the middle.
            EXPECT_FLOAT_EQ(panel.width(), name.width() + room);
            EXPECT_EQ(panel.find("edit_name")->size(), panel.size());
            EXPECT_EQ(icon.position(), Vec2(name.width() + pencil.x, panel.height() / 2 + pencil.y));
        };
        // The layout has to be right for the name the dialog opens with, before anything is
        // entered.
        expectPlacedByTheName();
        if (dialog == "the editor") {
            EXPECT_EQ(name.anchor(), anchor::left);
            EXPECT_EQ(icon.anchor(), anchor::center);
            EXPECT_EQ(name.position(), Vec2(nameX, panel.height() / 2));
        }
        // The profile's layout has the name where an entry puts it: had it another place, the entry must move it.
        if (entryPlacesTheName)
            name.setPin({.at = kElsewhere});

        // Kept to show that typing alone leaves the panel as it is; the new width comes with the
        // entry.
        const Size before = panel.size();
        tap("edit_name");
        type(typed);
        // The box, as the keyboard's own field, lies over the name and the pencil, which stay as they were.
        Node& box = *panel.find("edit_name");
        EXPECT_GT(box.z(), std::max(name.z(), icon.z()));
        EXPECT_TRUE(name.isShown());
        EXPECT_EQ(icon.opacity(), 255);
        EXPECT_EQ(panel.size(), before);
        press(Key::Enter);
        step();
        EXPECT_EQ(name.text(), typed);
        // After the entry the box goes back to the bottom of the three, under the name and the
        // pencil.
        EXPECT_EQ(std::tuple(box.z(), name.z(), icon.z()), std::tuple(1, 2, 3));
        expectPlacedByTheName();
        EXPECT_EQ(name.position(), Vec2(nameX, panel.height() / 2));
        if (dialog == "the editor")
            goBack();
    }
    waitForText("Saved");
}

TEST_F(Profile, ASaveGivenUpByTheSpinnersCloseButtonTellsNothingLater) {
    openEditor();
    // The request reaches the server and is carried out there; what is held back is the reply.
    // That is why picture 5 is stored although the player gave up waiting.
    spoil(kEdit, server::Fault::stall());
    tap("Button_icon_5");
    click("Button_confrim");
    click("loading/close");
    EXPECT_FALSE(find("loading"));
    mendServer();
    // A second gives the late reply time to arrive. It must then be dropped without a message.
    run(1);
    EXPECT_EQ(stored().imageId, 5) << "the server had it already";
    EXPECT_FALSE(showsText(tr("common.common_save_info_success")));
    EXPECT_TRUE(topmost<UserInfoEditDlg>());
}

TEST_F(Profile, TheServerTakesAPhotoOnlyFromItsAccount) {
    openEditor();
    pickPhoto();
    // Changes the account on the client alone, so the upload names one the server doesn't know.
    // The picture must then stay as it was.
    playerProfile().set_user_account("somebody else");
    tap("Button_confrim");
    waitForText("Not saved. Unknown account.");
    EXPECT_NE(stored().imageId, server::Player::kOwnPicture);
}

TEST_F(Profile, ASocialAccountCannotBeEdited) {
    // Set before the dialogs are made. The press on the head then opens no editor, and the profile
    // comes without the name field and the pencil.
    playerProfile().set_user_type(UserBaseInfo::kFacebook);
    openEditor();
    EXPECT_FALSE(topmost<UserInfoEditDlg>());
    EXPECT_FALSE(find("edit_name"));
    EXPECT_FALSE(find("Sp_icon"));
}

TEST_F(Profile, IsNotMadeWithoutItsLayout) {
    const ExpectedProblems problems;
    const TemporaryFolder empty;
    // With an empty folder as the asset root no layout can be loaded, and create must return null
    // instead of a half-built dialog. The problems this reports are expected while the object
    // above lives.
    files().setAssetRoot(empty.path());
    EXPECT_FALSE(create<HallUserInfoDlg>());
    EXPECT_FALSE(create<UserInfoEditDlg>());
}

TEST_F(Profile, TheNewsCoverTheStatisticsOnlyWhileOpen) {
    click("Panel_user");
    // Noted while the statistics are visible. Once the news cover them the label can't be looked
    // up, but its place is still needed for the taps below.
    const Vec2 elsewhere = get("Text_chips").worldPosition();
    click("news_frame");
    EXPECT_FALSE(find("Panel_data"));
    tapText("20 more experience takes you to level 2.");
    run(0.3f);
    EXPECT_TRUE(find("Panel_data"));

    click("news_frame");
    // The first tap beside the news closes them. The second, at the same place, finds them closed
    // and must leave the frame at its folded height of 52.
    tapAt(elsewhere);
    run(0.3f);
    EXPECT_TRUE(find("Panel_data"));
    tapAt(elsewhere);
    step();
    EXPECT_EQ(get("news_frame").height(), 52);
}

TEST_F(Profile, LeadsToThePropsAndTheBank) {
    click("Panel_user");
    click("Button_proterty");
    ASSERT_TRUE(topmost<PropDlg>());
    click("close");
    tap("Button_bank");
    // The bank comes up some time after the tap, so this waits for it rather than checking at
    // once.
    waitUntil([&] { return topmost<BankDialog>(); });
}

TEST_F(Profile, ChipsSpentAndWonBehindItShowAtOnce) {
    constexpr int kRose = 10004;
    // The card has to be in the server's record before the dialogs open, so that the prop list
    // finds it there.
    onPlayer([](server::World&, server::Player& player) { server::addProps(player, server::kRandomChipCard, 1); });
    click("Panel_user");
    click("Button_proterty");
    click("add");
    // Gives null until the gift is on show, so the same lambda serves as the condition to wait for
    // and then as the node to tap.
    const auto rose = [&] { return topmost<GiftItem>([](GiftItem& item) { return item.gift().giftId == kRose; }); };
    waitUntil(rose);
    tap(rose());
    run(0.3f);
    click("left", 1);
    click("close");
    click("tab1");
    tap(topmost<PropDlgGoodsItem>([](PropDlgGoodsItem& cell) { return cell.name() == "cell0"; }));
    run(0.4f);
    click("operation", 1);
    answerDialog(tr("common.common_confirm_btn_label"));
    click("close");

    const std::int64_t chips = stored().chips;
    // Guards the two checks below: with the balance still at its starting 10000 they would pass
    // without anything having been refreshed.
    ASSERT_NE(chips, 10000);
    EXPECT_EQ(get<Label>("Text_chips").text(), convertAmount2StrNoTran(chips));
    EXPECT_EQ(get<Label>("Text_money").text(), convertAmount2StrTran(chips));
}

TEST_F(Profile, AMessageLeadsToItsPrize) {
    // Builds a message list with one entry, to which the given members are added, and raises the
    // refresh event so that the open dialog fetches it. btn_type 1 leads to a card number and 2 to
    // goods.
    const auto openPrize = [&](const std::string& members) {
        spoil("Message.getmessage",
              server::Fault::answer(R"({"flag": 1, "success": [{"msg_id": "1", "msg_type": "1", )" + members + "}]}"));
        events().raise(kMessageRefreshEvent);
        run(0.5f);
        answerDialog(tr("common.common_check_label"));
    };
    click("Button_msg");
    openPrize(R"("btn_type": 1, "card_num": "4821")");
    EXPECT_TRUE(showsText("4821"));
    pressBack();
    run(0.3f);
    openPrize(R"("btn_type": 2, "info": {"state": 1, "goodsname": "A mug", "tel": "555"})");
    EXPECT_TRUE(showsText("You have won: A mug"));
}

TEST_F(Profile, APrizeIsClaimedWithBothDetails) {
    int refreshes = 0;
    // Declared after the counter it refers to, so it is destroyed first and no event can reach a
    // counter that is gone.
    const Subscription listener = events().listen(kMessageRefreshEvent, [&] { ++refreshes; });
    create<ShowOrSubmitAwardDlg>(5, "A mug", "", "", "")->showOnScene();
    run(0.3f);
    // The quotes in the address and the plus and space in the phone number must reach the server
    // unchanged. In a form-encoded request a bare plus would be read as a space.
    enter("email", R"("sam"@example.org)");
    answerDialog("Send");
    // With the phone number still lacking, Send must make no request and leave the dialog open for
    // the second entry.
    EXPECT_EQ(callCount("Activitycenter.cardgoods"), 0);
    enter("phone", "+1 555");
    answerDialog("Send");
    waitUntil([&] { return !topmost<ShowOrSubmitAwardDlg>(); });
    // The contact is copied because stored() returns a temporary that ends with this statement.
    // Prizes are filed under their id as text, so prize 5 is found under "5".
    const server::PrizeContact saved = stored().areas.get<server::PrizeContacts>().byPrize["5"];
    EXPECT_EQ(saved.email, R"("sam"@example.org)");
    EXPECT_EQ(saved.tel, "+1 555");
    EXPECT_EQ(refreshes, 1);

    // Given an address that was saved before, the dialog offers OK in place of Send. It closes
    // without another request, so the count stays at 1.
    create<ShowOrSubmitAwardDlg>(5, "A mug", "", "", saved.email)->showOnScene();
    answerDialog("OK");
    EXPECT_FALSE(topmost<ShowOrSubmitAwardDlg>());
    EXPECT_EQ(callCount("Activitycenter.cardgoods"), 1);

    create<RechargeCardAwardDlg>("A card", "1234")->showOnScene();
    answerDialog("Copy");
    EXPECT_EQ(script().clipboard, "1234");
}

} // namespace
