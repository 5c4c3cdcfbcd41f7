/*
 * Checks how a sprite gets a player's picture, from a preset frame, a texture or a download, and
 * what the callback is told. Downloads are answered by the fixture's responder and finish when the
 * scheduler runs its posted work, so the tests decide when a photo arrives.
 */
#include "app/ImageHelper.h"

#include "data/player/PlayerProfile.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

constexpr int kMe = 7, kOther = 8, kUploaded = ImageHelper::kUploadedImageId;

struct ImageHelperTest : Test {
    ImageHelperTest() {
        UserBaseInfo me;
        me.userId = kMe;
        playerProfile().setUserBaseInfo(me);
        playerProfile().set_user_img_id(kUploaded);
        playerProfile().set_user_head_url("http://pictures.test/me");
        // Each request succeeds with status 200, so "broken" fails by its content: "?" is not a
        // picture, while other addresses give a PNG 30 wide.
        http().setResponder([this](const HttpRequest& request) {
            downloads.push_back(request.url);
            return HttpResponse{200, request.url.ends_with("broken") ? "?" : Image(30, 30).encodePng()};
        });
    }

    /// Notes the width of each sprite called back for, negated when its picture was not found.
    const ImageHelper::Callback note = [this](Sprite* sprite, bool found) {
        widths.push_back(found ? sprite->width() : -sprite->width());
    };
    ImageHelper& images = ImageHelper::instance();
    std::vector<std::string> downloads;
    std::vector<float> widths;
};

TEST_F(ImageHelperTest, PresetsFallBackOnTheDefaultFrame) {
    frames().put("user_head_img_1.png", textures().put("one", Image(10, 10)));
    frames().put(ImageHelper::kDefaultFrame, textures().put("default", Image(20, 20)));
    images.updateSpriteImage(create<Sprite>(), 1, note);
    images.updateSpriteImage(create<Sprite>(), 2, note);
    images.updateUserHeadImage(create<Sprite>(), 2, kOther, "", note);
    // Eight calls give five entries. Preset 2 has no frame and shows the default: -20 from
    // updateSpriteImage, but 20 from updateUserHeadImage, which counts it as found. Image 200000
    // without a texture calls nobody back, nor does a null sprite.
    images.updateSpriteImage(create<Sprite>(), 200000, note);
    images.updateSpriteImage(nullptr, 1, note);
    images.updateUserHeadImage(nullptr, 1, kOther, "", note);
    textures().put("user_head_img_200000.png", Image(40, 40));
    images.updateSpriteImage(create<Sprite>(), 200000, note);
    images.updateUserHeadImage(create<Sprite>(), 200000, kOther, "", note);
    EXPECT_THAT(widths, ElementsAre(10, -20, 20, 40, 40));
}

TEST_F(ImageHelperTest, TheOwnPhotoIsDownloadedOnceForAllWhoWait) {
    auto* asksTwice = create<Sprite>();
    images.updateMyselfHeadImage(asksTwice, note);
    images.updateMyselfHeadImage(asksTwice, note);
    images.updateUserHeadImage(create<Sprite>(), 1, kMe, "", note);
    // The test holds no reference to the waiting sprites, so they must be kept alive until the
    // photo arrives. The one that asked twice is called back once, the other once, and the late
    // sprite is served without running the scheduler again.
    Ref::freeUnreferenced();
    scheduler().runPosted();
    images.updateMyselfHeadImage(create<Sprite>(), note);
    EXPECT_THAT(widths, ElementsAre(30, 30, 30));
    EXPECT_THAT(downloads, ElementsAre("http://pictures.test/me"));
}

TEST_F(ImageHelperTest, AnotherPlayersPhotoIsKeptOnceItHasArrived) {
    // The broken download leaves the old picture, 5 wide, and keeps nothing, so the next address
    // is fetched. The third is never requested: the photo already kept for this player answers it,
    // hence two downloads for three sprites.
    for (const char* url :
         {"http://pictures.test/broken", "http://pictures.test/other", "http://pictures.test/again"}) {
        auto* sprite = create<Sprite>(Frame(textures().put("old", Image(5, 5))));
        images.updateUserHeadImage(sprite, kUploaded, kOther, url, note);
        Ref::freeUnreferenced();
        scheduler().runPosted();
    }
    EXPECT_THAT(widths, ElementsAre(-5, 30, 30));
    EXPECT_EQ(downloads.size(), 2u);
}

} // namespace
