#include "engine/core/Problems.h"
#include "engine/core/Shared.h"

#include <gmock/gmock.h>

namespace {

/// Gives every test a fresh set of shared objects, and fails it on any problem that the engine reports.
class CleanSlate : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        engine::setProblemHandler([](const std::string& problem) { ADD_FAILURE() << problem; });
    }
    void OnTestEnd(const testing::TestInfo&) override { engine::shutDown(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
    return RUN_ALL_TESTS();
}
