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

    bool onWheel(float notches) override;

protected:
    static constexpr float kTurnSeconds = 0.3f;

    void onDragEnded(float speed) override;

private:
    int m_currentPage = 0;
};

} // namespace engine
