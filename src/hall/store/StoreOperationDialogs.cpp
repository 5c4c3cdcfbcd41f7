#include "hall/store/StoreOperationDialogs.h"

#include "app/ConfigHelpMgr.h"
#include "app/Numbers.h"
#include "app/Tr.h"
#include "app/bridge/DeviceBridge.h"
#include "engine/http/HttpClient.h"
#include "engine/widgets/WebView.h"
#include "hall/store/StoreInputLayers.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

constexpr Color kBlueInk{129, 200, 255};
constexpr Color kPaleInk{207, 244, 233};
constexpr float kSideMargins = 60;

ButtonEx* makeConfirmButton(float width, ClickCallback onClick) {
    auto* button =
        makeButton(tr("common.common_confirm_btn_label"), {.size = {width, 64}, .fontSize = 24}, std::move(onClick));
    button->setName("confirm");
    return button;
}

} // namespace

void StoreResultPopup::initPopup(const std::string& title) {
    CommonPopupDlgBase::init(POPUP_TYPE::TitlePlate, popupSize::small, POPUP_TITLE_TYPE::Standing);
    addTitle(title);
}

void StoreResultPopup::initBlueTitledPopup(const std::string& title) {
    constexpr float kBelowStripMiddle = 4;
    CommonPopupDlgBase::init(POPUP_TYPE::TitlePlate, popupSize::small, POPUP_TITLE_TYPE::Standing);
    setTitlePlate("store_notice_plate.png");
    Label* label = addTitle(title);
    label->setColor(kBlueInk);
    label->setPosition(titleSize.center() - Vec2(0, kBelowStripMiddle));
}

Node* StoreResultPopup::addBoard(Size size) {
    // An inlay in the parchment, dark for the pale texts of these notices.
    constexpr Size kParchmentMargins{24, 24};
    contentLayer->add(create<NineSlice>("store_result_board.png", contentSize - kParchmentMargins),
                      {.at = contentSize.center()});
    Node* board =
        contentLayer->add(create<Node>(), {.at = contentSize.center(), .anchor = anchor::center, .size = size});
    // One that fits is drawn at its own size.
    if (size.width > contentSize.width || size.height > contentSize.height)
        board->fitInto(contentSize);
    return board;
}

void StoreResultPopup::addMessage(Node& area, Label* label) {
    constexpr int kButtonY = 24;
    const float middle = area.width() / 2;
    const auto* button =
        area.add(makeConfirmButton(250, [this] { destroy(); }), {.at = {middle, kButtonY}, .anchor = anchor::bottom});
    const int y =
        getMidPointOfTwoPoint(kButtonY + static_cast<int>(button->height()),
                              static_cast<int>(area.height() - titleSize.height), static_cast<int>(label->height()));
    area.add(label, {.at = {middle, y}, .anchor = anchor::bottom, .z = 1, .name = "contentLabel"});
}

StoreOperationDlg* StoreOperationDlg::createOperationDlg(const std::string& goods, bool succeeded) {
    return create<StoreOperationDlg>(goods, succeeded);
}

bool StoreOperationDlg::init(const std::string& goods, bool succeeded) {
    initBlueTitledPopup(tr(succeeded ? "store.store_buy_success" : "store.store_buy_faile"));
    Node* board = addBoard({500, 300});
    const std::string text =
        tr(succeeded ? "store.store_local_pay_buy_success_tips" : "store.store_local_pay_buy_faile_tips", goods);
    addMessage(*board, makeWrappedLabel(text, 24, kBlueInk, board->width() - kSideMargins, Align::Center));
    return true;
}

StoreCommOperationDlg* StoreCommOperationDlg::createCommOperationDlg(const std::string& message) {
    return create<StoreCommOperationDlg>(message);
}

bool StoreCommOperationDlg::init(const std::string& message) {
    m_message = message;
    initPopup(tr("common.common_tip_label"));
    addMessage(*contentLayer,
               makeWrappedLabel(message, 32, ink::brown, contentSize.width - kSideMargins, Align::Center));
    return true;
}

void StoreCommOperationDlg::onEnter() {
    StoreResultPopup::onEnter();
    refreshLabel();
}

void StoreCommOperationDlg::refreshLabel() {
    if (auto* label = contentLayer->find<Label>("contentLabel"))
        label->setText(m_message);
}

StoreSmsOperationDlg* StoreSmsOperationDlg::createSmsOperationDlg(const std::string& url) {
    return create<StoreSmsOperationDlg>(url);
}

bool StoreSmsOperationDlg::init(const std::string& url) {
    CommonPopupDlgBase::init(POPUP_TYPE::TitleBar, popupSize::wide, POPUP_TITLE_TYPE::Hanging);
    addTitle(tr("common.common_tip_label"));
    auto* page = contentLayer->add(create<WebView>(contentSize - Size(2, 0)), {.at = {1, 0}, .tag = 1000});
    page->setOnOpenInBrowser(&openWebView);
    page->load(isWebAddress(url) ? url : ConfigHelpMgr::getInstance().get_fans_url());
    return true;
}

StoreSmsUpCodeOperationDlg* StoreSmsUpCodeOperationDlg::createSmsUpCodeOperationDlg(const std::string& code,
                                                                                    const std::string& number,
                                                                                    const std::string& price,
                                                                                    Callback onConfirm) {
    return create<StoreSmsUpCodeOperationDlg>(code, number, price, std::move(onConfirm));
}

bool StoreSmsUpCodeOperationDlg::init(const std::string& code, const std::string& number, const std::string& price,
                                      Callback onConfirm) {
    initBlueTitledPopup(tr("common.common_tip_label"));
    Node* board = addBoard({580, 400});
    const auto* tip = board->add(makeWrappedLabel(tr("store.sms_upoint_up_code_tips", code, number, price), 28,
                                                  kPaleInk, board->width() - kSideMargins),
                                 {.at = {30, board->height() - titleSize.height - 32}, .anchor = anchor::topLeft});

    const float y = tip->boundingBox().y / 2;
    board->add(makeLabel("UP", 24, {119, 185, 237}), {.at = {20, y}});
    auto* phone = board->add(makeStoreEditBox({290, 50}, tr("store.store_phone_num_input_tips"), 24),
                             {.at = {40, y}, .anchor = anchor::left, .name = "phone"});
    const auto confirm = [=, this] {
        if (phone->text().empty())
            return TipsHelper::makeTips(tr("store.store_phone_num_input_tips"));
        if (isBusy())
            return;
        notify(onConfirm, number, "UP " + phone->text());
        destroy();
    };
    const float boxRight = phone->position().x + phone->width();
    board->add(makeConfirmButton(170, confirm), {.at = {(boxRight + board->width()) / 2, y}});
    return true;
}

StoreBankOperationDlg* StoreBankOperationDlg::createBankOperationDlg(const std::string& lead,
                                                                     const std::string& reference,
                                                                     const std::string& account,
                                                                     const std::string& amount) {
    return create<StoreBankOperationDlg>(lead + ',' +
                                         tr("store.store_local_pay_bank_bottom_tips", amount, account, reference));
}

bool StoreBankOperationDlg::init(const std::string& text) {
    initBlueTitledPopup(tr("common.common_tip_label"));
    Node* board = addBoard({540, 360});
    addMessage(*board, makeWrappedLabel(text, 24, kPaleInk, board->width() - kSideMargins));
    return true;
}
