/*
 * Declares a foldable rule row whose setters work on child nodes that init creates, so init must
 * come first. The row shows a text or a picture as its title, whichever was set last.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "ui/widgets/ListItem.h"

/// One rule: a title, as a picture or a text, that unfolds its explanation.
class RulesListItem : public ListItem {
public:
    // Closed and Open choose an arrow and a color; Pressed changes the color only.
    enum class RulesTitileStatus { Closed, Pressed, Open };

    bool init(float width, float baseHeight);

    void setTitleText(std::string text);
    void setTitleImg(const std::string& picture);
    void setIconImg(const std::string& picture) { m_icon->setPicture(picture); }
    // Also sets the unfolded height, so choose the detail's font and size before calling it.
    void setDetailText(std::string text);

    // Doesn't measure the row again; call it before setTitleText, which takes the height from the
    // label.
    void setTitleFontName(std::string font) { setFont(*m_title, std::move(font)); }
    void setTitleFontSize(float size) { m_title->setFontSize(size); }
    void setDetailFontName(std::string font) { setFont(*m_detail, std::move(font)); }
    void setDetailFontSize(float size) { m_detail->setFontSize(size); }
    void setDetailFontColor(engine::Color color) { m_detail->setColor(color); }
    void setTitileStatus(RulesTitileStatus status);

    void setBaseHeight(float height) override;
    float showDetailInfo() override;
    float hideDetailInfo() override;

protected:
    void onBtnTouched(engine::TouchPhase phase) override;

private:
    static void setFont(engine::Label& label, std::string font);
    void createTitle(float width, float baseHeight);
    void createDetail(float width);

    engine::Sprite* m_icon = nullptr;
    engine::Sprite* m_closedArrow = nullptr;
    engine::Sprite* m_openArrow = nullptr;
    engine::Sprite* m_titlePicture = nullptr;
    engine::Label* m_title = nullptr;
    engine::Label* m_detail = nullptr;
};
