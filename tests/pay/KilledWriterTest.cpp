#include "data/player/PlayerProfile.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "support/Mutator.h"
#include "support/Shopping.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using namespace engine;
using server::Fault;

namespace {

using shopping::kConfirm;
using shopping::kOrders;
constexpr std::int64_t kPackChips = 330000;

/// What lies beside the settings that is not the settings.
std::vector<std::string> strayFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(files().dataFolder()))
        if (const std::string name = entry.path().filename(); name.starts_with("settings.json."))
            names.push_back(name);
    return names;
}

/// A paid order that the payment API has not confirmed yet, and a copy of the client that writes its settings without
/// a pause, killed at a moment that the seed picks.
class KilledWriter : public testing::Test, public Harness {
protected:
    KilledWriter() {
        logIn();
        m_startingChips = playerProfile().get_user_total_chips();
        spoil(kConfirm, Fault::httpError());
        shopping::open(*this);
        shopping::buy(*this, 1);
        m_paidOrder = settings().getString(kOrders);
    }

    /// Writes settings of every size, each write replacing the whole file, until it is killed.
    [[noreturn]] static void keepWriting(std::uint64_t seed) {
        std::mt19937_64 random(seed);
        for (std::uint64_t write = 0;; ++write) {
            settings().set(fmt::format("scratch{}", write % 8), std::string(random() % (256 << 10), 'x'));
        }
    }

    /// A writer that lives for up to 0.1 s, or, half the time, until a moment after one of its writes has begun.
    void killAWriter() {
        const std::uint64_t seed = m_chance.below(1 << 30);
        const bool inAWrite = m_chance.oneIn(2);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            keepWriting(seed);
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(m_chance.below(100'000));
        while (std::chrono::steady_clock::now() < until && !(inAWrite && !strayFiles().empty()))
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        if (inAWrite)
            std::this_thread::sleep_for(std::chrono::microseconds(m_chance.below(3'000)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
    }

    std::int64_t credited() const { return serverChips() - m_startingChips; }

    FuzzRun m_run{0x7a70'0003, 40};
    Mutator m_chance{m_run.seed(), {""}};
    std::string m_paidOrder;
    std::int64_t m_startingChips = 0;
};

TEST_F(KilledWriter, LosesNoPaidOrderAndLeavesNothingBehind) {
    ASSERT_EQ(Json::parse(m_paidOrder).size(), 1u);
    ASSERT_EQ(credited(), 0);
    std::size_t drafts = 0;
    while (m_run.more() && !HasFailure()) {
        killAWriter();
        const std::optional<std::string> bytes = readFile(files().dataFolder() / "settings.json");
        ASSERT_TRUE(bytes) << "TAMO_FUZZ_SEED=" << m_run.seed() << ", kill " << m_run.done();
        const Json stored = Json::parse(*bytes);
        ASSERT_TRUE(stored.isObject()) << "TAMO_FUZZ_SEED=" << m_run.seed() << ", kill " << m_run.done();
        ASSERT_EQ(stored[kOrders].asString(), m_paidOrder);
        // A writer killed before its rename leaves a draft, which the next start clears.
        if (!strayFiles().empty()) {
            ++drafts;
            m_run.accepted();
            const Settings nextStart;
            EXPECT_EQ(nextStart.getString(kOrders), m_paidOrder);
            EXPECT_THAT(strayFiles(), testing::IsEmpty());
        }
    }
    std::printf("[  KILLS   ] %zu writers killed, %zu of them in the middle of a write\n", m_run.done(), drafts);

    mendServer();
    restartClient();
    logIn();
    run(0.6f);
    EXPECT_EQ(credited(), kPackChips);
    EXPECT_EQ(Json::parse(settings().getString(kOrders)).size(), 0u);
}

} // namespace
