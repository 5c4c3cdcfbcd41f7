#pragma once

#include "ui/widgets/MsgListView.h"

namespace engine {
class Widget;
}

/// A row's delete mode, as every list with one plays it: the row's content slides aside, and the delete button fades
/// in once the slide has begun; leaving it, the button fades out (or goes at once) and the content slides back after a
/// moment.
class DeleteSlide {
public:
    enum class Leaving { HidesTheButton, FadesTheButton };

    DeleteSlide(engine::Node* content, engine::Widget* button, Leaving leaving)
        : m_content(content), m_button(button), m_leaving(leaving) {}

    /// The content stands at `asideX` in delete mode.
    void enter(float asideX);
    void leave();
    bool isOn() const { return m_isOn; }
    /// Stops both where the mode leaves them.
    void finish();

private:
    engine::Node* m_content;
    engine::Widget* m_button;
    Leaving m_leaving;
    float m_asideX = 0;
    bool m_isOn = false;
};

/// A row that has a delete mode.
class DeletableRow {
public:
    virtual ~DeletableRow() = default;

    virtual void ShowDeleteBtn() = 0;
    virtual void HideDeleteBtn() = 0;
    virtual void setCtrlEnable(bool enabled) = 0;
    /// Takes the stripe of that place in the list.
    virtual void setStripe(int index) = 0;
};

/// A bouncing list of striped rows that the player can delete, one at a time.
class DeletableListView : public MsgListView {
public:
    bool init(engine::Size size);

    void ShowItemDeleteBtn(bool show);
    /// No row responds until this one has gone.
    template <class Row>
    void slideOut(Row& row) {
        row.HideDeleteBtn();
        startSlide(row);
    }
    bool isSliding() const { return m_isSliding; }

    template <class Row = DeletableRow>
    std::vector<Row*> rows() const {
        std::vector<Row*> found;
        for (int i = 0; i < itemCount(); ++i)
            if (Row* row = item<Row>(i))
                found.push_back(row);
        return found;
    }

private:
    void startSlide(Node& row);
    void setSliding(bool sliding);

    bool m_isSliding = false;
};
