/*
 * Declares a list row that overrides the height, show and hide steps of ListItem to keep its own
 * look in line with them.
 */
#pragma once

#include "ui/widgets/ListItem.h"

namespace engine {
class Label;
}

/// A question that unfolds its answer.
class FaqListItem : public ListItem {
public:
    // Folded and Expanded are lasting states; Pressed lasts for a touch and shares the colour and
    // background of Folded.
    enum class FaqTitileStatus { Folded, Pressed, Expanded };

    // Static, like background, so that TechTermItem can take the same look without being a
    // FaqListItem.
    static engine::Color titleColor(FaqTitileStatus status);
    static const char* background(FaqTitileStatus status);

    bool init(float width, float height);

    void setTitleText(const std::string& text);
    void setDetailText(const std::string& text);

    void setBaseHeight(float height) override;
    float showDetailInfo() override;
    float hideDetailInfo() override;

protected:
    void onBtnTouched(engine::TouchPhase phase) override;

private:
    void setTitileStatus(FaqTitileStatus status);

    Node* m_questionMark = nullptr;
    Node* m_downArrow = nullptr;
    Node* m_upArrow = nullptr;
    engine::Label* m_title = nullptr;
    engine::Label* m_detail = nullptr;
};
