#pragma once

#include "engine/widgets/TextField.h"

/// The box for a message of several lines. While nothing has been typed it shows a hint for the kind of message.
class TextInputEditBox : public engine::Layout {
public:
    bool init(engine::Size size, const std::string& background, const engine::Rect& insets);

    /// Shows the hint of that kind, counted from 1, in place of what was typed. An unknown kind changes nothing.
    void SetPlaceHoldStringId(int kind);
    std::string GetTextInputText() const { return m_editBox->text(); }

private:
    void showHint();

    std::vector<std::string> m_hints;
    engine::EditBox* m_editBox = nullptr;
    engine::Label* m_hint = nullptr;
};
