#pragma once

#include "ui/widgets/MsgListView.h"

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
