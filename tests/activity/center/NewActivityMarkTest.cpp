#include "activity/center/ActivityCenterDlg.h"
#include "support/Harness.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char kSeen[] = "Activitycenter.setisnew";

class NewActivityMark : public testing::Test, public Harness {
protected:
    /// Three activities that count nothing and have no award waiting; the server calls each new until it is seen.
    NewActivityMark() {
        logIn();
        onServer([](server::World& world) {
            world.content.set("activities", R"([{"a": 31, "f": "A31", "l": "Go", "n": 2},
                                                {"a": 32, "f": "A32", "l": "Go", "n": 2},
                                                {"a": 33, "f": "A33", "l": "Go", "n": 2}])");
        });
    }

    void open() {
        ActivityCenterDlg::open();
        run(1);
    }

    /// The tabs whose "new" mark shows, from 1.
    std::vector<int> marked() const {
        std::vector<int> tabs;
        for (int tab = 1; tab <= ActivityCenterDlg::kPanelCount; ++tab)
            if (find(fmt::format("Panel_flag/Sprite_new{}", tab)))
                tabs.push_back(tab);
        return tabs;
    }

    /// The activities told seen since the last look, oldest first.
    std::vector<std::int64_t> toldSeen() {
        std::vector<std::int64_t> ids;
        for (const engine::Json& param : onServer([](server::World& world) { return world.faults.calls(kSeen); }))
            ids.push_back(param["aid"].asInt().value_or(-1));
        onServer([](server::World& world) { world.faults.forgetCalls(); });
        return ids;
    }
};

TEST_F(NewActivityMark, ATabShownLosesItsMarkAndTellsTheServerEveryTime) {
    open();
    EXPECT_THAT(marked(), ElementsAre(2, 3));
    EXPECT_THAT(toldSeen(), ElementsAre(31));

    clickText("A32");
    EXPECT_THAT(marked(), ElementsAre(3));
    // The activity stays new for this list, so a second look tells the server again.
    clickText("A31");
    EXPECT_THAT(marked(), ElementsAre(3));
    EXPECT_THAT(toldSeen(), ElementsAre(32, 31));
    goBack();

    // The new list knows what was seen; the one still new is chosen first.
    open();
    EXPECT_THAT(marked(), IsEmpty());
    EXPECT_THAT(toldSeen(), ElementsAre(33));
    clickText("A31");
    goBack();
    open();
    EXPECT_THAT(toldSeen(), IsEmpty());
}

} // namespace
