/*
 * Shows the winners in pages that slide to the left. All lines are built once and kept in m_lines,
 * while two page nodes side by side in a clipped container take turns showing them. A timer calls
 * step, which moves the container by one page width, then swaps the roles of the two nodes and
 * fills the hidden one with the page after. With a single page the timer stops itself at its first
 * step.
 */
#include "activity/wheel/scrollRanking.h"

#include "activity/wheel/rankingItem.h"
#include "engine/actions/Actions.h"
#include "hall/LobbyTimes.h"

using namespace engine;

namespace {

constexpr char kScrollKey[] = "SHOW_SCROLLRANKING_SCROLL";
using lobbyTimes::kTickerFirstPageSeconds, lobbyTimes::kTickerPageSeconds, lobbyTimes::kTickerSlideSeconds;
/// The first line of a page is built this much taller, so its contents sit a little higher.
constexpr float kFirstLineExtra = 7;
constexpr int kLineZ = 2;

} // namespace

scrollRanking* scrollRanking::create(const WheelAwardInitConfigData& config, Size size, int linesPerPage) {
    return engine::create<scrollRanking>(config, size, linesPerPage);
}

bool scrollRanking::init(const WheelAwardInitConfigData& config, Size size, int linesPerPage) {
    Layout::init(size);
    setClip(Clip::Rectangle);
    // At least one line per page, since the number is a divisor below and in pageCount.
    m_linesPerPage = std::max(linesPerPage, 1);
    m_pageSize = size;
    m_lineWidth = size.width;
    // With a height of 97 and 3 lines, each line gets 30 and the first of a page is built with 37.
    m_lineHeight = (size.height - kFirstLineExtra) / m_linesPerPage;
    m_container = add(engine::create<Node>(), {.at = {0, 0}, .anchor = {0, 0}, .size = size, .z = 1});
    for (std::size_t i = 0; i < config.records.size(); ++i) {
        const float height = m_lineHeight + (i % m_linesPerPage == 0 ? kFirstLineExtra : 0);
        rankingItem* line = rankingItem::create(config.records[i], config.conf, {m_lineWidth, height});
        line->setTag(static_cast<int>(i));
        // The reference held here keeps a line alive while it is on neither page node, after
        // removeAllChildren.
        m_lines.emplace_back(line);
    }
    addAllPageByArray();
    startScrolling();
    return true;
}

int scrollRanking::pageCount() const {
    // Rounds up, so 7 lines at 3 a page make 3 pages; no lines make 0.
    return static_cast<int>((m_lines.size() + m_linesPerPage - 1) / m_linesPerPage);
}

// The two ways to place a line agree: on a page 200 wide, x 100 with a bottom anchor and x 0 with
// a bottom left anchor both start the line at the left edge.
void scrollRanking::fillPage(Node* page, int pageNumber, Vec2 anchorPoint, bool centred) {
    for (int j = 0; j < m_linesPerPage; ++j) {
        const std::size_t index = static_cast<std::size_t>(pageNumber * m_linesPerPage + j);
        // The last page may be short; its lines fill it from the top.
        if (index >= m_lines.size())
            break;
        const float x = centred ? m_pageSize.width / 2 : 0;
        // The y axis points up, so the first line gets the highest place: 60, 30 and 0 for three
        // lines of 30.
        page->add(m_lines[index].get(), {.at = {x, (m_linesPerPage - j - 1) * m_lineHeight},
                                         .anchor = anchorPoint,
                                         .size = Size(m_lineWidth, m_lineHeight),
                                         .z = kLineZ});
    }
}

void scrollRanking::addAllPageByArray() {
    // The second node is made only when there are lines for it; otherwise m_pages[1] stays null,
    // which step checks.
    for (int p = 0; p < 2 && p * m_linesPerPage < static_cast<int>(m_lines.size()); ++p) {
        m_pages[p] = m_container->add(engine::create<Layout>(m_pageSize),
                                      {.at = {p * m_pageSize.width, 0}, .anchor = {0, 0}, .z = 3});
        fillPage(m_pages[p], p, anchor::bottom, true);
    }
}

void scrollRanking::startScrolling() {
    stopScrolling();
    timers().repeat(kScrollKey, kTickerFirstPageSeconds, kTickerPageSeconds, -1, [this] { step(); });
}

void scrollRanking::stopScrolling() {
    // Only the timer ends here; a slide already under way still runs to its end.
    timers().cancel(kScrollKey);
}

void scrollRanking::step() {
    const int pages = pageCount();
    if (pages <= 1 || !m_pages[0] || !m_pages[1])
        return stopScrolling();
    // The positions are all reset in the same call: the arriving page goes to 0 as the container
    // returns to 0, so nothing seems to move. With 3 pages the waiting page runs 1, 2, 0, 1.
    m_container->run(act::sequence(act::moveBy(kTickerSlideSeconds, {-m_pageSize.width, 0}), act::call([this, pages] {
                                       Node* leaving = m_pages[m_visibleNode];
                                       Node* arriving = m_pages[1 - m_visibleNode];
                                       leaving->setPosition({m_pageSize.width, 0});
                                       // The lines must leave their old page before fillPage adds
                                       // them again; with two pages they are the very same lines.
                                       leaving->removeAllChildren();
                                       m_shownPage = m_waitingPage;
                                       m_waitingPage = (m_waitingPage + 1) % pages;
                                       fillPage(leaving, m_waitingPage, anchor::bottomLeft, false);
                                       arriving->setPosition({0, 0});
                                       m_container->setPosition({0, 0});
                                       m_visibleNode = 1 - m_visibleNode;
                                   })));
}

void scrollRanking::setUserNameColor(Color color) {
    // Goes over the lines of hidden pages too, so they have the colour when their turn comes.
    for (const auto& line : m_lines)
        line->setUserNameColor(color);
}

void scrollRanking::setAwardDspColor(Color color) {
    for (const auto& line : m_lines)
        line->setAwardDspColor(color);
}
