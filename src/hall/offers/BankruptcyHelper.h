#pragma once

#include "hall/offers/BankruptcyDlg.h"

struct HttpResponseData;

/// What happens when the player has run out of chips.
class BankruptcyHelper {
public:
    /// The notice of the relief chips; or, when `reliefsLeft` is negative, the discounted offer.
    static void makeBankruptcyDlg(engine::Node* parent, int reliefsLeft, std::int64_t chips);
    /// Fetches the offer and then, with a parent, opens the dialog on it.
    static void requestBankruptData(engine::Node* parent, bool justWentBankrupt, BankruptcyDlg::BankruptcyStep step);
    /// Stores the offer in the player state before it calls back, if the reply holds one.
    static void fetchOffer(bool justWentBankrupt, std::function<void(const HttpResponseData&, bool stored)> done);
};
