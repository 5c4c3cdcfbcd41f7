/*
 * Declares the seat box that the table's views drive by position. Its state is the player record,
 * a status, a score and one card back for each card in the hand. The rest are pointers to nodes,
 * and the ready, quick and robot marks are nodes of this kind. Those pointers start null and the
 * inline members use them unchecked, so they must be set before such a member is called. Faces and
 * the level-up flash are played on the seat's own node.
 */
#pragma once

#include "data/records/GiftData.h"
#include "data/records/UserInfo.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Progress.h"
#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"
#include "game/extras/FaceEmotionType.h"
#include "game/table/BaseView.h"

class ChatView;

enum class SeatStatus { Empty, AfterRound, Seated, Playing };

/// One of the four seat boxes: a player's head, name, chips and score, the turn's ring, marks, card backs and chat.
/// Its layout is the template "tableSeat" of assets/shared/table.json.
class SeatView final : public BaseView {
public:
    SeatView(int position, engine::Node* layout);
    // ChatView is only forward-declared here, so the destructor must be defined where that class
    // is complete; unique_ptr cannot delete an incomplete type.
    ~SeatView() override;

    void init() override;
    float show() override;
    float hide() override;
    void reset();
    void clear();

    void updateInfo(const UserInfo& player);
    // This refers to the seat's own record, so copy it to keep a player beyond the next change or
    // the seat's life.
    const UserInfo& getUserInfo() const { return m_player; }
    SeatStatus getStatus() const { return m_status; }
    // Only records the status; nothing on the screen changes with it.
    void setStatus(SeatStatus status) { m_status = status; }
    void updateGift(const GiftData& gift);
    /// The button takes the seat's place while that is empty.
    void setInviteBt(engine::Widget* button);
    void setHeadButtonTouchEnable(bool enabled) { m_headButton->setTouchEnabled(enabled); }

    int getScore() const { return m_score; }
    void setScore(int score);
    void onNewRound();
    void showHandCards();
    // Hides the panel but leaves the card backs in place, so handCount() still gives the same
    // number.
    void hideHandCards() { m_cardPanel->setVisible(false); }
    void updateHandCards(int count);
    int handCount() const { return static_cast<int>(m_cardBacks.size()); }

    /// Starts the turn's count-down ring.
    void active(float total, float elapsed);
    void resetProgress(float total);
    void hideProgress();

    void showReady();
    void hideReady();
    void showQuick();
    void hideQuick();
    // The mark's visibility is itself the state, with no separate flag, so hiding the mark also
    // changes this answer.
    bool isQuick() const { return m_quickMark->isVisible(); }
    /// The alarm of the one player whom the others wait for. When it runs out, that player leaves.
    void showTimer();
    void hideTimer();
    void showTookover() { m_robotMark->setVisible(true); }
    void cancelTookover() { m_robotMark->setVisible(false); }

    void chat(const std::string& text);
    ChatView& getChatView() const { return *m_chatView; }
    void playFaceAnimation(FaceEmotionType kind, int id);
    void playLevelUpAnimation();

    float moveToTheLeft(float distance);
    void restPosition() { m_node->setPosition(m_home); }
    engine::Node* getView() const { return m_node; }
    engine::Vec2 getPosition() const { return m_node->position(); }
    engine::Vec2 getHeadButtonWorldPosition() const { return m_headImage->worldPosition(); }
    // Relative to the button's parent, unlike the world positions returned by its neighbours.
    engine::Vec2 getHeadButtonPosition() const { return m_headButton->position(); }
    engine::Vec2 getCardNumPosition() const { return m_scoreText->worldPosition(); }

private:
    void initGiftStoreButton();
    void startWarningSounds(float total, float elapsed);
    void playCommonFace(int id);
    void playAdvancedFace(int id);

    // Faces are mirrored by this: positions 0 and 1 look one way, 2 and above the other.
    const int m_position;
    SeatStatus m_status = SeatStatus::Empty;
    UserInfo m_player;
    int m_score = 0;
    engine::Vec2 m_home;

    engine::Widget* m_headButton = nullptr;
    engine::Sprite* m_headImage = nullptr;
    engine::Label* m_nameText = nullptr;
    engine::Label* m_scoreText = nullptr;
    engine::Label* m_chipsText = nullptr;
    engine::Progress* m_ring = nullptr;
    engine::Node* m_robotMark = nullptr;
    engine::Node* m_readyMark = nullptr;
    engine::Node* m_quickMark = nullptr;
    engine::Node* m_cardPanel = nullptr;
    std::vector<engine::Node*> m_cardBacks;
    engine::Armature* m_alarm = nullptr;
    engine::Node* m_giftButton = nullptr;
    engine::Sprite* m_giftPicture = nullptr;
    engine::Widget* m_inviteButton = nullptr;
    // Counted, so that the armature outlives its removal from the seat and can be played again.
    engine::RefPtr<engine::Armature> m_commonFace;
    std::unique_ptr<ChatView> m_chatView;
};
