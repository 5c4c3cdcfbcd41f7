/*
 * Keeps the latest chat lines as a scrolling column. addLine() dims the previous line, drops the
 * oldest one when the record is full, appends the new entry, then restacks the column and scrolls
 * to its end.
 */
#include "game/extras/ChatRecord.h"

#include "app/ImageHelper.h"
#include "game/extras/TablePanel.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr std::size_t kMostEntries = 34;
constexpr float kHeadSize = 50;
constexpr Color kNewest{223, 108, 24};
constexpr Color kOlder{145, 115, 94};

} // namespace

bool ChatRecord::init(Size size) {
    setBounce(true);
    return ScrollView::init(size);
}

void ChatRecord::addLine(const UserInfo& speaker, bool isMine, const std::string& text) {
    if (!m_entries.empty())
        m_entries.back()->child("text")->setColor(kOlder);
    if (m_entries.size() == kMostEntries) {
        // The node leaves the view before its pointer is dropped from m_entries, so both keep the
        // same lines.
        m_entries.front()->removeFromParent();
        m_entries.pop_front();
    }
    m_entries.push_back(content()->add(makeEntry(speaker, isMine, text)));
    stackEntries();
    scrollToEnd(0.1f);
}

Node* ChatRecord::makeEntry(const UserInfo& speaker, bool isMine, const std::string& text) {
    Label* label = makeWrappedLabel(isMine ? text : speaker.name + ": " + text, 20, kNewest, 330,
                                    isMine ? Align::Right : Align::Left);
    // A line is at least as tall as the head, and 32 more leave room for the separator. One short
    // line gives an entry of 82, with head and text both centred at 57; a text 80 tall gives 112,
    // with the text at 72 and the head at 87.
    const float lineHeight = std::max(label->height(), kHeadSize);
    auto* entry = create<Node>();
    entry->setSize({width(), lineHeight + 32});

    const Vec2 headAt{isMine ? width() - kHeadSize / 2 : kHeadSize / 2, entry->height() - kHeadSize / 2};
    ImageHelper::instance().updateUserHeadImage(entry->add(create<Sprite>(), {.at = headAt}), speaker.imageId,
                                                speaker.userId, speaker.imageUrl, [](Sprite* head, bool) {
                                                    head->stretchTo({kHeadSize, kHeadSize});
                                                });
    entry->add(label, {.at = {headAt.x + (isMine ? -41 : 41), entry->height() - lineHeight / 2},
                       .anchor = {isMine ? 1 : 0, 0.5},
                       .name = "text"});
    entry->add(makeTableSeparator(width()), {.at = {0, 16}, .anchor = {0, 0}});
    return entry;
}

void ChatRecord::stackEntries() {
    float total = 0;
    for (const Node* entry : m_entries)
        total += entry->height();
    // The content is sized first because the stacking below starts from its height and works
    // downwards, oldest line first.
    setContentSize({width(), total});

    float y = content()->height();
    for (Node* entry : m_entries)
        entry->setY(y -= entry->height());
}
