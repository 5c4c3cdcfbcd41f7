/*
 * Lays out a rule row on top of ListItem: a strip with an icon, a title and an arrow, and a detail
 * text that unfolds. Setting a title or a detail text also sets the matching height, so the row
 * fits its content. Touches and folding both pass through setTitileStatus, which chooses the arrow
 * and the title's color.
 */
#include "game/extras/rules/RulesListItem.h"

#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr float kDetailMargin = 18;

} // namespace

bool RulesListItem::init(float width, float baseHeight) {
    ListItem::init(width, baseHeight, true);
    getContainerButton()->setPictures("rulesofpaly_bk1.png", "rulesofpaly_bk1.png");
    createTitle(width, baseHeight);
    createDetail(width);
    return true;
}

void RulesListItem::createTitle(float width, float baseHeight) {
    AddBaseInfo(create<NineSlice>("rulesofpaly_teb.png", Size(width, 44), Rect(15, 0, 4, 44)),
                {.at = {width / 2, 26}, .anchor = anchor::bottom, .z = 9});
    const float iconY = baseHeight / 2 + 10;
    AddBaseInfo(m_icon = create<Sprite>("rulesofpaly_bear1.png"), {.at = {5, iconY}, .anchor = anchor::left, .z = 10});
    // Both arrows share one place, as setTitileStatus shows one at a time.
    const Placement atRight{.at = {width - 25, iconY}, .anchor = anchor::right, .z = 10};
    AddBaseInfo(m_closedArrow = create<Sprite>("rulesofpaly_btn2.png"), atRight);
    AddBaseInfo(m_openArrow = create<Sprite>("rulesofpaly_btn1.png"), atRight);

    const float x = m_icon->width() + 25;
    const Placement afterIcon{.at = {x, baseHeight / 2}, .anchor = anchor::left, .z = 10};
    // The wrap width leaves out the icon's width twice and 65 more: a row of 512 with an icon 60
    // wide leaves 327.
    AddBaseInfo(m_title = makeWrappedLabel("", 24, ink::body, width - x - 40 - m_icon->width()), afterIcon);
    AddBaseInfo(m_titlePicture = create<Sprite>(), afterIcon);
    // Must follow the creation of the arrows and the title, which it uses unchecked.
    setTitileStatus(RulesTitileStatus::Closed);
}

void RulesListItem::createDetail(float width) {
    AddDetailInfo(m_detail = makeWrappedLabel("", 22, colors::white, width - 52),
                  {.at = {kDetailMargin, kDetailMargin}, .anchor = anchor::bottomLeft});
    // A starting height, replaced by setDetailText.
    setExpandHeight(72);
}

void RulesListItem::setTitleText(std::string text) {
    m_titlePicture->setVisible(false);
    m_title->setVisible(true);
    m_title->setText(std::move(text));
    // Measured after the text is set, so wrapped lines count: a title 56 high gives a row of 92.
    setBaseHeight(m_title->height() + 36);
}

void RulesListItem::setTitleImg(const std::string& picture) {
    m_title->setVisible(false);
    m_titlePicture->setVisible(true);
    m_titlePicture->setPicture(picture);
    setBaseHeight(70);
}

void RulesListItem::setDetailText(std::string text) {
    m_detail->setText(std::move(text));
    setExpandHeight(m_detail->height() + kDetailMargin);
}

// Changes a copy of the label's whole style, so its other settings are kept.
void RulesListItem::setFont(Label& label, std::string font) {
    TextStyle style = label.style();
    style.font = std::move(font);
    label.setStyle(style);
}

void RulesListItem::setTitileStatus(RulesTitileStatus status) {
    const bool open = status == RulesTitileStatus::Open;
    // A press leaves the arrows alone, because the row has not folded or unfolded yet. It does
    // give the title the closed color, even on an open row.
    if (status != RulesTitileStatus::Pressed) {
        m_closedArrow->setVisible(!open);
        m_openArrow->setVisible(open);
    }
    m_title->setColor(open ? Color(156, 66, 75) : Color(72, 70, 50));
}

void RulesListItem::setBaseHeight(float height) {
    m_title->setY(height / 2);
    for (Sprite* sprite : {m_icon, m_closedArrow, m_openArrow})
        sprite->setY(height / 2 + 10);
    ListItem::setBaseHeight(height);
}

float RulesListItem::showDetailInfo() {
    setTitileStatus(RulesTitileStatus::Open);
    return ListItem::showDetailInfo();
}

float RulesListItem::hideDetailInfo() {
    setTitileStatus(RulesTitileStatus::Closed);
    return ListItem::hideDetailInfo();
}

void RulesListItem::onBtnTouched(TouchPhase phase) {
    using enum RulesTitileStatus;
    // Phases other than Began return the look to the row's real state, so a press that leads
    // nowhere leaves no trace.
    setTitileStatus(phase == TouchPhase::Began ? Pressed : isOpen() ? Open : Closed);
}
