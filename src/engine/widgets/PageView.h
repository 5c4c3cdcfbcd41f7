#pragma once

#include "engine/widgets/ListView.h"

namespace engine {

/// Pages side by side, each as large as the view, which comes to rest on one of them.
class PageView : public ListView {
public:
    bool init(Size size = {});

    template <class T>
    T* addPage(T* page) {
        page->setSize(size());
        return addItem(page);
    }

    int currentPage() const { return m_currentPage; }
    void scrollToPage(int index, float seconds = kTurnSeconds);
    /// Called when another page becomes the current one.
    void setOnPageChange(std::function<void(int index)> handler) { m_onPageChange = std::move(handler); }

    bool onWheel(float notches) override;

protected:
    static constexpr float kTurnSeconds = 0.3f;

    void onDragEnded(float speed) override;

private:
    int m_currentPage = 0;
    std::function<void(int)> m_onPageChange;
};

} // namespace engine
