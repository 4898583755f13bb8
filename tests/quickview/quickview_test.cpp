#include <gmock/gmock.h>

#include <QTimer>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include "common/association.h"
#include "design/design_view.h"
#include "platform/desktop/qt_text.h"
#include "platform/registry.h"
#include "quickview/window.h"
#include "tests/support/design_builder.h"
#include "tests/support/home.h"
#include "tests/support/locations.h"
#include "tests/support/long_stitches.h"
#include "tests/support/restrictions.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/virtual_screen.h"
#include "tests/support/windows.h"

namespace zandor::test {
namespace {

using testing::ElementsAre;

constexpr char kMakeDefault[] = "DefinircomopadroparavisualizararquivosPESeDST1";

Path design(const Path& name) {
    const DesignBuilder stitches = designOf({.stitches = 50});
    return writeFile("matrizes" / name,
                     platform::upperExtension(name) == ".PES" ? stitches.pes() : stitches.dst());
}

class Quickview : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"b.pes", "A.dst", "c.jef", "d.PES", "sem extensão"})
            design(name);
        showAndActivate(window);
    }

    static QString pathOf(const Path& name) { return toText(home() / "matrizes" / name); }

    void press(Qt::Key key) { QTest::keyClick(&view, key); }

    void tick(int times) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(timer.isActive());
            QMetaObject::invokeMethod(&timer, "timeout");
        }
    }

    ScriptedDialogs dialogs;
    DesignRecords records;
    TftsEmb window{records};
    TtsEmb& view = child<TtsEmb>(window, "tsEmb1");
    QTimer& timer = child<QTimer>(window, "TimerSlide");
};

TEST_F(Quickview, StepsThroughTheFoldersDesignsWhereverTheFocusIs) {
    window.FormShow(pathOf("b.pes"));
    EXPECT_EQ(window.Position(), 1);
    view.setFocus();
    const std::pair<Qt::Key, const char*> steps[] = {
        {Qt::Key_A, "b.pes"},    {Qt::Key_Right, "d.PES"}, {Qt::Key_Right, "d.PES"}, {Qt::Key_Left, "b.pes"},
        {Qt::Key_Left, "A.dst"}, {Qt::Key_Left, "A.dst"},  {Qt::Key_End, "d.PES"},   {Qt::Key_Home, "A.dst"}};
    for (const auto& [key, name] : steps) {
        press(key);
        EXPECT_EQ(view.FileName(), pathOf(name));
        EXPECT_EQ(window.windowTitle(), pathOf(name));
    }

    const QSize upright = view.Bitmap().size();
    press(Qt::Key_F9);
    EXPECT_EQ(view.Bitmap().size(), upright.transposed());
    press(Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(Quickview, FindsItsPlaceByARelativeNameThatDiffersFromAnotherInCaseOnly) {
    const Path before = std::filesystem::current_path();
    std::filesystem::current_path(design("a.dst").parent_path());
    window.FormShow("a.dst");
    std::filesystem::current_path(before);
    EXPECT_EQ(window.windowTitle(), pathOf("a.dst"));
}

TEST_F(Quickview, HasNoPlaceWithoutAListedDesign) {
    window.FormShow(pathOf("nenhuma.dst"));
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_End, Qt::Key_Home, Qt::Key_F9})
        press(key);
    EXPECT_EQ(window.FileName(), "");

    window.FormShow(pathOf("c.jef"));
    EXPECT_EQ(window.windowTitle(), "Tarvo Zandor Viw");
    press(Qt::Key_Right);
    EXPECT_EQ(window.FileName(), pathOf("A.dst"));
}

TEST_F(Quickview, StepsOnPastDesignsThatVanishedOrCannotBeRead) {
    window.FormShow(pathOf("A.dst"));
    std::filesystem::remove(toPath(pathOf("b.pes")));
    press(Qt::Key_Right);
    EXPECT_EQ(window.windowTitle(), pathOf("A.dst"));

    const Unreadable lock(toPath(pathOf("d.PES")));
    dialogs.expectMessage("d.PES");
    press(Qt::Key_Right);
    EXPECT_EQ(window.windowTitle(), pathOf("d.PES"));
    press(Qt::Key_Home);
    EXPECT_EQ(view.EType(), eDST);
}

