#pragma once

#include "hall/store/StoreChipAndGoldItem.h"

namespace engine {
class Button;
class EditBox;
} // namespace engine

/// Pays for the bankruptcy offer: a store row reduced to its button, with a box for a card's number where one is
/// needed. It raises "STORE_RANKRUPTCY_PAY_SUCCESS" when a payment has gone through.
class BankRuptPayButton : public StoreChipAndGoldItem {
public:
    /// The button is off until it has an offer.
    bool init();
    void setOffer(const StoreChipData& offer);

    void onGooglePayCallBack(int code) override;
    void onMimopayPayCallBack(int code, const std::string& message, const PayOrder& result,
                              const StoreChipData& chips) override;
    void onMimopaySmsUpointCallback(int code, const std::string& message, const PayOrder& result,
                                    const std::string& amount) override;

private:
    void setNormalPayModel();
    void setCardPayModel();
    void googlePayHandler();
    void bluePayHandler();

    engine::Button* m_button = nullptr;
    engine::EditBox* m_cardBox = nullptr;
};
