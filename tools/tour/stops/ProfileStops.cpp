/*
 * Shows the profile, prizes, feedback, notices and help. openProfile and the open template log in
 * before they show their view, while the help pages and the prize card stand on the bare felt.
 * Server content, canned answers and album pixels are put in place before the step that uses them.
 * Nearly every stop ends with a short run, so that the dialog has finished moving.
 */
#include "app/Tr.h"
#include "hall/feedback/FeedBackDlg.h"
#include "hall/help/HelpDlg.h"
#include "hall/help/HelpRows.h"
#include "hall/help/LvlTable.h"
#include "hall/notices/SystemAwardNoticeDlg.h"
#include "hall/profile/RechargeCardAwardDlg.h"
#include "hall/profile/ShowOrSubmitAwardDlg.h"
#include "tour/Stops.h"

using namespace engine;

namespace {

// For nodes found by name; openHelp taps by the visible text instead.
void tapAndWait(Harness& game, const std::string& name) {
    game.tap(name);
    game.run(0.4f);
}

void openProfile(Harness& game, const std::string& name = "Tester") {
    game.logIn();
    // The figures are changed on the server after the login but before the panel is tapped, so the
    // profile opens with them.
    game.onPlayer([&](server::World&, server::Player& player) {
        player.name = name;
        player.wins = 41;
        player.losses = 87;
        player.escapes = 3;
        player.experience = 671;
        player.biggestPot = 12'000;
        player.mostChips = 1'234'567;
    });
    tapAndWait(game, "Panel_user");
}

/// A plain head-and-shoulders picture, such as a player might pick from an album: a face, hair and a jumper before a
/// sky, drawn at a few samples a pixel for smooth edges.
platform::AlbumPixels portrait() {
    constexpr int kSide = 128, kSamples = 3;
    // An ellipse: its centre, its two radii and its colour. The first one has its centre at 1.06,
    // below the picture, so only its top shows, from 1.06 - 0.3 = 0.76 of the height downwards.
    struct Blot {
        float x, y, rx, ry;
        std::uint8_t r, g, b;
    };
    // From the back to the front, in shares of the side.
    constexpr Blot kBlots[] = {{0.5f, 1.06f, 0.44f, 0.3f, 46, 125, 140},  {0.5f, 0.36f, 0.25f, 0.24f, 74, 46, 30},
                               {0.5f, 0.7f, 0.09f, 0.12f, 236, 190, 150}, {0.5f, 0.44f, 0.2f, 0.25f, 243, 203, 166},
                               {0.42f, 0.42f, 0.025f, 0.03f, 60, 40, 30}, {0.58f, 0.42f, 0.025f, 0.03f, 60, 40, 30},
                               {0.5f, 0.56f, 0.06f, 0.02f, 200, 100, 90}};
    // Every byte starts at 255. Only the three colour channels are written later, so the fourth
    // stays at 255 and the picture is opaque.
    std::string rgba(kSide * kSide * 4, '\xff');
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            int sum[3] = {};
            // Nine samples in a 3 by 3 grid: the remainder gives the column, the quotient the row.
            for (int sample = 0; sample < kSamples * kSamples; ++sample) {
                // The samples lie at 1/6, 1/2 and 5/6 of the pixel. For x = 64 the middle one is
                // at 64.5 / 128, about 0.504 of the side.
                const float u = (x + (sample % kSamples + 0.5f) / kSamples) / kSide;
                const float v = (y + (sample / kSamples + 0.5f) / kSamples) / kSide;
                // The sky is the colour wherever no ellipse covers the sample. It goes from 150,
                // 200, 240 at the top to nearly 220, 230, 240 at the bottom.
                int colour[3] = {static_cast<int>(150 + 70 * v), static_cast<int>(200 + 30 * v), 240};
                // A later ellipse overwrites an earlier one, so the order of the array decides
                // what lies in front: the face covers the hair, and the eyes cover the face.
                for (const Blot& blot : kBlots)
                    if (std::pow((u - blot.x) / blot.rx, 2.f) + std::pow((v - blot.y) / blot.ry, 2.f) <= 1)
                        colour[0] = blot.r, colour[1] = blot.g, colour[2] = blot.b;
                for (int channel = 0; channel < 3; ++channel)
                    sum[channel] += colour[channel];
            }
            // The mean of the nine samples gives the soft edge. With four samples of 243 and five
            // of 60 the channel is 1272 / 9, cut to 141. Sums stay within 9 * 255, so the mean
            // fits a byte.
            for (int channel = 0; channel < 3; ++channel)
                rgba[(y * kSide + x) * 4 + channel] = static_cast<char>(sum[channel] / (kSamples * kSamples));
        }
    return {kSide, kSide, std::move(rgba)};
}

void showPhoto(Harness& game) {
    // Forty wide letters try how the profile copes with a very long name.
    openProfile(game, std::string(40, 'W'));
    tapAndWait(game, "Button_head");
    // The pixels must be in the script before "Button_add" asks the album for a picture.
    game.script().albumPixels = portrait();
    game.tap("Button_add");
    game.run(1);
}

// The dialog's type is named by the caller and the arguments are deduced. Since it logs in itself,
// callers must not have done so.
template <class Dialog, class... Args>
void open(Harness& game, const Args&... args) {
    game.logIn();
    create<Dialog>(args...)->showOnScene(0);
    game.run(0.4f);
}

void showGoods(Harness& game, const std::string& phone, const std::string& email) {
    // The address comes from the running server, so the picture can be loaded from there. Empty
    // phone and email show the prize unclaimed, filled ones show it claimed.
    const std::string url =
        game.onServer([](server::World& world) { return world.pictureUrl("rank_award_goods@2x.png"); });
    open<ShowOrSubmitAwardDlg>(game, 1, "headphones", url, phone, email);
}

