#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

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

TEST(FileNames, KeepEveryByteThroughAText) {
    const struct {
        const char* bytes;
        const char* shown;  ///< as UTF-8
    } cases[] = {
        {"Coração.dst", "Coração.dst"},
        {"CORA\xC7\xC3O.dst", "CORA\uFFFD\uFFFDO.dst"},                        // Latin-1
        {"\xED\xB2\x80", "\uFFFD\uFFFD\uFFFD"},                                // a surrogate written as UTF-8
        {"\xC0\xAF\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},  // overlong, too high
        {"fim\xE2\x82", "fim\uFFFD\uFFFD"},                                    // cut short
        {"\xF0\x90\x82\x80 \xF0\x9F\x8C\xB8", "\U00010080 \U0001F338"},        // pairs, one ending in DC80
    };
    for (const auto& [bytes, shown] : cases) {
        const Path path = bytes;
        EXPECT_EQ(toPath(toText(path)), path) << bytes;
        EXPECT_EQ(fromBytes(toBytes(toText(path))), toText(path)) << bytes;
        EXPECT_EQ(shownPath(path), QString::fromUtf8(shown)) << bytes;
        EXPECT_EQ(shownText(toText(path)), QString::fromUtf8(shown)) << bytes;
        EXPECT_EQ(isUtf8(path), std::string_view(bytes) == shown) << bytes;
        EXPECT_EQ(pathOfAddress(fileAddress("/pasta" / path)), "/pasta" / path) << bytes;
    }
    EXPECT_EQ(fileAddress("/a b/CORA\xC7\xC3O.dst").toString(QUrl::FullyEncoded),
              "file:///a%20b/CORA%C7%C3O.dst");
}

TEST(FileNames, AnEditedNameKeepsTheBytesThatTheEditLeftAlone) {
    const struct {
        const char* bytes;
        const char* edited;  ///< as UTF-8
        std::optional<std::string> name;
    } cases[] = {
        {"CORA\xC7\xC3O", "CORA\uFFFD\uFFFDOX", "CORA\xC7\xC3OX"},
        {"CORA\xC7\xC3O", "Novo CORA\uFFFD\uFFFDO", "Novo CORA\xC7\xC3O"},
        {"CORA\xC7\xC3O", "CORA\uFFFDO", "CORA\xC7O"},  // a mark deleted
        {"CORA\xC7\xC3O", "CORAÇÃO", "CORAÇÃO"},        // both retyped
        {"CORA\xC7\xC3O", "CORA\uFFFDÃO", "CORA\xC7ÃO"},
        {"CORA\xC7\xC3O", "", ""},
        {"CORA\xC7\xC3O", "\uFFFDCORA\uFFFD\uFFFDO", std::nullopt},  // a mark where none was
        {"CORA\xC7\xC3O", "CORA\uFFFD\uFFFD\uFFFDO", std::nullopt},
        {"CORA\xC7\xC3O", "CORAO\uFFFD\uFFFD", std::nullopt},  // moved
        // A pair of units that differs in its second half.
        {"\xF0\x9F\x8C\xB8\xE9", "\U0001F33A\uFFFD", "\xF0\x9F\x8C\xBA\xE9"},
        {"\xF0\x9F\x8C\xB8\xE9", "\U0001F338", "\xF0\x9F\x8C\xB8"},
        {"Coração", "Coração 2", "Coração 2"},
    };
    for (const auto& [bytes, edited, name] : cases) {
        const auto result = editedPath(bytes, QString::fromUtf8(edited));
        EXPECT_EQ(result, name ? std::optional<Path>(*name) : std::nullopt) << edited;
    }
}

TEST(FileNames, OrderAsABrazilianReadsThemWhateverTheLocale) {
    setenv("LC_ALL", "C", 1);
    std::vector<Path> names = {"Zebra.dst",  "Índio.pes",  "flor10.pes", "éguas.pes",         "Bola.dst",
                               "árvore.dst", "Arvore.pes", "flor2.dst",  "CORA\xC7\xC3O.dst", "coelho.dst"};
    sortByName(names);
    EXPECT_THAT(
        names, testing::ElementsAre("Arvore.pes", "árvore.dst", "Bola.dst", "coelho.dst", "CORA\xC7\xC3O.dst",
                                    "éguas.pes", "flor2.dst", "flor10.pes", "Índio.pes", "Zebra.dst"));
}

TEST(Shell, HandsAFileNameOnAsItsBytes) {
    const RecordingProgram opener("xdg-open");
    const Path design = home() / "CORA\xC7\xC3O.dst";
    ASSERT_TRUE(openWithDesktop(design));
    ASSERT_TRUE(eventually([&] { return !opener.arguments().empty(); }));
    EXPECT_THAT(opener.arguments(), testing::ElementsAre(design.native()));
    EXPECT_FALSE(startProgram("no-such-program-here", {}));
}

TEST(Shell, AStartedProgramHoldsNoneOfThisOnesFiles) {
    const int held =
        ::open(home().c_str(), O_RDONLY);  // without close-on-exec, as some libraries open theirs
    ASSERT_GE(held, 0);
    const Path answer = home() / "answer";
    const QString script = QString(
                               "if [ -e /proc/$$/fd/%1 ]; then echo held; else echo free; fi > %2.part && "
                               "mv %2.part %2")
                               .arg(held)
                               .arg(toText(answer));
    ASSERT_TRUE(startProgram("sh", {"-c", script}));
    ASSERT_TRUE(eventually([&] { return fileExists(answer); }));
    const Bytes said = readFile(answer);
    EXPECT_EQ(std::string(said.begin(), said.end()), "free\n");
    ::close(held);
}

TEST(Shell, ShowsTheFolderWhenNoFileManagerAnswers) {
    const RecordingProgram opener("xdg-open");
    showInFileManager(home() / "-a \"b\"" / "rosa.dst");
    ASSERT_TRUE(eventually([&] { return !opener.arguments().empty(); }));
    EXPECT_THAT(opener.arguments(), testing::ElementsAre((home() / "-a \"b\"").string()));
}

}  // namespace
}  // namespace zandor::platform
