/*
 * Runs the packer program on sources written to a temporary folder and checks its output through
 * the engine's own readers. A test writes files below in, calls pack(), and then looks at the log
 * it returns, at succeeded, or at the files below out, which the constructor has made the asset
 * root. Calling pack() again in the same test works on the earlier output, and the check for what
 * is redone depends on that.
 */
#include "engine/render/Pictures.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::HasSubstr;

namespace {

/// Runs the real program on a few sources, and lets the engine read what it made.
class PackerTest : public testing::Test {
protected:
    PackerTest() {
        write("art/templates/_defs.svg", "<defs/>");
        // The comment at the head of the template holds its default parameters, so a picture that
        // names no fill comes out red.
        write("art/templates/flat.svg", R"(<!-- {"fill":"#f00"} --><rect width="${w}" height="${h}" fill="${fill}"/>)");
        files().setAssetRoot(folder.path() / "out");
    }

    void write(const std::string& name, const std::string& text) {
        writeFileAtomically(folder.path() / "in" / name, text);
    }

    std::string pack() {
        // The program starts inside the temporary folder, so the paths in its messages are
        // relative. Both output streams go to the log, which is read whether the run succeeded or
        // not.
        const std::string command = "cd '" + folder.path().string() + "' && '" + programFolder().string() +
                                    "/tamo-packer' in --out out >log 2>&1";
        succeeded = std::system(command.c_str()) == 0;
        return *readFile(folder.path() / "log");
    }

    TemporaryFolder folder;
    bool succeeded = false;
};

} // namespace

TEST_F(PackerTest, ExpandsLoopsTemplatesAndExpressions) {
    write("shared/a.json", R"({"row": {"params": {"i": 0, "y": "${i * 10}"}, "at": ["${-1 + i}", "${y}"], "z": 1}})");
    write("layouts/views/A.json", R"({ // a comment
        "define": {"names": [{"n": "x"}, {"n": "y"}]},
        "for e in names": {"${e.n}": "${if(e_index == 1, 'last', e.n)}!"},
        "rows": [{"for i in 1..2": {"use": "row", "i": "${i}", "z": 5}},],
    })");
    pack();
    // Loop indexes start at 0, so y with index 1 becomes last. The range 1..2 includes both ends:
    // for i = 1, y is 1 * 10 and at is [-1 + 1, 10], which gives [0,10]. The z of the caller
    // replaces the 1 of the template.
    EXPECT_EQ(files().read("views/A.csb"),
              R"({"x":"x!","y":"last!","rows":[{"at":[0,10],"z":5},{"at":[1,20],"z":5}]})");
}

TEST_F(PackerTest, MergesSheetsAndTextsAndRedoesOnlyWhatChanged) {
    write("art/a.json",
          R"({"s": {"red.png": {"size": [10, 20], "draw": "flat"}}, "loose": {"old.png": {"size": [1, 1]}}})");
    write("art/b.json", R"({"s": {"green.png": {"size": [30, 5], "draw": "flat", "fill": "#0f0"}}})");
    write("language/a.json", R"({"texts": {"g": {"one": "<1 & 2>"}}})");
    write("language/b.json", R"({"texts": {"g": {"two": ["a", "b"]}}})");
    pack();
    EXPECT_EQ(readPropertyList("Language/Language_data.plist").dump(), R"({"g":{"one":"<1 & 2>","two":["a","b"]}})");
    ASSERT_TRUE(frames().addSheet("s.tfpz", textures().load("s.tfiz")));
    const Rect green = frames().find("green.png").rect;
    EXPECT_EQ(green.size(), Size(30, 5));
    const Image sharp = *Image::decode(*files().read("s@2x.tfiz"));
    // The sharp sheet has twice the scale, so 2 * maxX is the first column to the right of the
    // frame. It must still be green.
    EXPECT_EQ(sharp.at(2 * green.maxX(), 2 * green.y), colors::green) << "the edge is repeated outside the frame";

    EXPECT_THAT(pack(), HasSubstr("Packed 0 of"));
    // Changes the fill of red.png and leaves out the loose picture, whose earlier output has to
    // disappear as well.
    write("art/a.json", R"({"s": {"red.png": {"size": [10, 20], "draw": "flat", "fill": "#e00"}}})");
    EXPECT_THAT(pack(), HasSubstr("Packed 2 of"));
    EXPECT_FALSE(files().find("old.png"));
}

TEST_F(PackerTest, FoldsAWideBackgroundIntoASquare) {
    write("art/a.json", R"({"loose": {"bg.png": {"size": [1136, 640], "fold": true, "draw": "flat",
        "layers": [{"draw": "flat", "fill": "#0f0", "box": [1126, 0, 10, 20]}]}}})");
    pack();
    const Image square = *Image::decode(*files().read("bg.png"));
    EXPECT_EQ(square.width(), 1024);
    // The 112 columns beyond 1024 are turned by a quarter and laid along the bottom, from row 1024
    // - 112 = 912. Column 1126 lands on row 912 + 102 = 1014, and row 19 on column 639 - 19 = 620.
    // That is the corner of the green box, and its neighbours to the left and above are red.
    EXPECT_EQ(square.at(620, 1014), colors::green);
    EXPECT_EQ(square.at(619, 1014), colors::red);
    EXPECT_EQ(square.at(620, 1013), colors::red);
}

TEST_F(PackerTest, NamesTheFileAndLineOfAFault) {
    for (const std::string fault :
         {R"("a.png" {})", R"("a.png": {})", R"("a.png": {"size": [1, "${nothing}"]})",
          R"("a.png": {"use": "nothing"})", R"("a.png": {"size": [1, 1], "draw": "nothing"})",
          R"("a.png": {"size": [1, 1], "draw": "flat", "fil": 1})", R"("a.png": {"size": [1, 1], "svg": "<g"})",
          R"("for i in 1..2": {"a.png": {"size": [1, 1]}})"}) {
        write("art/bad.json", "{\n\"loose\": {\n" + fault + "\n}}");
        EXPECT_THAT(pack(), HasSubstr("art/bad.json:3: ")) << fault;
        EXPECT_FALSE(succeeded);
    }
}
