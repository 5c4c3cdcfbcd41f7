#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"

/// A list row with a base part that always shows and a detail part that unfolds below it.
class ListItem : public engine::Layout {
public:
    enum class ExpandState { Folded, Unfolding, Unfolded, Folding };

    static ListItem* createEx(float width, float height) { return engine::create<ListItem>(width, height, true); }
    /// A row that is not expandable has no background button and no detail part.
    bool init(float width, float height, bool expandable = false);

    void AddBaseInfo(engine::Node* node, const engine::Placement& placement = {});
    void AddDetailInfo(engine::Node* node, const engine::Placement& placement = {});
    virtual void setBaseHeight(float height);
    void setExpandHeight(float height);
    bool getExpandEnable() const { return m_expandEnable; }
    void setExpandEnable(bool enable) { m_expandEnable = enable; }
    engine::Button* getContainerButton() const { return m_containerButton; }

    ExpandState expandState() const { return m_expandState; }
    /// Unfolded, or on the way there.
    bool isOpen() const { return m_expandState == ExpandState::Unfolding || m_expandState == ExpandState::Unfolded; }
    /// Folds an open row and unfolds any other. All three return the seconds that the animation takes.
    float handleAction() { return isOpen() ? hideDetailInfo() : showDetailInfo(); }
    virtual float showDetailInfo();
    virtual float hideDetailInfo();

protected:
    /// Hears the touches on the background button.
    virtual void onBtnTouched(engine::TouchPhase) {}

private:
    void CreateItem();
    void ItemDetailsFadeIn();
    void slideDetail(engine::ActionPtr move, float seconds, std::function<void()> done);
    void followDetail();

    bool m_expandEnable = true;
    ExpandState m_expandState = ExpandState::Folded;
    float m_baseHeight = 0;
    float m_expandHeight = 0;
    engine::Button* m_containerButton = nullptr;
    engine::Node* m_baseNode = nullptr;
    engine::Node* m_detailNode = nullptr;
};
