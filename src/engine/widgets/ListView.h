#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

/// A scroll view that lines its items up. They may change their size, or remove themselves, at any time.
class ListView : public ScrollView {
public:
    static constexpr int kNone = -1;

    template <class T>
    T* addItem(T* item) {
        insertItem(item, itemCount());
        return item;
    }
    void insertItem(Node* item, int index);
    void removeItem(int index);
    void removeAllItems();

    const Children& items() const { return content()->children(); }
    int itemCount() const { return static_cast<int>(items().size()); }
    /// Null when there is no such item.
    template <class T = Node>
    T* item(int index) const {
        return index >= 0 && index < itemCount() ? dynamic_cast<T*>(items()[index].get()) : nullptr;
    }
    int indexOf(const Node* item) const;

    float itemMargin() const { return m_margin; }
    void setItemMargin(float margin);
    /// Where items lie across the list: 0 at the left or top, as at first; 0.5 centred; 1 at the other side.
    void setGravity(float gravity);
    void scrollToItem(int index, float seconds = 0);
    /// Lines the items up at once; this also happens on every frame.
    void arrange();

protected:
    void update(float seconds) override;
    Node* cloneAlone() const override;

private:
    float m_margin = 0;
    float m_gravity = 0;
};

} // namespace engine
