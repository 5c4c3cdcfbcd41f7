/*
 * Decides what a player without chips gets to see, and fetches the discounted offer when one is
 * needed. The offer is stored in the player state before the dialog is created, because the dialog
 * reads it from there.
 */
#include "hall/offers/BankruptcyHelper.h"

#include "data/player/PlayerAwards.h"
#include "net/http/Api.h"
#include "ui/tips/LoadingHelper.h"

using namespace engine;

namespace {

constexpr int kDialogZ = 1000;

} // namespace

void BankruptcyHelper::makeBankruptcyDlg(Node* parent, int reliefsLeft, std::int64_t chips) {
    // Zero still gives the relief notice; -1 is the first value that leads to the offer.
    if (reliefsLeft < 0)
        requestBankruptData(parent, true, BankruptcyDlg::BankruptcyStep::Discount);
    else
        parent->add(create<BankruptcyDlg>(BankruptcyDlg::BankruptcyStep::Relief, chips), {.z = kDialogZ});
}

void BankruptcyHelper::requestBankruptData(Node* parent, bool justWentBankrupt, BankruptcyDlg::BankruptcyStep step) {
    if (parent)
        LoadingHelper::getInstance().ShowSmallLoading(false, parent);
    // Holds the parent until the reply, so the dialog has somewhere to go. Chips are passed as 0,
    // as the discount form does not use them.
    fetchOffer(justWentBankrupt, [parent = RefPtr(parent), step](const HttpResponseData&, bool stored) {
        LoadingHelper::getInstance().HideLoading();
        if (stored && parent)
            create<BankruptcyDlg>(step, 0)->showIn(*parent, {.z = kDialogZ});
    });
}

void BankruptcyHelper::fetchOffer(bool justWentBankrupt, std::function<void(const HttpResponseData&, bool)> done) {
    callApi("getbankrupt", "Bankrupt", "rupt", {{"isbankrupt", justWentBankrupt ? 1 : 0}},
            [done = std::move(done)](const HttpResponseData& reply) {
                const auto offer = reply.record<BankruptcyData>();
                // A reply without a record leaves the stored offer as it was, and `done` still
                // runs, with false. An offer whose time is 0 is stored, but the discount flag is
                // cleared.
                if (offer) {
                    playerAwards().setBankruptcyData(*offer);
                    playerAwards().setIsBankRuptcyDiscount(offer->time > 0);
                }
                done(reply, offer.has_value());
            });
}
