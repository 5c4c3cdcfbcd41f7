/*
 * Checks what is loaded by name from asset files: a layout and its timeline, an armature and its
 * animations, and the reports made when a file is missing or cut short. Each case builds its own
 * Stage and steps it to let time or pending work pass.
 */
#include "engine/armature/Armature.h"
#include "engine/layout/LayoutFile.h"
#include "engine/render/Pictures.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "support/ExpectedProblems.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;

TEST(LayoutFile, FollowsItsRootsSizeAndPlaysFrameRanges) {
    Stage stage;
    Layout* root = stage.add(loadLayout("gallery/Widgets.csb"), {.size = {853, 640}});
    Node* close = root->require("close");
    // The layout is placed by the size given here and not by a size of its own: 813 and 600 are
    // each 40 short of 853 and 640.
    EXPECT_EQ(close->position(), Vec2(813, 600));
    EXPECT_EQ(root->require("list")->size(), Size(222, 234));

    root->require<Timeline>(kTimelineName)->play(0, 12);
    // play() applies its first frame at once, before any step.
    EXPECT_EQ(close->scale(), 0);
    stage.run(1);
    EXPECT_EQ(close->scale(), 1.2f);
}

TEST(Armature, CompletesOnceUnlessItLoopsAndMayBeRemovedThen) {
    Stage stage;
    const WeakPtr<Armature> armature = stage.add(create<Armature>("gallery"));
    int completions = 0;
    // The handler starts another animation and then removes the armature while its callback is
    // still running. The weak pointer shows that it is gone afterwards.
    armature->setOnComplete([&] {
        ++completions;
        armature->play("shine");
        armature->removeFromParent();
    });
    armature->play("hop", true);
    // A second holds a whole number of hops, as the check below finds the gift back at 0, so 1.25
    // falls in the middle of one.
    stage.run(1.25f);
    EXPECT_NEAR(armature->find("gift")->position().y, 40, 0.1);
    armature->goToFrame(0);
    stage.run(1);
    EXPECT_EQ(armature->find("gift")->position().y, 0);
    EXPECT_EQ(completions, 0);

    armature->play("hop");
    stage.run(0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(armature);
}

TEST(Assets, AMissingOrDamagedOneIsReportedByName) {
    const std::map<std::string, std::function<void(const std::string&)>> uses{
        {"gallery/fox.png", [](const auto& file) { create<Sprite>(file); }},
        {"gallery/Widgets.csb", loadLayout},
        {"gallery/sparks.plist", [](const auto& file) { create<ParticleEmitter>(file); }},
        {"fonts/bold.ttf", [](const auto& file) { create<Label>("text", file, 20); }},
        {"fonts/gallery_digits.fnt", [](const auto& file) { create<BitmapLabel>("1", file); }},
        {"armature/gallery.tfjz", [](const auto&) { EXPECT_FALSE(create<Armature>("gallery")); }},
        {"texture/poker.tfpz", [](const auto& file) { EXPECT_FALSE(frames().addSheet(file, nullptr)); }},
        {"texture/poker.tfiz",
         [](const auto& file) { textures().loadAsync(file, [](Texture* got) { EXPECT_FALSE(got); }); }}};
    for (const auto& [file, use] : uses)
        for (const int keptBytes : {-1, 0, 40}) {
            // -1 leaves the file out altogether, 0 makes it empty, and 40 keeps only its first
            // bytes.
            SCOPED_TRACE(file + " cut to " + std::to_string(keptBytes));
            ExpectedProblems problems;
            Stage stage;
            const TemporaryFolder root;
            // The intact file has to be read before the asset root moves to the temporary folder,
            // where find() would no longer reach it.
            if (keptBytes >= 0)
                writeFileAtomically(root.path() / file, readFile(*files().find(file))->substr(0, keptBytes));
            files().setAssetRoot(root.path());
            use(file);
            // Gives the asynchronous load a step to complete before its report is looked for.
            stage.step();
            EXPECT_THAT(problems.reports, testing::Contains(testing::HasSubstr(file)));
        }
}
