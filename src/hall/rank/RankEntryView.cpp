/*
 * Fills the widgets of a rank entry and opens the player's card from it. The entry is shared with
 * an open card's callback, so a change of friendship made there reaches the data behind the row.
 */
#include "hall/rank/RankEntryView.h"

#include "app/Format.h"
#include "app/StringUtils.h"
#include "hall/rank/FameFriendInfoDlg.h"

using namespace engine;

void RankEntryView::showEntry(const WorldRankFamous& entry, int nameWidth) {
    *m_entry = entry;
    m_head->show(entry);
    m_nameLabel->setText(commUserNameToShort(entry.name, static_cast<int>(m_nameLabel->fontSize()), nameWidth));
    // fameAmount() may read the stored entry, so the copy has to be made before this call.
    m_fame->setText(convertAmount2StrTran(fameAmount()));
    setFriState(stateOf(entry));
}

void RankEntryView::setFriState(PLAYER_STATE state) {
    constexpr Color kInks[] = {{103, 105, 105}, {61, 109, 150}, {156, 66, 75}};
    m_stateLabel->setText(textOf(state));
    // One ink per PLAYER_STATE, in the enum's order. stateOf keeps the index within the array.
    m_stateLabel->setColor(kInks[static_cast<int>(state)]);
}

void RankEntryView::CreateWizardFriendInfo(const Node& opener, int z) {
    auto* card = create<FameFriendInfoDlg>();
    card->setCommonData(entry());
    card->traceCallback = m_traceCallback;
    // The row may be gone, or show another player, by the time the card reports. The weak pointer
    // covers the first case and the user id the second.
    card->friendshipCallback = [held = std::weak_ptr(m_entry), userId = entry().userId](bool isFriend) {
        if (const auto shown = held.lock(); shown && shown->userId == userId)
            shown->isFriend = isFriend;
    };
    // Takes the highest z among the opener and its ancestors: a requested 5 under a dialog at 20
    // becomes 20.
    for (const Node* node = &opener; node; node = node->parent())
        z = std::max(z, node->z());
    card->showOnScene(z);
}
