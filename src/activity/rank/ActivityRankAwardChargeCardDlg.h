#pragma once

#include "data/records/ActivityRankRecords.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

/// Tells the player which place of a ranked activity was reached and what it won; the code of a recharge card can be
/// copied from it.
class ActivityRankAwardChargeCardDlg : public CommonPopupDlgBase {
public:
    /// `animate` lets the award's picture drop in once it has loaded.
    static ActivityRankAwardChargeCardDlg* create(const std::string& rank, const ActivityRankAwardData& award,
                                                  bool animate);
    /// The layout alone, for `setRankAwardDetails`.
    static ActivityRankAwardChargeCardDlg* create(const std::string& rank, bool animate);

    bool init(const std::string& rank, bool animate);
    bool init(const std::string& rank, const ActivityRankAwardData& award, bool animate);

    void setRankAwardDetails(const ActivityRankAwardData& award);

private:
    void addOwnRow();
    void addAwardLines();
    void loadPicture(const ActivityRankAwardData& award);
    void showPicture();
    void showAwardLine(const ActivityRankAwardData& award);
    void showNote(const ActivityRankAwardData& award);
    void onButton(const ActivityRankAwardData& award);

    std::string m_rank;
    bool m_animate = false;
    /// Kept off stage until its download has come.
    engine::RefPtr<engine::Sprite> m_picture;
    engine::Node* m_rankIcon = nullptr;
    engine::Label* m_valueLabel = nullptr;
    engine::Label* m_awardText = nullptr;
    engine::Label* m_awardValue = nullptr;
    engine::Label* m_note = nullptr;
    ButtonEx* m_button = nullptr;
};
