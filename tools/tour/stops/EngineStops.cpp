/*
 * Puts the engine's widgets on one screen from a layout file and brings them into telling states.
 * Widgets that the layout cannot hold are added in code at named places, and the web view is
 * answered by a local responder, so no network is needed. Scrolls, the timeline and taps start
 * first, and a single run then advances them together.
 */
#include "engine/http/HttpClient.h"
#include "engine/layout/LayoutFile.h"
#include "engine/layout/Timeline.h"
#include "engine/render/Display.h"
#include "engine/scene/RenderTexture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/WebView.h"
#include "tour/Stops.h"

using namespace engine;

namespace {

void addWhatLayoutsLack(Node& root) {
    auto* menu = root.require("menu")->add(create<Menu>());
    menu->add(create<MenuItemSprite>(create<Sprite>("gallery/cog.png")));
    menu->add(create<MenuItemToggle>(
        std::vector<Node*>{create<Sprite>("gallery/volume-up.png"), create<Sprite>("gallery/volume-off.png")}));
    menu->alignInRow(6);

    // A clone is drawn, so the original stays where it is. Its position is reset because the
    // texture is only as large as the head and would miss it at its old place.
    Node* head = root.require("head")->clone();
    head->setPosition({});
    root.require("copy")->add(create<RenderTexture>(head->size()), {.anchor = anchor::bottomLeft})->capture(*head);

    // The responder is set before load sends its request, and gives this same page for any
    // address.
    http().setResponder([](const HttpRequest&) {
        return HttpResponse{200, "<h1>Tamo news</h1><p>A web page shows as its plain text &amp; can be scrolled.</p>"};
    });
    Node* place = root.require("web");
    place->add(create<WebView>(place->size()))->load("http://tamo.test/");
}

void showEveryWidget(Harness& game) {
    game.showEmptyScene();
    Layout* root = game.add(loadLayout("gallery/Widgets.csb"), {.size = visibleSize()});
    addWhatLayoutsLack(*root);
    root->require<Timeline>(kTimelineName)->play(0, 20);
    root->require<Button>("off")->setBright(false);
    root->require<Button>("grey")->setBright(false);
    root->require<ListView>("list")->scrollTo(80, 0.2f);
    root->require<PageView>("pages")->scrollToPage(1);
    game.tap("check");
    game.tap("slider");
    // The tap gives the password field the focus, so the text typed next goes there.
    game.tap("password");
    game.type("secret");
    game.run(1.1f);
}

const tour::Stops stops{{"engine-widgets", showEveryWidget}};

} // namespace
