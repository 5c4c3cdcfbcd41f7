#pragma once

#include "activity/rewards/AwardWaiting.h"
#include "data/CurrentInfoHandler.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

class DailySignGift;
class ScrollviewSliders;
class ShowAwardModelDlg;

namespace engine {
class ScrollView;
}

/// The month of daily sign-ins as a grid of days. Opening it signs the player in: today's day is stamped and its award
/// announced, with a way to share it or to use a card that it brought. It may be kept and shown again.
class DailySignDlg : public CommonPopupModelDlgBase, public CurrentInfoHandler {
public:
    static constexpr int kKeptCells = 31;

    bool init();
    /// Dims the screen again when the dialog is kept and shown once more.
    void show() override;
    void destroy() override;

    void resetData(const DailySignAwardInfo& award);
    void setTodayIsGet(std::int32_t isAward) { m_alreadyGot = isAward < 1; }
    void setGifts(const std::vector<DailySignAwardInfo::SignGift>& gifts);
    void setSignedDays(std::int32_t days);
    void onRandomchipCardUse(std::int32_t cardId, std::int32_t count);

    static std::string getImgByGiftID(std::int32_t propType, std::int32_t propId, std::int32_t count,
                                      std::int32_t imageId);
    static std::string getDetailByGiftID(std::int32_t propId, std::int32_t count);
    static std::string getUnitByGiftID(std::int32_t propType);

    std::int32_t todayIndex() const { return m_todayIndex; }
    DailySignGift* cell(int index) const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addStatusLine();
    void addGrid();
    void addGridBar();
    void showGridBar();
    void addDayCells();
    /// The number in the status line, which the day word follows.
    void showSignedDays(std::int32_t days);
    void queryAwardInfoStart() { m_waiting.start(); }
    void signIn();
    void onSignedIn(const DailySignAwardInfo& reply);
    float clacDelayTime();
    void runMarkActionOnItem();
    void signAnimationEnd();
    void offerShare(const DailySignAwardInfo::SignGift& gift, ShowAwardModelDlg& notice);

    int m_giftCount = 0;
    std::int32_t m_todayIndex = 0;
    std::int32_t m_signedDays = 0;
    bool m_alreadyGot = false;
    engine::Sprite* m_receiveMark = nullptr;
    engine::ScrollView* m_grid = nullptr;
    ScrollviewSliders* m_gridBar = nullptr;
    engine::Label* m_stateLabel = nullptr;
    engine::Label* m_daysLabel = nullptr;
    engine::Label* m_dayWordLabel = nullptr;
    std::vector<engine::RefPtr<DailySignGift>> m_cells;
    AwardWaiting m_waiting{*this, AwardWaiting::Spinner::OverDialog, &AwardWaiting::toastFailure};
};
