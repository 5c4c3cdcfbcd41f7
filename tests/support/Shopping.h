#pragma once

#include "app/UserDefaultHelper.h"
#include "engine/widgets/ListView.h"
#include "hall/store/StoreDlg.h"
#include "hall/store/StorePropPage.h"
#include "support/Harness.h"

/// What a player does in the store.
namespace shopping {

/// The calls of a purchase: the order saved before paying, and the report of a Google Play receipt.
inline constexpr char kPreSave[] = "insertOldPreOrder.order";
inline constexpr char kConfirm[] = "googlePaySuccess.success";
/// Where the paid Google Play orders wait for their confirmation.
inline constexpr auto kOrders = UserDefaultHelper::USERDEFAULT_HELPER_GOOGLE_PAY_ORDER_INFO;

/// From the lobby.
inline void open(Harness& game) {
    game.tap("Button_store");
    game.run(0.4f);
}

inline void pickChannel(Harness& game, int payId) {
    engine::Node& button = game.get("channel" + std::to_string(payId));
    game.tap(&button);
    game.step();
}

/// Taps the buy button of that pack, and waits for a payment that goes smoothly.
inline void buy(Harness& game, int row) {
    auto& packs = game.get<engine::ListView>("packs");
    game.tap(packs.item(packs.find("FirstPayItem") ? row + 1 : row)->find("buy"));
    game.run(0.9f);
}

inline void fillIn(Harness& game, const std::string& box, const std::string& text) {
    game.tap(box);
    game.type(text);
    game.press(engine::Key::Enter);
}

/// No server sells props, so this stocks the page itself.
inline void showProps(Harness& game) {
    StoreDlg::create()->setTopTabSelect(3);
    game.topmost<StorePropPage>()->SetPropListData(decodeRecords<StorePropsData>(engine::Json::parse(R"([
        {"goods_id": "701", "goods_price": "1.99", "buy_discount": "100", "image_id": "8000", "prop_type": "1"},
        {"goods_id": "702", "goods_price": "9.99", "buy_discount": "20", "image_id": "9002", "vip_level": "3"}])")));
    game.step();
}

} // namespace shopping
