/*
 * Checks what settings leave on disk by reading them back through a fresh Settings object, which
 * stands for the next run of the program. Each test has its own temporary data folder, and some
 * put damaged or half-written files there first.
 */
#include "engine/storage/Settings.h"

#include "engine/core/FileIo.h"
#include "engine/storage/Files.h"
#include "support/ExpectedProblems.h"

#include <gmock/gmock.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct SettingsTest : testing::Test {
    SettingsTest() { files().setDataFolder(folder.path()); }

    // Must stay above file, whose initial value is built from this path.
    TemporaryFolder folder;
    fs::path file = folder.path() / "settings.json";
};

TEST_F(SettingsTest, ValuesOutlastTheRunAndKeepTheirType) {
    settings().set("music", false);
    settings().set("type", 3);
    settings().set("orders", "[{\"a\":\"b\"}]\n");
    settings().set("gone", 1);
    settings().remove("gone");

    const Settings nextRun;
    EXPECT_FALSE(nextRun.getBool("music", true));
    EXPECT_EQ(nextRun.getInt("type"), 3);
    EXPECT_EQ(nextRun.getString("orders"), "[{\"a\":\"b\"}]\n");
    EXPECT_EQ(nextRun.getInt("gone", 7), 7);
    // A number is not turned into text: asking for the wrong type gives the default.
    EXPECT_EQ(nextRun.getString("type", "none"), "none");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsTest, EachDamagedFileIsSetAside) {
    ExpectedProblems problems;
    // The first text is cut short; the second is valid JSON but not an object. Both must be
    // refused, and the numbered names keep the second from overwriting the first.
    for (const char* damaged : {"{\"type\": 3", "[3]"}) {
        writeFileAtomically(file, damaged);
        Settings run;
        EXPECT_EQ(run.getInt("type", 7), 7);
        run.set("type", 1);
    }
    EXPECT_EQ(readFile(file.string() + ".damaged-1"), "{\"type\": 3");
    EXPECT_EQ(readFile(file.string() + ".damaged-2"), "[3]");
    // Reads the value set after the second damage, so a run that met a damaged file can still
    // save.
    EXPECT_EQ(Settings().getInt("type"), 1);
    EXPECT_EQ(problems.reports.size(), 2u);
    EXPECT_TRUE(fs::exists(file.string() + ".damaged-1")) << "is no draft";
}

TEST_F(SettingsTest, TheDraftsOfWritesCutShortAreClearedAtTheStart) {
    settings().set("type", 3);
    // A draft is the settings file's own name, then ".draft-" and six characters. Five characters,
    // or another file's name in front, make it a file to leave alone.
    for (const char* draft : {"settings.json.draft-a1B2c3", "settings.json.draft-ZZZZZZ"})
        writeFileAtomically(folder.path() / draft, "{\"type\": ");
    // The player's own copy has as many letters as a draft has, but is none.
    for (const char* other :
         {"settings.json.damaged", "settings.json.backup", "settings.json.draft-a1B2c", "other.json.draft-a1B2c3"})
        writeFileAtomically(folder.path() / other, "{}");

    const Settings nextRun;
    EXPECT_EQ(nextRun.getInt("type"), 3);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        left.push_back(entry.path().filename());
    EXPECT_THAT(left, testing::UnorderedElementsAre("settings.json", "settings.json.damaged", "settings.json.backup",
                                                    "settings.json.draft-a1B2c", "other.json.draft-a1B2c3"));
}

} // namespace
