#include <gmock/gmock.h>

#include "common/net/elevated_start.h"
#include "common/net/monthly_log.h"
#include "common/net/update_check.h"
#include "tests/support/home.h"
#include "tests/support/web_server.h"

namespace zandor {
namespace {

using namespace test;

TEST(UpdateCheck, ComparesWithTwoDigitsAPart) {
    const struct {
        const char* published;
        const char* installed;
        bool newer;
    } cases[] = {
        {"01.09.02.00", "1.9.1.0", true},      {"01.09.01.00\r\n", "1.9.1.0", false},
        {"01.09.01.00", "01.09.01.00", false}, {"01.10.00.00", "1.9.9.9", true},
        {"01.09.09.09", "1.10.0.0", false},    {"10.00.00.00", "9.0.0.0", true},
        {"09.00.00.00", "10.0.0.0", false},    {"[Version]\nBuild=01.09.01.01", "1.9.1.0", true},
        {"sem versão", "1.9.1.0", false},
    };
    for (const auto& [published, installed, newer] : cases)
        EXPECT_EQ(isNewerVersion(published, installed), newer) << published << " against " << installed;
}

TEST(UpdateCheck, AsksTheServerOnlyWhenOnlineAndConfigured) {
    const auto available = [](const char* installed, bool online) {
        return isUpdateAvailable(MakerServer::fromInstallation(), installed, {}, [online] { return online; });
    };
    EXPECT_FALSE(available("1.9.1.0", true));

    MakerSite site;
    site.answer(MakerSite::kVersionFile, {{"01.09.02.00"}});
    EXPECT_FALSE(available("1.9.1.0", false));
    EXPECT_TRUE(site.requests().empty());
    EXPECT_TRUE(available("1.9.1.0", true));
    EXPECT_FALSE(available("1.9.2.0", true));

    site.answer(MakerSite::kVersionFile, {{"01.09.02.00", 404}});
    EXPECT_FALSE(available("1.9.1.0", true));
    site.answer(MakerSite::kVersionFile, {{"01.09.02.00"}, {"", 500}});
    EXPECT_THROW(available("1.9.1.0", true), NetworkError);
}

TEST(MonthlyLog, KeepsOneFileAMonth) {
    AppendMonthlyLog("wqm", home(), "um", QDate(2022, 11, 1));
    AppendMonthlyLog("wqm", home(), "ação", QDate(2022, 11, 30));
    AppendMonthlyLog("wqm", home(), "dois", QDate(2023, 1, 1));
    EXPECT_EQ(readText(home() / "wqm1122.log"), "um\r\na\xE7\xE3o\r\n");
    EXPECT_EQ(readText(home() / "wqm0123.log"), "dois\r\n");
    EXPECT_THROW(AppendMonthlyLog("wqm", home() / "missing", "um"), FileError);
}

TEST(ElevatedStart, PassesNoArgumentForEmptyParameters) {
    const Path program =
        writeFile("my program", "#!/bin/sh\necho $# >\"$0.part\" && mv \"$0.part\" \"$0.count\"\n");
    EXPECT_FALSE(RunElevated(program, ""));

    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    ASSERT_TRUE(RunElevated(program, ""));
    ASSERT_TRUE(eventually([] { return platform::fileExists(home() / "my program.count"); }));
    EXPECT_EQ(readText(home() / "my program.count"), "0\n");
}

}  // namespace
}  // namespace zandor
