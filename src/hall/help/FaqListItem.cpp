/*
 * Draws a row with a question in the base part of a ListItem and its answer in the detail part.
 * Setting either text measures the wrapped label and resizes the matching part, so the row grows
 * with its text. Touches and the showing or hiding of the answer all go through setTitileStatus,
 * which keeps colour, arrows and background in step.
 */
#include "hall/help/FaqListItem.h"

#include "engine/scene/Sprite.h"
#include "ui/widgets/Makers.h"

using namespace engine;

Color FaqListItem::titleColor(FaqTitileStatus status) {
    return status == FaqTitileStatus::Expanded ? Color(156, 66, 75) : Color(72, 70, 50);
}

const char* FaqListItem::background(FaqTitileStatus status) {
    return status == FaqTitileStatus::Expanded ? "dlgbg-d-001.png" : "dlgbg-d-002.png";
}

bool FaqListItem::init(float width, float height) {
    constexpr float kMargin = 25;
    ListItem::init(width, height, true);
    m_questionMark = create<Sprite>("hall_setting_qmark.png");
    m_downArrow = create<Sprite>("array_down.png");
    m_upArrow = create<Sprite>("array_up.png");
    AddBaseInfo(m_questionMark, {.at = {kMargin, 0}, .anchor = anchor::left});
    for (Node* arrow : {m_downArrow, m_upArrow})
        AddBaseInfo(arrow, {.at = {width - kMargin, 0}, .anchor = anchor::right});

    const float textX = m_questionMark->width() + 45;
    const float textWidth = width - textX - m_questionMark->width() - 40;
    m_title = makeWrappedLabel("", 24, ink::body, textWidth);
    AddBaseInfo(m_title, {.at = {textX, 0}, .anchor = anchor::left});
    m_detail = makeWrappedLabel("", 22, ink::body, textWidth);
    AddDetailInfo(m_detail, {.at = {textX, 14}, .anchor = anchor::bottomLeft});

    // Calls the override below, which moves the title, the mark and both arrows, so these must
    // exist by now.
    setBaseHeight(height);
    setExpandHeight(72);
    setTitileStatus(FaqTitileStatus::Folded);
    return true;
}

void FaqListItem::setTitleText(const std::string& text) {
    m_title->setText(text);
    // Leaves 18 above and below the centred title: one 30 high gives a base of 66.
    setBaseHeight(m_title->height() + 36);
}

void FaqListItem::setDetailText(const std::string& text) {
    m_detail->setText(text);
    // The added 14 is the distance of the answer from the bottom edge, set in init.
    setExpandHeight(m_detail->height() + 14);
}

void FaqListItem::setBaseHeight(float height) {
    // The list type is spelled out because m_title is a Label* and the others are Node*, from
    // which no common type would be deduced.
    for (Node* part : std::initializer_list<Node*>{m_title, m_questionMark, m_downArrow, m_upArrow})
        part->setY(height / 2);
    ListItem::setBaseHeight(height);
}

void FaqListItem::setTitileStatus(FaqTitileStatus status) {
    using enum FaqTitileStatus;
    // A press leaves the arrows alone, so they go on telling whether the row is open.
    if (status != Pressed) {
        m_downArrow->setVisible(status == Folded);
        m_upArrow->setVisible(status == Expanded);
    }
    m_title->setColor(titleColor(status));
    getContainerButton()->setPictures(background(status), background(status == Expanded ? Folded : Expanded));
}

void FaqListItem::onBtnTouched(TouchPhase phase) {
    using enum FaqTitileStatus;
    // Whatever phase follows the first one, a cancelled touch included, puts back the look that
    // fits isOpen.
    setTitileStatus(phase == TouchPhase::Began ? Pressed : isOpen() ? Expanded : Folded);
}

float FaqListItem::showDetailInfo() {
    setTitileStatus(FaqTitileStatus::Expanded);
    return ListItem::showDetailInfo();
}

float FaqListItem::hideDetailInfo() {
    setTitileStatus(FaqTitileStatus::Folded);
    return ListItem::hideDetailInfo();
}
