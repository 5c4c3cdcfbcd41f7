/*
 * Builds a popup that shows the given rows as a two-column sheet under a translated header. Each
 * pair becomes one sheet row in the order given, so sorting is up to the caller, and an empty list
 * leaves a sheet without data rows.
 */
#include "activity/rank/ActivityRankSpecDlg.h"

#include "app/Tr.h"
#include "engine/scene/Sprite.h"
#include "ui/widgets/SheetView.h"

using namespace engine;

namespace {

// Below its header of 50, the sheet's 300 units of height hold five rows of 50.
constexpr Size kSheetSize{566, 300};
constexpr int kColumns = 2;
constexpr int kHeaderHeight = 50;
constexpr int kRowHeight = 50;

} // namespace

bool ActivityRankSpecDlg::init(const std::vector<std::array<std::string, 2>>& rows) {
    CommonPopupDlgBase::init(POPUP_TYPE::TitlePlate, popupSize::medium, POPUP_TITLE_TYPE::Standing);
    titleNode->add(create<Sprite>("activity_rank_spec_dlg_title.png"), {.at = titleSize.center()});

    auto* sheet = create<SheetView>(kSheetSize, "sheet_back.png", "sheet_mark.png", "sheet_line.png",
                                    "sheet_item_back1.png", "sheet_item_back2.png");
    std::vector<SheetView::Row> texts;
    for (const auto& [blind, score] : rows)
        texts.push_back({blind, score});
    sheet->setData(kColumns, kHeaderHeight, kRowHeight,
                   {tr("freechip.activity_score_detail_header1"), tr("freechip.activity_score_detail_header2")}, texts);
    contentLayer->add(sheet, {.at = contentSize.center(), .anchor = anchor::center, .name = "scoreSheet"});
    return true;
}
