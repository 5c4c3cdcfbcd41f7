/*
 * Loads the inherited report pages, hides the title and the colour boxes, and reuses the tips
 * label for one message at a fixed place and size.
 */
#include "game/report/MissedReportView.h"

#include "app/Tr.h"
#include "engine/text/Label.h"

using namespace engine;

bool MissedReportView::init() {
    constexpr Vec2 kMiddle{480, 330};
    constexpr float kFontSize = 30;
    loadPages();
    m_basePage->require("title")->setVisible(false);
    for (const char* color : kColors)
        m_basePage->require(color)->setVisible(false);
    auto* words = m_basePage->require<Label>("Text_detail_tips");
    words->setText(tr("table_balance.missed_round_tips"));
    words->setFontSize(kFontSize);
    words->setPosition(kMiddle);
    return true;
}
