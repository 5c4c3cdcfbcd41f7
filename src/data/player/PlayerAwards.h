#pragma once

#include "data/records/AwardRecords.h"
#include "data/records/BankRecords.h"

/// What the logged-in player may collect: the free chips, the register, sign-in, login and box awards, the invitation's
/// award and the bankruptcy relief. A part of `CurrentPlayerInfo`, which holds the rest.
class PlayerAwards {
public:
    const FreeChipDatas& get_free_chip_datas() const { return m_freeChips; }
    void set_free_chip_datas(FreeChipDatas value) { m_freeChips = std::move(value); }
    const RegisterAwardInfo& get_register_awardInfo() const { return m_registerAward; }
    void set_register_awardInfo(RegisterAwardInfo value) { m_registerAward = std::move(value); }
    const DailySignAwardInfo& get_sign_award_info() const { return m_signAward; }
    void set_sign_award_info(DailySignAwardInfo value) { m_signAward = std::move(value); }
    const LoginAwardInfo& get_login_award_info() const { return m_loginAward; }
    void set_login_award_info(LoginAwardInfo value) { m_loginAward = std::move(value); }
    const CountBoxAwardInfo& get_countbox_award_info() const { return m_boxAward; }
    void set_countbox_award_info(CountBoxAwardInfo value) { m_boxAward = std::move(value); }
    std::int64_t getInviteFriendAwardNum() const { return m_inviteAward; }
    void setInviteFriendAwardNum(std::int64_t value) { m_inviteAward = value; }
    const std::string& getInviteFriendName() const { return m_inviterName; }
    void setInviteFriendName(std::string value) { m_inviterName = std::move(value); }
    const BankruptcyData& getBankruptcyData() const { return m_bankruptcy; }
    /// Restarts the count-down of a record that has one.
    void setBankruptcyData(BankruptcyData value);
    bool getIsBankRuptcyDiscount() const { return m_hasBankruptcyDiscount; }
    void setIsBankRuptcyDiscount(bool value) { m_hasBankruptcyDiscount = value; }

protected:
    PlayerAwards() = default;

private:
    FreeChipDatas m_freeChips;
    RegisterAwardInfo m_registerAward;
    DailySignAwardInfo m_signAward;
    LoginAwardInfo m_loginAward;
    CountBoxAwardInfo m_boxAward;
    std::int64_t m_inviteAward = 0;
    std::string m_inviterName;
    BankruptcyData m_bankruptcy;
    bool m_hasBankruptcyDiscount = false;
};

/// The logged-in player's; see `CurrentPlayerInfo` for how long it lasts.
PlayerAwards& playerAwards();
