/*
 * Runs each check once for every window shape and compares the scale of dialogs, seats, report
 * panels and store pages with what that shape should give. The shape reaches the test as its
 * parameter: the harness opens a window of its pixels, and scale() turns its class into the
 * expected number. A check therefore states just the 4:3 value, and other shapes expect 1.
 */
#include "activity/center/ActivityCenterDlg.h"
#include "app/DeviceResolution.h"
#include "game/classic/TamoGameView.h"
#include "game/report/FinalReportView.h"
#include "hall/store/StoreChipPage.h"
#include "hall/store/StoreCoinPage.h"
#include "hall/store/StoreDlg.h"
#include "hall/store/StorePropPage.h"
#include "support/Harness.h"
#include "support/WireNotation.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace engine;

namespace {

/// A window's shape as the game classifies it at launch.
struct Shape {
    const char* name;
    Size pixels;
    DeviceResolutionType type;
};

// The class allows for rounding: 853 by 640 is 1.333 and 1136 by 640 is 1.775, near 4:3 and 16:9
// but not exactly on them.
const Shape kShapes[] = {{"FourByThree", {853, 640}, DeviceResolutionType::Ratio4x3},
                         {"FourByThreeSharp", {1024, 768}, DeviceResolutionType::Ratio4x3},
                         {"ThreeByTwo", {960, 640}, DeviceResolutionType::Ratio3x2},
                         {"Wide", {1136, 640}, DeviceResolutionType::Ratio16x9}};

class NarrowScreen : public testing::TestWithParam<Shape> {
protected:
    NarrowScreen() { game.showFelt(); }

    /// What a screen of the 4:3 class is given, and 1 elsewhere.
    float scale(float onNarrowScreens) const {
        return GetParam().type == DeviceResolutionType::Ratio4x3 ? onNarrowScreens : 1;
    }

    // Finds the first node of type T in the order in which the tree is walked, or null if there is
    // none. The walk is not cut short, so later matches are ignored by the check on found.
    template <class T>
    static T* below(Node& root) {
        T* found = nullptr;
        root.forEachInTree([&](Node& node) {
            if (!found)
                found = dynamic_cast<T*>(&node);
        });
        return found;
    }

    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can be used
    // here, ahead of the constructor's body.
    Harness game{GetParam().pixels};
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes.
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(, NarrowScreen, testing::ValuesIn(kShapes), [](const auto& info) { return info.param.name; });

TEST_P(NarrowScreen, IsClassifiedByTheWindowsShape) {
    EXPECT_EQ(GetDeviceResolutionType(), GetParam().type);
}

TEST_P(NarrowScreen, DialogsOpenToASmallerSize) {
    const RefPtr popup =
        create<CommonPopupDlgBase>(POPUP_TYPE::TitlePlate, popupSize::medium, POPUP_TITLE_TYPE::Standing);
    popup->showOnScene();
    // A popup starts 0.15 below its final scale and grows for a quarter of a second: from 0.70 to
    // 0.85 on a 4:3 window, from 0.85 to 1 on others. Closing runs the same way back.
    EXPECT_FLOAT_EQ(popup->container->scale(), scale(0.85f) - 0.15f);
    game.run(0.25f);
    EXPECT_FLOAT_EQ(popup->container->scale(), scale(0.85f));
    // The reference held in popup lets its container still be read after it has closed.
    popup->destroy();
    game.run(0.25f);
    EXPECT_FLOAT_EQ(popup->container->scale(), scale(0.85f) - 0.15f);
}

TEST_P(NarrowScreen, TheSeatsTheReportsDetailsAndTheActivityPicturesAreSmaller) {
    auto* table = game.add(create<TamoGameView>());
    for (const auto& seat : table->getSeats())
        EXPECT_FLOAT_EQ(seat->view()->scale(), scale(0.9f));

    QB_GameKnockOver_Request knock;
    knock.accounts = {{.seat = 2, .rank = 1, .roundScore = 30}, {.seat = 3, .rank = 2, .roundScore = -10}};
    const std::vector<UserInfo> players{{1, 2, 0, "Me"}, {2, 3, 0, "Left"}};
    auto* report = game.add(create<FinalReportView>(knock, players));
    // Just one of the report's two panels checked here shrinks; the other keeps its full size on
    // every shape.
    EXPECT_FLOAT_EQ(report->find("Panel_2")->scale(), scale(0.85f));
    EXPECT_FLOAT_EQ(report->find("Panel_1")->scale(), 1);

    ActivityCenterDlg* center = ActivityCenterDlg::getInstance();
    // Panel names count from 1, so the loop includes kPanelCount itself.
    for (int panel = 1; panel <= ActivityCenterDlg::kPanelCount; ++panel)
        EXPECT_FLOAT_EQ(center->find(fmt::format("Panel_act{}/pic_back", panel))->scale(), scale(0.85f)) << panel;
}

TEST_P(NarrowScreen, TheStoresPagesOfPropsAndCoinsAreSmallerButNotItsChipPage) {
    StoreDlg* store = StoreDlg::create();
    EXPECT_FLOAT_EQ(below<StorePropPage>(*store)->scale(), scale(0.86f));
    // The coin page is asked for by a call of its own, while the prop and chip pages are found in
    // the store as created.
    EXPECT_FLOAT_EQ(store->CreateGoldPage()->scale(), scale(0.86f));
    EXPECT_FLOAT_EQ(below<StoreChipPage>(*store)->scale(), 1);
    // Each page stands on the corner of the content, so a smaller one still begins where the others do.
    EXPECT_EQ(below<StorePropPage>(*store)->boundingBox().origin(), Vec2(0, 0));
}

} // namespace
