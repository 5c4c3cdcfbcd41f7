/*
 * Builds the dialog for a player without chips, in one of two forms chosen by the step. Discount
 * gets its own title and is handed to initDiscountDlg(), which takes its data from the player
 * state. The other steps share initNotice(): a picture, two texts and one button, whose label and
 * effect depend on whether the step leads to the store.
 */
#include "hall/offers/BankruptcyDlg.h"

#include "activity/rewards/FreeChipMenu.h"
#include "app/Format.h"
#include "app/Numbers.h"
#include "app/Tr.h"
#include "hall/store/StoreDlg.h"
#include "ui/widgets/Makers.h"

using namespace engine;

bool BankruptcyDlg::init(BankruptcyStep step, std::int64_t chips) {
    CommonPopupModelDlgBase::init(POPUP_TYPE::TitlePlate, popupSize::medium, POPUP_TITLE_TYPE::Standing);
    const bool isOffer = step == BankruptcyStep::Discount;
    titleNode->add(create<Sprite>(isOffer ? "bank_ruptcy_discount_title.png" : "bank_ruptcy_title.png"),
                   {.at = titleSize.center(), .z = 1, .name = "TITLE"});
    isOffer ? initDiscountDlg() : initNotice(step, chips);
    return true;
}

void BankruptcyDlg::initNotice(BankruptcyStep step, std::int64_t chips) {
    // StoreWithBonus and Store count as leading to the store. Discount does not reach this
    // function, as init() sends it elsewhere.
    const bool leadsToStore = step != BankruptcyStep::Relief && step != BankruptcyStep::LastRelief;
    Node* picture =
        contentLayer->add(create<Sprite>(leadsToStore ? "user_bankruptcy_go_store_img.png" : "freechip_bankruptcy.png"),
                          {.at = {110, contentSize.height / 2}});
    if (step == BankruptcyStep::StoreWithBonus)
        picture->add(create<Sprite>("user_bankruptcy_discount_img.png"), {.at = picture->size().at(anchor::top)});

    // The store steps open the store, LastRelief calls takeFreeChipMenu(), and Relief does nothing
    // beyond closing.
    const auto onOperationBtnClick = [this, leadsToStore, step] {
        destroy();
        if (leadsToStore)
            StoreDlg::create()->showOnScene();
        else if (step == BankruptcyStep::LastRelief)
            takeFreeChipMenu();
    };
    const Node* button =
        contentLayer->add(makeButton(tr(leadsToStore ? "common.go_store_label" : "common.common_confirm_btn_label"),
                                     {.size = {200, 64}, .fontSize = 24}, onOperationBtnClick),
                          {.at = {contentSize.width / 2, 32}, .anchor = anchor::bottom, .name = "operation"});

    // The two texts of step n have the keys that end in n and in nn.
    const int number = static_cast<int>(step);
    const std::string key = fmt::format("room.bankruptcy_info{}", number);
    // The chip amount goes into the first text of Relief alone; other steps ignore `chips`.
    Label* first = makeWrappedLabel(step == BankruptcyStep::Relief ? tr(key, convertAmount2StrTran(chips, 2)) : tr(key),
                                    24, ink::brown, 376);
    Label* second = makeWrappedLabel(tr(key + std::to_string(number)), 24, ink::brown, 376);
    // The free space starts at the button's top, 32 + 64 = 96, and ends below the title. The two
    // texts count as one block with a gap of 10 between them, and y is the bottom of that block,
    // so both labels must exist before it can be worked out.
    const float y =
        getMidPointOfTwoPoint(button->position().y + button->height(), contentSize.height - titleSize.height,
                              first->height() + second->height() + 10);
    contentLayer->add(second, {.at = {220, y}, .anchor = anchor::bottomLeft});
    // The first text stands above the second: if the second is 60 high, the first starts at y +
    // 70.
    contentLayer->add(first, {.at = {220, y + second->height() + 10}, .anchor = anchor::bottomLeft});
}

void BankruptcyDlg::takeFreeChipMenu() {
    constexpr Vec2 kMenuPlace{0, 80};
    if (FreeChipMenu* menu = FreeChipMenu::create()) {
        menu->detach();
        menu->setPosition(kMenuPlace);
    }
}
