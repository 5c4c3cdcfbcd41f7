#include "hall/profile/ProfileTexts.h"

#include "app/Format.h"
#include "app/PlayAudioHelper.h"
#include "app/Tr.h"
#include "data/records/UserBaseInfo.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipsHelper.h"

namespace {

std::string percentOfGames(double count, const UserBaseInfo& profile) {
    const double games = std::max(1.0, static_cast<double>(profile.winRounds) + profile.loseRounds);
    return commNumberFormat(fmt::format("{:.1f}%", count / games * 100));
}

} // namespace

std::string winShareText(const UserBaseInfo& profile) {
    return tr("user_info_detail_page.user_victory_ratio", percentOfGames(profile.winRounds, profile));
}

std::string escapeShareText(const UserBaseInfo& profile) {
    return tr("user_info_detail_page.user_escape_rate", percentOfGames(profile.escapeCount, profile));
}

void showSaveOutcome(bool ok, const std::string& text) {
    LoadingHelper::getInstance().HideLoading();
    if (ok)
        TipsHelper::makeSuccessFloatTips(text.empty() ? tr("common.common_save_info_success") : text);
    else
        TipsHelper::makeFailuerFloatTips(text.empty() ? tr("common.common_save_info_faile") : text);
    PlayAudioHelper::getInstance().playAudioLoadingSucceeded();
}
