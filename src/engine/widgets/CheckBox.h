#pragma once

#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A box whose mark a click puts on and takes off.
class CheckBox : public Widget {
public:
    bool init(const std::string& box = {}, const std::string& mark = {});

    bool isChecked() const { return m_mark->isVisible(); }
    /// Does not call the handler.
    void setChecked(bool checked) { m_mark->setVisible(checked); }
    void setOnChange(std::function<void(bool checked)> handler) { m_onChange = std::move(handler); }

protected:
    void onClick() override;
    void updateLook() override { setGrey(!isBright()); }
    Node* cloneAlone() const override;

private:
    Sprite* m_box = nullptr;
    Sprite* m_mark = nullptr;
    std::function<void(bool)> m_onChange;
};

} // namespace engine