TEST_F(Quickview, ShowsTheDesignOfAFolderThatCannotBeListed) {
    const ReadOnly lock(home() / "matrizes", std::filesystem::perms{0444});
    dialogs.expectMessage("Exceção classe nome FileError");
    window.FormShow(pathOf("b.pes"));
    EXPECT_EQ(view.EType(), ePES);
}

TEST_F(Quickview, ShowsStitchesThatAreLongOnBothAxes) {
    writeFile("matrizes/longa.pes", pesAround(kLongStitches, 3));
    window.FormShow(pathOf("longa.pes"));
    // Only the first block has two stitches, and so a thread between them: 300 wide and 200 high.
    QRect ink;
    const QImage picture = view.Bitmap();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) != 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    EXPECT_NEAR(ink.width(), 300 / 3.78, 3);
    EXPECT_NEAR(ink.height(), 200 / 3.78, 3);
}

TEST_F(Quickview, ShowsEachSlideForFourTicksUntilAKeyOrTheLastDesign) {
    window.FormShow(pathOf("A.dst"));
    EXPECT_EQ(timer.interval(), 1000);
    press(Qt::Key_F10);
    tick(3);
    EXPECT_EQ(window.Position(), 0);
    tick(1);
    EXPECT_EQ(window.Position(), 1);
    press(Qt::Key_Space);
    EXPECT_FALSE(timer.isActive());

    press(Qt::Key_F10);
    tick(8);
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(window.FileName(), pathOf("d.PES"));
}

// Old media wrote names in Latin-1.
constexpr char kLatin1Name[] = "CORA\xC7\xC3O.dst";

TEST_F(Quickview, ShowsAndStepsThroughDesignsWhoseNamesAreNotUtf8) {
    design(kLatin1Name);
    window.FormShow(pathOf(kLatin1Name));
    EXPECT_EQ(view.EDebug(), TtsEmb::Done);
    EXPECT_FALSE(view.Bitmap().isNull());
    EXPECT_EQ(window.Position(), 2);
    EXPECT_EQ(window.windowTitle(), toText(home()) + QString::fromUtf8("/matrizes/CORA\uFFFD\uFFFDO.dst"));

    press(Qt::Key_Right);
    EXPECT_EQ(view.FileName(), pathOf("d.PES"));
    press(Qt::Key_Left);
    EXPECT_EQ(toPath(view.FileName()), home() / "matrizes" / kLatin1Name);
    EXPECT_EQ(view.EDebug(), TtsEmb::Done);
}

TEST_F(Quickview, StepsInTheOrderOfABrazilianReaderWhateverTheLocale) {
    setenv("LC_ALL", "C", 1);
    for (const char* name : {"Zebra.dst", "Índio.pes", "éguas.dst", "Árvore.pes", "bola.DST"})
        design(name);
    window.FormShow(pathOf("Zebra.dst"));
    press(Qt::Key_Home);
    QStringList seen{view.FileName().section('/', -1)};
    for (int step = 0; step < 8; ++step) {
        press(Qt::Key_Right);
        seen << view.FileName().section('/', -1);
    }
    EXPECT_EQ(seen, QStringList({"A.dst", "Árvore.pes", "b.pes", "bola.DST", "d.PES", "éguas.dst",
                                 "Índio.pes", "Zebra.dst", "Zebra.dst"}));
}

TEST_F(Quickview, HandsTheDesignAndItsFolderToTheDesktop) {
    const RecordingProgram opener("xdg-open");
    const auto opened = [&opener](const Path& path) {
        return eventually([&] { return opener.arguments() == std::vector{path.string()}; });
    };
    design(kLatin1Name);
    for (const char* name : {"b.pes", kLatin1Name}) {
        window.FormShow(pathOf(name));
        QTest::mouseDClick(&view, Qt::LeftButton);
        EXPECT_TRUE(opened(home() / "matrizes" / name));
    }
    choose(window, "pmAbriLA");
    EXPECT_TRUE(opened(home() / "matrizes"));
}

