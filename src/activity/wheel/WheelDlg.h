#pragma once

#include "activity/wheel/WheelRecords.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

class scrollRanking;
class ShowGetPhoneDlg;

/// The lucky wheel, which spins to the prize that the server chose. It opens once the server has described it.
class WheelDlg : public CommonPopupModelDlgBase {
public:
    /// The tags of the screen's nodes.
    enum Tag {
        kPanelTag = 5000,
        kWheelGroupTag = 200,
        kDiscTag = 201,
        kFirstSectorTag = 210,
        kArrowTag = 241,
        kNormalSpotsTag = 242,
        kLightSpotsTag = 243,
        kLeftTimesTag = 244,
        kStartTag = 350,
        kGreyStartTag = 147,
        kGreyStartLabelTag = 258,
        kHighlightTag = 270,
        kAwardBoardTag = 100,
        kAwardFrameTag = 520,
        kTickerPanelTag = 521,
        kTickerTag = 321,
        kTitleTag = 10,
        kDescGroupTag = 340,
    };
    /// (0 or a negative code, the record when there is one).
    using InitDataCallback = std::function<void(int, const WheelAwardInitConfigData*)>;
    using AwardCallback = std::function<void(int, const WheelGetAwardData*)>;
    /// (0, the reply), -2 with the server's reason, or -1 with nothing.
    using SaveCallback = std::function<void(int, const WheelSendInfoResponse*, const std::string&)>;

    bool init();
    /// The opener sets the z-order first.
    void showAndFirstRequestData();
    /// Asks the server, and hands over what it says.
    static void getWheelDataOnLogin(InitDataCallback callback);
    /// Takes over the count and the times texts anew, as after a purchase.
    void requestAndRefreshChargeData();
    void onButtonClickToQueryAward(AwardCallback callback);
    /// Sends the winner's contact; without `withEmail` the e-mail is left empty.
    void sendUserContactInfo(SaveCallback callback, const std::string& first, const std::string& second,
                             bool withEmail);

    void runTurnWheelAction(const WheelGetAwardData& award);
    void updateLeftTimes(std::int32_t count);
    void runButtonCircleAction(bool shown);
    /// The close button, the back key and the first shortcut button.
    virtual void SetCtrlEnable(bool enabled);
    /// `closeNode` is the tip dialog whose button was pressed; `thirdNode` plays no part.
    void activeButtonAction(Node* dialog, Node* closeNode, Node* thirdNode, const WheelButtonActionDef& action);

    void showAwardDlg(const WheelAwardItemData& sector, const WheelGetAwardData& award);
    void showPropAwardDlg(Node* owner, const std::string& imageUrl, const std::string& imageKey,
                          const WheelGetAwardData& award, std::function<void()> closedCallback);
    void showRealAwardDlg(Node* owner, const WheelGetAwardData& award);
    void showCardAwardDlg(Node* owner, const WheelGetAwardData& award);
    void showCardAwardDlg2(Node* owner, const WheelGetAwardData& award);
    void showRealAwardSendOkDlg(Node* owner, const WheelSendInfoResponse& reply);
    void makeDiscardAwardDlg(Node* form, const WheelGetAwardData& award, std::function<void()> keepCallback,
                             std::function<void()> discardCallback);
    void makeNoEnoughAwardTipDlg(Node* owner, const WheelNoTimesTipData& tip);
    static void makeFeed(const CommonAwardFeedParam& feed);
    static void copyAwardTextToClipBoard(const std::string& text);

    void setRequestInitDataCallback(InitDataCallback callback) { m_initDataCallback = std::move(callback); }
    void setRewardRoomScoreEndCallBack(std::function<void()> callback) { m_rewardEndCallback = std::move(callback); }
    std::function<void()> getRewardRoomScoreEndCallBack() const { return m_rewardEndCallback; }

    const WheelAwardInitConfigData& config() const { return m_config; }

    /// Off stage it is not called, so the lights wait.
    void update(float seconds) override;

protected:
    virtual void initUI();
    virtual void initWheelAward(Node* disc);
    virtual void initDlgBackGround() {}
    virtual Node* createAwardDetailBoard();
    virtual Node* createWheel();
    virtual Node* createBigWheel(Node* group, engine::Size size);
    virtual Node* createDescAndTitle(engine::Size size);
    virtual Node* createDescBoard(engine::Size size);
    virtual void runTurnStopCallback(const WheelGetAwardData& award);
    virtual void runStopAction(int reward, float angle, const WheelGetAwardData& award);
    virtual void updateStatistDesc(const std::vector<std::string>& texts);

    /// The panel lies over the popup's frame and under its close button.
    static constexpr int kPanelZ = 31;

    /// The wheel group of a look, whose pictures start with `look`: disc, arrow, start button, its greyed picture, rim
    /// and spins-left label.
    Node* makeWheelGroup(const std::string& look, float arrowRise);
    /// The background's two halves on the group, and the disc with its own two halves.
    Node* makeDisc(Node* group, engine::Size half, const std::string& look);
    void placeSectorLabels(Node* disc, engine::Vec2 centre);
    /// Right of the wheel group, up to the award board's frame.
    struct DescRoom {
        float wheelRight;
        float wheelY;
        float frameX;
    };
    DescRoom descRoom() const;
    void addDescBoard(Node* group, engine::Size size, engine::Vec2 at);

    Node* createBtnNormalSpots(engine::Size size);
    Node* createBtnLightSpots(engine::Size size);
    static float getDescBoardFactor() { return 1; }

    /// Puts the highlight over the winning sector, blinks it, and then shows the award.
    void blinkHighlight(const std::string& picture, int reward, float angle, const WheelGetAwardData& award);
    /// Finds a node of the wheel group; null when the screen lacks it.
    Node* wheelPart(int tag) const;
    void onStartClicked();
    /// Shows the greyed start button while no spins are left.
    virtual void showGreyedStart(bool shown);
    void enableStart(bool enabled);
    void startTicker();
    void stopTicker();
    /// The sector of reward r, or an empty one where the list is too short.
    WheelAwardItemData sectorOf(int reward) const;
    /// Puts a dialog of the award's family on the running scene above the owner.
    static void placeAbove(Node* owner, DlgBase* dialog);
    static void placeAt(DlgBase* dialog, int z);
    /// What a button of an award dialog does besides closing it.
    static void runAwardButton(std::int32_t buttonType, const WheelGetAwardData& award);
    /// The discard question on closing, and the checks before sending.
    void askForContact(ShowGetPhoneDlg* form, const WheelGetAwardData& award, bool forCard);
    void confirmContact(ShowGetPhoneDlg* form, const std::string& first, const std::string& second, bool withEmail);

    /// Lays the times texts out with these distances and colours.
    struct DescStyle {
        /// The middle line's height, from the first shortcut button.
        std::function<float(const Node&)> baseLine;
        int gap;
        engine::Color nameColor;
        engine::Color valueColor;
    };
    void layOutTimesTexts(const std::vector<std::string>& texts, const DescStyle& style);

    WheelAwardInitConfigData m_config;
    float m_offsetAngle = 0;
    Node* m_descBoard = nullptr;
    std::vector<engine::RefPtr<Node>> m_descLabels;
    engine::Label* m_leftTimesLabel = nullptr;
    scrollRanking* m_ticker = nullptr;
    ButtonEx* m_firstButton = nullptr;
    ButtonEx* m_secondButton = nullptr;
    InitDataCallback m_initDataCallback;
    std::function<void()> m_rewardEndCallback;

private:
    /// The running lights' turn: shared by every wheel, one step each frame, 10 degrees every second one.
    static inline int s_lightCounter = 0;
};
