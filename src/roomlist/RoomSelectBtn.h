#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"

/// A box with a text, which a tap selects or deselects. A rich one is square, the other round.
class RoomSelectBtn : public engine::Widget {
public:
    bool init(int id, const std::string& text, bool rich, std::function<void(RoomSelectBtn&)> action);

    /// Does not call the action.
    void SetBtnSelect(bool selected);
    bool GetIsSelected() const { return m_selected; }
    int GetBtnID() const { return m_id; }

protected:
    void onClick() override { SetBtnSelect(!m_selected); }
    void updateLook() override;

private:
    int m_id = 0;
    bool m_selected = false;
    std::string m_picturePrefix;
    engine::Sprite* m_box = nullptr;
    engine::Label* m_label = nullptr;
};
