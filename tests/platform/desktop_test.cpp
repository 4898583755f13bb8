#include <gmock/gmock.h>

#include "platform/desktop/qt_text.h"
#include "platform/desktop/regional.h"
#include "platform/desktop/shell.h"
#include "platform/text.h"
#include "tests/support/home.h"
#include "tests/support/processes.h"

namespace zandor::platform {
namespace {

using namespace test;

TEST(Regional, RoundsCentavosAsAShopDoes) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{1234.5, "1234,50"}, {1.005, "1,01"}, {16.125, "16,13"}, {2.674, "2,67"}, {-0.001, "0,00"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatTwoDecimals(value), text);
}

TEST(Regional, ReadsTheDecimalCommaOnly) {
    EXPECT_EQ(parseDecimal("12,5"), 12.5);
    for (const char* text : {"12.500", "1,2,3", "", "abc", "inf"})
        EXPECT_EQ(parseDecimal(text), std::nullopt) << text;
}

TEST(Ansi, GivesEveryByteBack) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(utf8ToAnsi(ansiToUtf8(all)), all);
    EXPECT_EQ(toAnsi(fromAnsi(all)).toStdString(), all);
    EXPECT_EQ(toAnsi("€ção✓"), "\x80\xE7\xE3o?");
}

TEST(Shell, ShowsTheFolderWhenNoFileManagerAnswers) {
    const RecordingProgram opener("xdg-open");
    showInFileManager(home() / "-a \"b\"" / "rosa.dst");
    ASSERT_TRUE(eventually([&] { return !opener.arguments().empty(); }));
    EXPECT_THAT(opener.arguments(), testing::ElementsAre((home() / "-a \"b\"").string()));
}

}  // namespace
}  // namespace zandor::platform
