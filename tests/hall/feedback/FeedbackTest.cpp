/*
 * Takes a message through the feedback dialog to the test server and back, and checks what the
 * player sees at each stage. The fixture logs in first, and open reaches the dialog through the
 * settings, so a test can go straight to typing. The last test leaves the server out and fills one
 * list row twice.
 */
#include "app/Tr.h"
#include "data/player/PlayerNotices.h"
#include "engine/widgets/TextField.h"
#include "hall/feedback/FeedBackData.h"
#include "hall/feedback/FeedBackQuestionListItem.h"
#include "hall/settings/SettingDlg.h"
#include "support/Harness.h"
#include "support/SettingsDialog.h"

using namespace engine;

namespace {

class Feedback : public testing::Test, public Harness {
protected:
    Feedback() { logIn(); }

    void open() {
        settingsDialog::openAtTheBottom(*this);
        tap("bt_feedback");
        run(0.3f);
    }

    void send(const std::string& text) {
        tap("message");
        type(text);
        tapText("Send");
        run(0.2f);
    }
};

TEST_F(Feedback, ArrivesIntactAndIsAnswered) {
    // These characters have a meaning in a form or in JSON, or take several bytes. A text decoded
    // once too often would show "A" in place of "%41".
    const std::string text = R"(R&D + 100% "Привет" 你好 %41)";
    open();
    EXPECT_TRUE(showsText(tr("help.feed_back_page_no_data")));
    tapText("Idea");
    run(0.4f);
    send(text);
    const auto calls = onServer([](server::World& world) { return world.faults.calls("Feedback.feedback"); });
    ASSERT_EQ(calls.size(), 1);
    // Type 4 belongs to the "Idea" tab chosen above.
    EXPECT_EQ(calls[0]["type"].asInt(), 4);
    EXPECT_EQ(get<EditBox>("message").text(), "");
    EXPECT_TRUE(showsText(text));
    EXPECT_FALSE(find("scrollBar")) << "one bubble fits";

    // The flag has to be set before the client restarts, as the badge after the new login depends
    // on the answer being there.
    waitUntil([] { return playerNotices().getHasNewFeedBack() == 1; }, "the answer", 25);
    restartClient();
    logIn();
    EXPECT_TRUE(find("Button_setting/sp_tip"));
    open();
    // Opening the page counts as reading the answer, so the flag falls back to 0.
    EXPECT_EQ(playerNotices().getHasNewFeedBack(), 0);
    const std::vector<std::string> shown = texts();
    const auto answer = std::ranges::find_if(shown, [](const std::string& line) { return line.starts_with("Thanks"); });
    // The search for the message starts at the answer, which proves their order. Without an answer
    // it starts at the end and the check fails too.
    EXPECT_NE(std::find(answer, shown.end(), text), shown.end()) << "the answer stands above its message";
    EXPECT_TRUE(find("scrollBar")) << "the message lies below the answer, partly out of sight";
}

TEST_F(Feedback, SendsNoEmptyMessageAndKeepsOneThatFailed) {
    open();
    tapText("Send");
    waitForText(tr("common.user_feedback_text_iuput_tips"));
    EXPECT_EQ(callCount("Feedback.feedback"), 0);

    spoil("Feedback.feedback", server::Fault::httpError());
    // The field keeps 200 characters, so the last of the 201 is dropped. The failed send must
    // leave the rest in place to be sent again.
    send(std::string(201, 'x'));
    waitForText(tr("common.user_feedback_faile"));
    EXPECT_EQ(get<EditBox>("message").text(), std::string(200, 'x'));
}

TEST_F(Feedback, AReusedRowForgetsItsWrapping) {
    auto* row = add(create<FeedBackQuestionListItem>(820));
    FeedBackData record;
    record.content = std::string(200, 'x');
    record.answer = "!";
    row->SetItemData(record, FeedBackQuestionListItem::Speaker::Player);
    EXPECT_EQ(get("bubble").width(), 620 + 48);
    // The first text wrapped, giving 620 + 48 = 668. If the row kept that wrapping width, the
    // bubble for "!" could not shrink to 103.
    row->SetItemData(record, FeedBackQuestionListItem::Speaker::Support);
    EXPECT_EQ(get("bubble").width(), 103);
}

} // namespace
