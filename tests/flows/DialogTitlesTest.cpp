/*
 * Opens one popup after another from a table and compares its title's face, size, ink, shadow and
 * place with the values in the same row. Each row holds a function and not a finished dialog, so a
 * popup is built only when its turn comes and the one before it has been destroyed. The login in
 * the fixture's constructor comes before them all. A new kind of dialog needs just a new row.
 */
#include "activity/rank/ActivityRankAwardChargeCardDlg.h"
#include "app/Tr.h"
#include "hall/gifts/PropItemDetailDlg.h"
#include "hall/rank/FameFriendInfoDlg.h"
#include "hall/settings/SettingDlg.h"
#include "hall/share/ShareEntryDlg.h"
#include "hall/share/ShareHelper.h"
#include "hall/store/StoreOperationDialogs.h"
#include "support/Harness.h"
#include "ui/dialogs/CommShowDlg.h"
#include "ui/dialogs/TipDlg.h"
#include "ui/rewards/ShowAwardModelDlg.h"

using namespace engine;

namespace {

class DialogTitles : public testing::Test, public Harness {
protected:
    DialogTitles() { logIn(); }
};

// Each popup's title in its own face, size and ink, on the shadow that every title has, in the middle of the title
// node (the store's blue titles a little below it).
TEST_F(DialogTitles, AreSetInTheFaceSizeAndInkOfTheirDialog) {
    constexpr Color kBlue{129, 200, 255};
    // The shadow is one value for every row, so it is no column of the table.
    const Color kShadow = colors::black.withAlpha(110);
    const std::string local = localFont(), bold = localBoldFont();
    const struct {
        const char* dialog;
        std::function<CommonPopupDlgBase*()> open;
        std::string font;
        float size;
        Color ink;
        // How far the title's centre lies below the node's, in world units. Rows that leave it out
        // expect an exact centre.
        float drop = 0;
    } dialogs[] = {
        {"a tip", [] { return TipDlg::makeDlg("Note", "Saved.", "OK"); }, local, 28, colors::white},
        {"a notice", [] { return create<CommShowDlg1>("Well done", "You won", "500 chips", "OK", "goods_kind.png"); },
         local, 28, colors::white},
        {"an award", [] { return ShowAwardModelDlg::create("500 chips", "OK", "goods_kind.png"); }, local, 28,
         Color{253, 234, 209}},
        {"the invitation", [] { return ShareHelper::createInviteDialog(); }, local, 28, colors::white},
        {"the share entry", [] { return create<ShareEntryDlg>(); }, local, 28, Color{255, 252, 238}},
        {"a rank award", [] { return create<ActivityRankAwardChargeCardDlg>("3", false); }, local, 28, colors::white},
        {"a prop",
         [] {
             PropData prop;
             prop.name = "Lucky card";
             return create<PropItemDetailDlg>(prop);
         },
         local, 28, colors::white},
        {"a purchase", [] { return StoreOperationDlg::createOperationDlg("80,000 chips", true); }, local, 28, kBlue, 4},
        {"a store message", [] { return StoreCommOperationDlg::createCommOperationDlg("Paid."); }, local, 28,
         colors::white},
        {"a payment page", [] { return StoreSmsOperationDlg::createSmsOperationDlg(""); }, local, 28, colors::white},
        {"an up-code",
         [] { return StoreSmsUpCodeOperationDlg::createSmsUpCodeOperationDlg("8812", "97080", "$5", {}); }, local, 28,
         kBlue, 4},
        {"a bank transfer", [] { return StoreBankOperationDlg::createBankOperationDlg("To pay", "R-1", "7001", "$5"); },
         local, 28, kBlue, 4},
        // Titles of our own, which keep the bold face.
        {"the settings", [] { return create<SettingDlg>(); }, bold, 32, colors::white},
        {"a player's card", [] { return create<FameFriendInfoDlg>(); }, bold, 28, colors::white},
    };
    for (const auto& [dialog, open, font, size, ink, drop] : dialogs) {
        // Names the dialog in any failure below, since all rows share the same checks.
        SCOPED_TRACE(dialog);
        // The reference keeps the popup alive through the checks and through its closing, whoever
        // else lets go of it.
        const RefPtr<CommonPopupDlgBase> popup = open();
        ASSERT_TRUE(popup);
        // Some of these functions may return a popup that is already on the scene, and showing it
        // again would add it twice.
        if (!popup->parent())
            popup->showOnScene();
        // Popups grow to full size as they open, so the boxes are measured only after that has had
        // time to finish.
        run(0.3f);
        const Label* title = nullptr;
        // Takes the first visible label among the node's direct children. Hidden ones are passed
        // over, and a visible child of another type leaves title null, so the search goes on.
        for (const Node* child : popup->titleNode->children())
            if (!title && child->isVisible())
                title = dynamic_cast<const Label*>(child);
        ASSERT_TRUE(title);
        EXPECT_EQ(title->style().font, font);
        EXPECT_EQ(title->fontSize(), size);
        EXPECT_EQ(title->color(), ink);
        EXPECT_EQ(title->style().shadowColor, kShadow);
        EXPECT_EQ(title->anchor(), anchor::center);
        EXPECT_NEAR(title->worldBox().center().x, popup->titleNode->worldBox().center().x, 0.01f);
        // World y grows upwards, so a drop of 4 is subtracted: a node centred at y = 500 expects
        // its title at 496.
        EXPECT_NEAR(title->worldBox().center().y, popup->titleNode->worldBox().center().y - drop, 0.01f);
        popup->destroy();
        // Lets the closing end before the next popup opens.
        run(0.3f);
    }
}

} // namespace
