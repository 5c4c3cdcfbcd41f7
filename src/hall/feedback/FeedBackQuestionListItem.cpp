/*
 * Shows one side of a feedback record as a row whose height follows its text. SetItemData fills
 * the parts and then places them, since each position depends on the measured time, text and
 * bubble. One layout serves both speakers, mirrored for the support.
 */
#include "hall/feedback/FeedBackQuestionListItem.h"

#include "app/ImageHelper.h"
#include "app/Tr.h"
#include "data/player/PlayerProfile.h"
#include "engine/scene/NineSlice.h"
#include "hall/feedback/FeedBackData.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr Size kHeadSize{80, 80};
constexpr Color kInk{90, 70, 52};

} // namespace

bool FeedBackQuestionListItem::init(float width) {
    // The height is 0 until SetItemData has measured the text.
    Layout::init({width, 0});
    m_time = add(makeLabel("", 20, kInk));
    m_headFrame = add(create<Node>(), {.size = kHeadSize});
    m_headFrame->setClip(Clip::Ellipse);
    m_bubble = add(create<NineSlice>(), {.name = "bubble"});
    m_text = add(makeLabel("", 24, kInk));
    return true;
}

void FeedBackQuestionListItem::SetItemData(const FeedBackData& record, Speaker speaker) {
    const bool isAnswer = speaker == Speaker::Support;
    showHead(speaker);
    m_time->setText(isAnswer ? record.answerTime : record.feedbackTime);
    showText(isAnswer ? record.answer : record.content);
    // The bubble is sized from the text, so showText has to run first. It is 48 points wider and
    // 32 higher, but at least 103 wide, so that a very short text still gets a full bubble.
    m_bubble->init(isAnswer ? "feed_back_page_system_question_bg.png" : "feed_back_page_player_question_bg.png",
                   {std::max(103.f, m_text->width() + 48), m_text->height() + 32}, {50, 25, 2, 2});
    layOut(speaker);
}

// A new sprite each time, so that a photo which comes late can't land on an answer's row.
void FeedBackQuestionListItem::showHead(Speaker speaker) {
    m_headFrame->removeAllChildren();
    auto* head = m_headFrame->add(create<Sprite>(), {.at = kHeadSize.center()});
    // An answer's row ends here and never asks for the player's photo.
    if (speaker == Speaker::Support)
        return head->setPicture("sys_icon_8080.png");
    // A stock picture chosen by sex is set first, and the player's own photo is asked for after
    // it.
    head->setPicture(playerProfile().get_user_sex() != 0 ? "feed_back_page_system_head_img1.png"
                                                         : "feed_back_page_system_head_img.png");
    ImageHelper::instance().updateMyselfHeadImage(head, [](Sprite* sprite, bool) { sprite->stretchTo(kHeadSize); });
}

void FeedBackQuestionListItem::showText(const std::string& text) {
    // The box is cleared first so that the text is measured unwrapped. Only a text over the limit
    // is wrapped: in a row of 820 points that is 820 - 80 - 120 = 620.
    m_text->setBox({});
    m_text->setText(text);
    if (const float limit = width() - kHeadSize.width - 120; m_text->width() > limit)
        m_text->setBox({limit, 0});
}

// Positions are written for the player's side, with y counted from the bottom. For the support x
// is taken from the right edge and the anchor flips: in a row of 820 the bubble's left edge at 108
// becomes a right edge at 712.
void FeedBackQuestionListItem::layOut(Speaker speaker) {
    const bool isMirrored = speaker == Speaker::Support;
    const auto place = [&](Node* part, float x, float y) {
        part->setAnchor(isMirrored ? anchor::bottomRight : anchor::bottomLeft);
        part->setPosition({isMirrored ? width() - x : x, y});
    };
    const float bubbleX = 24 + kHeadSize.width + 4;
    const float bubbleY = m_time->height() + 16;
    const float top = bubbleY + m_bubble->height();
    place(m_time, kHeadSize.width + 48, 0);
    place(m_bubble, bubbleX, bubbleY);
    // The head's top is level with the bubble's, so beside a tall bubble it stays at the first
    // lines.
    place(m_headFrame, 24, top - kHeadSize.height);
    place(m_text, bubbleX + 32, top - 16 - m_text->height());
    // The 32 points above the bubble keep it apart from the row over it.
    setSize({width(), top + 32});
}
