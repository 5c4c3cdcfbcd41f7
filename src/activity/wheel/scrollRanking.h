#pragma once

#include "activity/wheel/WheelRecords.h"
#include "engine/widgets/Layout.h"

class rankingItem;

/// The wheel's recent winners, a page at a time, sliding to the next page every few seconds.
class scrollRanking : public engine::Layout {
public:
    static scrollRanking* create(const WheelAwardInitConfigData& config, engine::Size size, int linesPerPage);
    bool init(const WheelAwardInitConfigData& config, engine::Size size, int linesPerPage);

    void setUserNameColor(engine::Color color);
    void setAwardDspColor(engine::Color color);
    /// Restarts the wait for the first slide.
    void startScrolling();
    void stopScrolling();

    /// The page that the visible page node shows.
    int shownPage() const { return m_shownPage; }
    int pageCount() const;

private:
    void addAllPageByArray();
    void fillPage(Node* page, int pageNumber, engine::Vec2 anchorPoint, bool centred);
    void step();

    int m_linesPerPage = 1;
    float m_lineWidth = 0;
    float m_lineHeight = 0;
    engine::Size m_pageSize;
    std::vector<engine::RefPtr<rankingItem>> m_lines;
    Node* m_container = nullptr;
    std::array<Node*, 2> m_pages{};
    /// Of the page waiting on the right.
    int m_waitingPage = 1;
    int m_visibleNode = 0;
    int m_shownPage = 0;
};
