#include <gmock/gmock.h>

#include "platform/desktop/qt_text.h"
#include "platform/network.h"
#include "tests/support/home.h"
#include "tests/support/locations.h"
#include "tests/support/processes.h"

namespace zandor {
namespace {

using namespace test;
using namespace testing;

QString library(const std::string& name) {
    return toText(builtFile("lib" + name + ".so"));
}

QString outputOf(const Path& program, const QStringList& arguments) {
    const Outcome outcome = run(program, arguments);
    EXPECT_EQ(outcome.exitCode, 0) << arguments.join(' ').toStdString();
    return outcome.output;
}

TEST(SetupSupport, ExportsItsFunctionsAloneAndNeedsNoQt) {
    const auto exportsOf = [](const char* name) {
        return outputOf("nm", {"--dynamic", "--defined-only", "--format=just-symbols", library(name)})
            .split('\n', Qt::SkipEmptyParts);
    };
    EXPECT_THAT(exportsOf("setupcheck"),
                UnorderedElementsAre("SetCheckConexao", "ZandorViewDB", "tsExecute"));
    EXPECT_THAT(exportsOf("removecheck"), ElementsAre("SetCheckConexao"));
    for (const char* name : {"setupcheck", "removecheck"})
        EXPECT_THAT(outputOf("ldd", {library(name)}).toStdString(), Not(HasSubstr("libQt")));
}

TEST(SetupSupport, BothLibrariesGiveTheOnlineTestsAnswer) {
    for (const char* name : {"setupcheck", "removecheck"}) {
        EXPECT_EQ(outputOf(SETUP_CALLER, {library(name), "SetCheckConexao"}),
                  platform::IsInternetConnected() ? "1" : "0");
    }
    EXPECT_EQ(outputOf(SETUP_CALLER, {library("setupcheck"), "tsExecute"}), "");
}

TEST(SetupSupport, FindsTheDatabaseFile) {
    writeFile("João/TSZDDB.FDB", "");
    writeFile("odd/TSZDDB.FDB/a folder", "");
    const struct {
        const char* folder;  // as printf writes it, since an argument list cannot carry ANSI
        const char* answer;
    } cases[] = {{"Jo\\343o", "1"}, {"João", "1"}, {"João/", "1"}, {"odd", "0"}, {"missing", "0"}};
    for (const auto& [folder, answer] : cases) {
        const QString call = R"sh(exec "$0" "$1" ZandorViewDB "$HOME/$(printf "$2")")sh";
        EXPECT_EQ(outputOf("sh", {"-c", call, SETUP_CALLER, library("setupcheck"), folder}), answer)
            << folder;
    }
    EXPECT_EQ(outputOf(SETUP_CALLER, {library("setupcheck"), "ZandorViewDB"}), "0") << "a null pointer";
}

}  // namespace
}  // namespace zandor