TEST_F(Quickview, RegistersItselfFromItsMenuAndReportsWhatStopsIt) {
    {
        const ReadOnly lock(home() / ".local/share");
        dialogs.expectMessage(".local/share");
        choose(window, kMakeDefault);
    }
    writeFile(".config/mimeapps.list", "[Default Applications]\ntext/plain=editor.desktop\n");
    choose(window, kMakeDefault);

    const std::string program = platform::programFile();
    const auto classes = platform::openRegistry(platform::RegistryRoot::ClassesRoot);
    const std::pair<const char*, std::string> keys[] = {
        {"tsZDV", "Tarvo Zandor Viw"},
        {R"(tsZDV\shell\open\command)", '"' + program + R"(" "%1")"},
        {R"(tsZDV\DefaultIcon)", program + ",0"},
        {".pes", "tsZDV"},
        {".dst", "tsZDV"}};
    for (const auto& [key, value] : keys)
        EXPECT_EQ(classes.text(key, platform::kDefaultValue), value);
    EXPECT_THAT(readText(home() / ".config/mimeapps.list"),
                testing::HasSubstr("text/plain=editor.desktop\n"));
    EXPECT_TRUE(platform::fileExists(home() / ".local/share/icons/hicolor/scalable/apps/zandor.svg"));
}

TEST(Association, MakesTheDesktopOpenBothTypesWithTheProgram) {
    const RecordingProgram program("visualizador");
    RegisterFileAssociation(program.path());
    for (const char* name : {"flor do campo.pes", "CORAÇÃO.DST"}) {
        const Path file = design(name);
        // xdg-open looks for a desktop's programs only where there is a display.
        EXPECT_EQ(run("env", {"DISPLAY=:none", "xdg-open", toText(file)}).exitCode, 0);
        EXPECT_THAT(program.arguments(), ElementsAre(file));
    }
}

TEST(Association, SurvivesAnyCharacterInTheProgramsPath) {
    const RecordingProgram program(home() / R"(meus "programas" $HOME \ `id`/visualizador)");
    RegisterFileAssociation(program.path());
    EXPECT_EQ(
        run("desktop-file-validate", {toText(home() / ".local/share/applications/zandor-quickview.desktop")})
            .exitCode,
        0);
    const Path file = design("rosa.Dst");
    EXPECT_EQ(run("gio", {"open", toText(file)}).exitCode, 0);
    EXPECT_TRUE(eventually([&] { return program.arguments() == std::vector{file.string()}; }));
}

TEST(QuickviewProgram, ShowsAnExampleDesignStepsToTheNextAndEnds) {
    const Path folder = sourceFile("install/examples");
    QStringList examples;
    for (const std::string& name : namesIn(folder)) {
        if (name.ends_with(".dst") || name.ends_with(".pes"))
            examples += toText(folder / name);
    }
    examples.sort(Qt::CaseInsensitive);
    ASSERT_GE(examples.size(), 2);
    const auto captionOf = [](const QString& file) { return file.section('/', -1); };

    const VirtualScreen screen;
    BackgroundProcess quickview(builtFile("quickview"), {examples[0]});
    screen.pressKeys(captionOf(examples[0]), {"F9", "Right"});
    screen.pressKeys(captionOf(examples[1]), {"Escape"});
    EXPECT_EQ(quickview.awaitExit(), 0);
}

TEST(QuickviewProgram, OpensADesignWhoseNameIsNotUtf8) {
    design(kLatin1Name);
    const VirtualScreen screen;
    // A QProcess hands its arguments on as UTF-8, so the shell makes the name's bytes.
    BackgroundProcess quickview("sh",
                                {"-c", R"sh(exec "$0" "$HOME/matrizes/$(printf 'CORA\307\303O.dst')")sh",
                                 toText(builtFile("quickview"))});
    screen.pressKeys(QString::fromUtf8("/matrizes/CORA\uFFFD\uFFFDO\\.dst$"), {"Escape"});
    EXPECT_EQ(quickview.awaitExit(), 0);
}

}  // namespace
}  // namespace zandor::test
