/*
 * Starts all launch loading from loadResource, which lets only its first call through. Single
 * pictures are registered during that call and the sounds are handed to the audio preloader, then
 * the hall and room groups are requested. A group's sheets and armatures report through callbacks
 * to one shared count, and the last to report sets the group's flag and raises its event. The two
 * groups are counted apart, so either may finish first.
 */
#include "app/ResourceLoader.h"

#include "app/PlayAudioHelper.h"
#include "engine/armature/Armature.h"
#include "engine/render/Pictures.h"

using namespace engine;

namespace {

constexpr const char* kLoginImages[] = {"lgclose-bt-1.png",
                                        "lgclose-bt-2.png",
                                        "common_toptabnormal.png",
                                        "common_loading_circle.png",
                                        "common_loading_icon.png",
                                        "common_loading_back.png",
                                        "common_loading_icon2.png",
                                        "common_loading_circle2.png",
                                        "hall_tipbubble_rectangle.png",
                                        "hall_tipbubble_triangle.png",
                                        "freechip_coinfalling_textbg.png",
                                        "hall_setting_underline.png",
                                        "freechip_sliderbar_bg.png",
                                        "freechip_sliderbar_shuttle.png"};
constexpr const char* kWheelImages[] = {
    "wheel_of_upoint_bg_wheel_bg.png", "wheel_of_upoint_big_wheel_left.png", "wheel_of_upoint_store_banner_bg_left.png",
    "wheel_of_upoint_store_banner_bg_mid.png", "wheel_of_upoint_store_banner_bg_right.png"};

// Paths without an extension, because each names two files: loadGroup adds ".tfiz" for the texture
// and ".tfpz" for the sheet that describes its frames.
constexpr const char* kHallSheets[] = {"texture/HallRes1", "texture/HallRes2", "texture/gameGiftRes",
                                       "views/wheelActivity/wheelofupoint"};
constexpr const char* kRoomSheets[] = {"texture/table1", "texture/roomList", "texture/table", "texture/poker"};

constexpr const char* kHallArmatures[] = {"armature/FreechipArmature.tfjz",
                                          "armature/gold-coin.tfjz",
                                          "armature/boxArmature.tfjz",
                                          "armature/activityTipArm.tfjz",
                                          "armature/lingjiangdonghua_shanshanfaguang.tfjz",
                                          "armature/kelvo_reward_animation.tfjz",
                                          "armature/zuvo_list_animation.tfjz"};
constexpr const char* kRoomArmatures[] = {
    "armature/top_expression.tfjz",  "armature/top_expression_bear.tfjz", "armature/Tamo_balance_animation.tfjz",
    "armature/emotionArmature.tfjz", "armature/pijiu-caidai.tfjz",        "armature/kelvo_naozhong.tfjz",
    "armature/kelvo_bigwin.tfjz"};

void registerAsFrames(const std::string& folder, std::span<const char* const> names) {
    for (const char* name : names)
        if (hasPicture(folder + name))
            if (const Frame frame = picture(folder + name))
                frames().put(name, frame);
}

} // namespace

void ResourceLoader::loadResource() {
    // The exchange sets the flag and yields its old value: false on the first call, true on later
    // ones.
    if (std::exchange(m_started, true))
        return;
    loadSingleResouces();
    loadAudioThreadAlone();
    loadTextureThreadAlone();
}

void ResourceLoader::loadSingleResouces() {
    registerAsFrames("login/", kLoginImages);
    registerAsFrames("wheel/", kWheelImages);
}

void ResourceLoader::loadAudioThreadAlone() {
    PlayAudioHelper::getInstance().preLoadAudio();
}

void ResourceLoader::loadTextureThreadAlone() {
    // The callbacks hold a bare `this`, so the loader has to outlive both loads.
    loadGroup(kHallSheets, kHallArmatures, [this] { onHallResLoaded(); });
    loadGroup(kRoomSheets, kRoomArmatures, [this] { onRoomResLoaded(); });
}

void ResourceLoader::loadGroup(Names sheets, Names armatures, std::function<void()> loaded) {
    // The count is complete before the first request, 4 + 7 = 11 for the hall, so a callback that
    // comes at once cannot end the group early. It is shared because each callback holds its own
    // copy of the lambda. It is a plain number, so the callbacks must not run at the same time on
    // different threads. A group with nothing in it would never call `loaded`.
    const auto countOne = [left = std::make_shared<std::size_t>(sheets.size() + armatures.size()), loaded] {
        if (--*left == 0)
            loaded();
    };
    // A string of its own for each round, which the callback copies, as it may run after the loop
    // has ended.
    for (const std::string sheet : sheets) {
        textures().loadAsync(sheet + ".tfiz", [sheet, countOne](Texture* texture) {
            if (texture)
                frames().addSheet(sheet + ".tfpz", texture);
            // Counted without a texture too; otherwise one failed sheet would keep the group's
            // event from ever coming.
            countOne();
        });
    }
    for (const char* armature : armatures)
        Armature::preload(armature, [countOne](bool) { countOne(); });
}

void ResourceLoader::onHallResLoaded() {
    // Set before the event, so that a listener that reads the flag finds it true.
    m_isHallResLoaded = true;
    events().raise(kHallResLoaded);
}

void ResourceLoader::onRoomResLoaded() {
    m_isRoomResLoaded = true;
    events().raise(kRoomResLoaded);
}