void showLetters(Harness& game) {
    // The canned answer has to stand before the dialog opens and asks for it. It holds one letter
    // with a reply and one without, so both kinds of row appear.
    game.spoil("Feedback.getfeedback", server::Fault::answer(R"({"flag": 1, "success": [
        {"content": "?", "feedback_time": "2026-03-02 11:58", "retime": "2026-03-02 12:00",
         "recontent": "Thanks for telling us. The rules are in the table's menu, and Help has more."},
        {"content": "An older message", "feedback_time": "2026-03-01 09:00"}]})"));
    open<FeedBackDlg>(game);
    // The tap puts the cursor in the field, and the long text that follows fills it beyond a
    // single line.
    game.tap("message");
    game.type(
        "I ate three cards from the pool, and then could not lay my run of hearts, although it was still my turn. "
        "It was in the room with a blind of 500, at about eight in the evening. Is that a rule?");
}

// The list is JSON text and is stored before the login within open. "[]" gives a player without
// notices.
void showNotices(Harness& game, const std::string& list) {
    game.onServer([&](server::World& world) { world.content.set("notices", list); });
    open<SystemAwardNoticeDlg>(game);
}

void showManyNotices(Harness& game) {
    JsonText list = JsonText::array();
    // The first notice is of type 1, the second of type 2 and the other 198 of type 3. The picture
    // types go round from 1 to 6: i = 5 gets 6 and i = 6 gets 1 again.
    for (int i = 0; i < 200; ++i)
        list.push(
            JsonText::object({{"noticeType", i == 0   ? 1
                                             : i == 1 ? 2
                                                      : 3},
                              {"m_picType", 1 + i % 6},
                              {"title", "A title that is far too long"},
                              {"btndesc", "A very long caption"},
                              {"desc", fmt::format("{}", fmt::join(std::vector<std::string>(30, "word"), " "))}}));
    showNotices(game, list.text());
}

void openHelp(Harness& game, std::initializer_list<const char*> taps) {
    game.showFelt();
    HelpDlg::create()->showOnScene();
    game.run(0.3f);
    // The texts are tapped in order, each on the page that the one before has opened: "Level
    // table" is looked for only after "Levels" and its 0.6 s.
    for (const char* text : taps) {
        game.tapText(text);
        game.run(0.6f);
    }
}

// Puts help parts side by side that the other help stops do not build directly. They are placed by
// hand, so a change of one size may make them overlap.
void showFurtherHelp(Harness& game) {
    game.showFelt();
    game.add(create<ColorLayer>(Color(249, 236, 206)));
    game.add(HelpDlg::CreateTechTermPage({850, 130}), {.at = {0, 510}});
    game.add(HelpDlg::CreateTechTermPageItem({"Knock"}, {"Ends the round."}).front(), {.at = {0, 400}});
    game.add(create<LvlUpTipView>(Size(420, 390)));

    auto* table = game.add(create<LvlTable>(Size(420, 260)), {.at = {430, 0}});
    table->addRow({"31", "200,000", "Chips", "A gift", "A prop"});
    auto* row = game.add(create<HelpListViewItem>(400), {.at = {440, 270}});
    row->setItemTitle("A title");
    row->setItemContent("Its text");
    row->showDetailInfo();
    game.run(0.1f);
    // The table gets a moment to lay out its added row first, as the end to scroll to depends on
    // its content.
    table->scrollToEnd();
    game.run(0.5f);
}

const tour::Stops kStops{
    {"profile", [](Harness& game) { openProfile(game); }},
    {"profile-news",
     [](Harness& game) {
         openProfile(game, std::string(40, 'W'));
         tapAndWait(game, "news_frame");
     }},
    {"profile-edit",
     [](Harness& game) {
         openProfile(game);
         tapAndWait(game, "Button_head");
         game.tap("edit_name");
         game.type("A new name");
     }},
    {"profile-edit-photo", showPhoto},
    {"prize-card",
     [](Harness& game) {
         game.showFelt();
         create<RechargeCardAwardDlg>(
             tr("christmas_activity.christmas_activity_get_award_dlg_top_content2", "a 10K recharge card"),
             "4821 7730 1956 0042")
             ->showOnScene();
         game.run(0.3f);
     }},
    {"prize-goods", [](Harness& game) { showGoods(game, "", ""); }},
    {"prize-goods-claimed", [](Harness& game) { showGoods(game, "555 0100", "sam@example.org"); }},
    {"feedback-empty", [](Harness& game) { open<FeedBackDlg>(game); }},
    {"feedback", showLetters},
    {"notices", [](Harness& game) { open<SystemAwardNoticeDlg>(game); }},
    {"notices-none", [](Harness& game) { showNotices(game, "[]"); }},
    {"notices-one",
     [](Harness& game) { showNotices(game, R"([{"title": "Welcome", "desc": "Good luck!", "m_picType": 5}])"); }},
    {"notices-many", showManyNotices},
    {"notices-too-few-chips",
     [](Harness& game) {
         showNotices(game, R"([{"noticeType": 1, "btn": 16, "blind": 50000, "btndesc": "Play", "m_picType": 3}])");
         tapAndWait(game, "_button");
     }},
    {"help", [](Harness& game) { openHelp(game, {"What is a meld?"}); }},
    {"help-levels", [](Harness& game) { openHelp(game, {"Levels"}); }},
    {"help-level-table",
     [](Harness& game) {
         openHelp(game, {"Levels", "Level table"});
     }},
    {"help-further-rows", showFurtherHelp},
};

} // namespace
