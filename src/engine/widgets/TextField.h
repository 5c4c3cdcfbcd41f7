#pragma once

#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"

namespace engine {

/// Text that the player types, with a caret. A click starts editing; Enter or a touch elsewhere ends it, and Escape
/// ends it with the earlier text back.
class TextField : public Layout {
public:
    enum class Edit { Began, Changed, Ended, Entered, Cancelled };

    bool init(Size size = {}, TextStyle style = {}, Color color = colors::white);

    std::string text() const;
    /// Does not call the handler.
    void setText(const std::string& text);
    void setPlaceholder(std::string text, Color color = {150, 150, 150});
    void setTextStyle(TextStyle style, Color color);
    /// In characters; 0 is no limit.
    void setMaxLength(int characters) { m_maxLength = characters; }
    void setMasked(bool masked);
    void setDigitsOnly(bool digitsOnly) { m_digitsOnly = digitsOnly; }
    /// Wraps from the top down, where one line would slide sideways.
    void setMultiline(bool multiline);
    /// The gap between the edges and the text.
    void setPadding(float padding);
    /// `Changed` comes with every key; `Entered` or `Cancelled` follows `Ended` when Enter or Escape was the cause.
    void setOnEdit(std::function<void(Edit)> handler) { m_onEdit = std::move(handler); }

    bool isEditing() const;
    void beginEditing();
    void endEditing();
    /// What the field shows: dots for a masked text.
    const std::string& shownText() const { return m_label->text(); }

    void onKeyPressed(KeyEvent& event) override;
    void onTextTyped(const std::string& text) override;
    void onFocusLost() override;

protected:
    void onClick() override { beginEditing(); }
    void onResize() override { refresh(); }
    /// Whether `Changed` is held back until the editing ends.
    virtual bool reportsOnCommit() const { return false; }

private:
    std::string shownUpTo(std::size_t count) const;
    Vec2 caretOffset() const;
    void erase(std::size_t index);
    void changed();
    void refresh();

    std::vector<std::string> m_characters;
    std::size_t m_caretIndex = 0;
    std::string m_textBeforeEditing;
    int m_maxLength = 0;
    bool m_masked = false;
    bool m_digitsOnly = false;
    bool m_multiline = false;
    float m_padding = 0;
    Node* m_window = nullptr;
    Label* m_label = nullptr;
    Label* m_placeholder = nullptr;
    ColorLayer* m_caret = nullptr;
    std::function<void(Edit)> m_onEdit;
};

/// A text field on a background that reports a change once, when it is committed.
class EditBox : public TextField {
public:
    bool init(Size size = {}, const std::string& background = {}, const Rect& insets = {});

protected:
    bool reportsOnCommit() const override { return true; }
};

} // namespace engine
