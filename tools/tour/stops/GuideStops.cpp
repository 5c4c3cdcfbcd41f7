#include "activity/rewards/MaskLayerRegAward.h"
#include "activity/rewards/RegisterAwardDlg.h"
#include "activity/rewards/RegisterAwardItem.h"
#include "activity/rewards/RookieHelperLayer1.h"
#include "activity/rewards/RookieHelperLayer2.h"
#include "activity/rewards/RookieHelperLayer3.h"
#include "engine/render/Display.h"
#include "engine/scene/Director.h"
#include "hall/lobby/HallView.h"
#include "tour/Stops.h"

using namespace engine;

namespace {

// No flow shows these overlays yet, so each stop puts one over the screen by itself.

// The light takes in the button's caption, which hangs below the button.
Rect withCaptions(const Node& button) {
    Rect box = button.worldBox();
    for (const Node* child : button.children())
        box = box.united(child->worldBox());
    return box;
}

void pointAtLobbyButton(Harness& game) {
    game.logIn();
    HallView::addRegisterHelperLayer(runningScene())->setLayerHighLightRect(withCaptions(game.get("Button_sign")));
    game.run(0.5f);
}

void pointFromAbove(Harness& game) {
    game.logIn();
    game.add(create<RookieHelperLayer1>(game.get("Button_actcenter").worldBox()), {.z = 20001});
    game.run(0.5f);
}

void showTwoWindows(Harness& game) {
    game.logIn();
    const Size screen = visibleSize();
    game.add(create<MaskLayerRegAward>())
        ->setWindowRect({screen.width / 2 - 330, 240, 300, 160}, {screen.width / 2 + 30, 240, 300, 160});
    game.run(0.5f);
}

// The register award dialog shows this overlay over its last day alone; here it lights today's gift as well.
void lightAwards(Harness& game) {
    game.tap(game.waitFor("Button_visitor"));
    game.waitUntil([&] {
        const auto* gifts = game.topmost<RegisterAwardDlg>();
        return gifts && gifts->claimButton()->isEnabled();
    });
    auto& gifts = *game.topmost<RegisterAwardDlg>();
    const Node& firstDay = *gifts.cell(0);
    Node* content = firstDay.parent();
    gifts.claimButton()->setVisible(false);
    content->add(create<RookieHelperLayer3>(firstDay.boundingBox(),
                                            gifts.cell(RegisterAwardInfo::kDays - 1)->boundingBox(), content->size()),
                 {.z = 1000});
    game.run(0.5f);
}

const tour::Stops kStops{
    {"guide-lobby-button", pointAtLobbyButton},
    {"guide-from-above", pointFromAbove},
    {"guide-two-windows", showTwoWindows},
    {"guide-award-overlay", lightAwards},
};

} // namespace
