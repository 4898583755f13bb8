#include "tests/support/runner.h"

#include <gmock/gmock.h>

#include <optional>

#include "tests/support/home.h"

namespace zandor::test {
namespace {

class HomeForEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override { home_.emplace(); }
    void OnTestEnd(const testing::TestInfo& /*test*/) override { home_.reset(); }

    std::optional<FreshHome> home_;
};

}  // namespace

int runTests(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new HomeForEachTest);
    return RUN_ALL_TESTS();
}

}  // namespace zandor::test
