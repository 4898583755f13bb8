#include <map>

#include <QAction>
#include <QCoreApplication>
#include <QListView>
#include <QMenu>

#include "platform/ini_file.h"
#include "platform/registry.h"
#include "tests/support/locations.h"
#include "tests/support/virtual_screen.h"
#include "tests/support/web_server.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/model/current_design.h"
#include "viewer/model/current_folder.h"
#include "viewer/startup/program.h"
#include "viewer/startup/splash.h"

namespace zandor::test {
namespace {

using ViewerStart = ViewerTest;

constexpr char kCaption[] = "^Tarvo  Zandor Viewer$";

TEST_F(ViewerStart, EndsAfterOneMessageWithoutTheDatabaseOrItsEngine) {
    const Path database = folders.CommonDataDir / "TSZDDB.FDB";
    folders.InstallDir = home();
    dialogs.expectMessage("Arquivo do servidor de banco de dados não encontrado na pasta do sistema!");
    EXPECT_THROW(start(), std::runtime_error);
    EXPECT_FALSE(window().isVisible());

    std::filesystem::remove(database);
    dialogs.expectMessage("O arquivo do banco de dados não encontrado na pasta do sistema!");
    EXPECT_THROW(start(), std::runtime_error);
    EXPECT_FALSE(platform::fileExists(database));
}

TEST_F(ViewerStart, EndsWithoutTheThumbnailControl) {
    // No library lies beside this test program.
    dialogs.expectMessage("Problema no registro do aplicativo! A inicialização será abortada.");
    EXPECT_NE(runStitchview(""), 0);
}

/// The texts of the splash, in the order in which they showed, and what `look` saw as each showed.
class SplashReader : public QObject {
public:
    explicit SplashReader(std::function<std::string()> look) : look_(std::move(look)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    QStringList texts;
    std::map<QString, std::string> seen;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (auto* splash = qobject_cast<TFormSplash*>(object);
            splash != nullptr && event->type() == QEvent::Show) {
            take(textOf(*splash, "LabelMsg"));
            connect(splash, &TFormSplash::messageChanged, this, &SplashReader::take);
        }
        return false;
    }

private:
    void take(const QString& step) {
        texts << step;
        seen[step] = look_();
    }

    std::function<std::string()> look_;
};

TEST_F(ViewerStart, TheSplashTellsOfEachStepAsItRuns) {
    const QStringList settings = {"Iniciando sistema",
                                  "Carregando váriáveis do sistema...",
                                  "Restaurando valores de exibição",
                                  "Restaurando valores de exibição.",
                                  "Restaurando valores de exibição..",
                                  "Restaurando valores de exibição..."};
    const QStringList creation = {"Criando arquivo de inicialização do sistema",
                                  "Criando arquivo de inicialização do sistema.",
                                  "Criando arquivo de inicialização do sistema.."};
    const QStringList windows = {"Criando estrutura de dados",
                                 "Criando form Definir Preco",
                                 "Criando form Definir Cores",
                                 "Criando form Configurações",
                                 "Criando form Configurações DB",
                                 "Criando form Partes RGB",
                                 "Criando form MSG Copy",
                                 "Criando form MSG Moniatura",
                                 "Criando form Caixa Cor RGB",
                                 "Criando form Partes",
                                 "Criando form Usuário",
                                 "Criando form Logo Upload",
                                 "Criando form MSG",
                                 "Criando form Config Envio Email",
                                 "Criando form Mail",
                                 "Criando form Ch Mail",
                                 "Criando form Color View",
                                 "Criando form Folder",
                                 "Criando form Color Back",
                                 "Criando form AtualizaMidia",
                                 "Criando form Estatistica",
                                 "Criando form View D3"};
    const QStringList switches = {"Exibição de informções dos bordados",
                                  "Exibição de informções dos bordados."};
    const QStringList docking = {"Configurando Miniatura Explorer", "Configurando Miniatura Explorer."};
    const QStringList placement = {"Exibição dos elementos da tela", "Restourando parâmentros ",
                                   "Exibição dos elementos da tela."};
    const QStringList database = {"Restaurando stilo",
                                  "Varificando banco de dados...",
                                  "Varificando dll...",
                                  "Abrindo banco de de dados...",
                                  "Abrindo tabela preço base...",
                                  "Abrindo tabela Equipamento...",
                                  "Abrindo tabela bastidor..."};
    const struct {
        bool docked;
        QStringList texts;
    } starts[] = {
        {true, settings + creation + windows + docking + placement + database},
        {true, settings + windows + switches + docking + placement + database},
        {false, settings + windows + switches + placement + database},
    };
    const Path config = folders.UserDataDir / "Config.ini";
    const Path registry = platform::openRegistry(platform::RegistryRoot::CurrentUser).path();
    const auto contents = [](const Path& file) { return platform::fileExists(file) ? readText(file) : ""; };
    for (const auto& [docked, texts] : starts) {
        if (!docked)
            platform::IniFile(config).writeFlag("Exibir", "FMiniatura", false);
        SplashReader splash([&] { return contents(config) + contents(registry); });
        start();
        EXPECT_EQ(splash.texts, texts);

        EXPECT_THAT(splash.seen["Restaurando valores de exibição..."],
                    testing::HasSubstr(R"([Software\Tarvo Sistem\Comum])"));
        if (texts.contains(creation.front())) {
            // The file filter takes the first two types, then the others.
            EXPECT_THAT(splash.seen[creation[0]], testing::Not(testing::HasSubstr("ExibirPreco")));
            EXPECT_THAT(splash.seen[creation[1]], testing::HasSubstr("ExibirTroca=1"));
            EXPECT_THAT(splash.seen[creation[1]], testing::Not(testing::HasSubstr("Formato_DST")));
            EXPECT_THAT(splash.seen[creation[2]], testing::HasSubstr("Formato_JEF=1"));
            EXPECT_THAT(splash.seen[creation[2]], testing::Not(testing::HasSubstr("Formato_PES")));
        }
    }
}

TEST_F(ViewerStart, TheFirstStartListsEveryExampleThatTheInstallationBrings) {
    const Path examples = folders.CommonDataDir / "Exemplos";
    QStringList designs;
    for (const auto& entry : std::filesystem::directory_iterator(examples)) {
        // Colour side files are never listed.
        if (platform::upperExtension(entry.path()) != ".RGB")
            designs << toText(entry.path().filename());
    }
    designs.sort();
    ASSERT_FALSE(designs.isEmpty());

    start(examples / designs.front().toStdString());
    const QAbstractItemModel& files = *child<QListView>(window(), "FileListBox").model();
    const auto listed = [&] {
        QStringList names;
        for (int row = 0; row < files.rowCount(); ++row)
            names << files.index(row, 0).data().toString();
        names.sort();
        return names;
    };
    EXPECT_TRUE(eventually([&] { return listed() == designs; })) << listed().join(' ').toStdString();
}

TEST_F(ViewerStart, EveryCommandOfTheMenusHasAnIconThatShows) {
    start();
    for (const char* name : {"pmDesign", "pmMiniatura", "pmPesquisa", "pmDispositivo"}) {
        for (const QAction* command : child<QMenu>(window(), name).actions()) {
            if (command->isSeparator() || command->menu() != nullptr || !command->isVisible())
                continue;
            const QImage drawn = command->icon().pixmap(20).toImage();
            const auto isDrawn = [&] {
                for (int y = 0; y < drawn.height(); ++y) {
                    for (int x = 0; x < drawn.width(); ++x) {
                        if (qAlpha(drawn.pixel(x, y)) != 0)
                            return true;
                    }
                }
                return false;
            };
            EXPECT_TRUE(!drawn.isNull() && isDrawn()) << name << ": " << command->text().toStdString();
        }
    }
}

TEST_F(ViewerStart, ReportsAnIncompleteProfileAndGoesOn) {
    platform::installationSettings().writeText("profile", "CEP", "");
    dialogs.expectMessage("CEP");
    start(writeDesign("a.dst"));
    EXPECT_EQ(text("EditPontos"), "1000");
}

TEST_F(ViewerStart, OffersANewerVersion) {
    MakerSite site;
    site.answer(MakerSite::kVersionFile, {{"99.00.00.00"}});
    folders = moveInstallDir(home() / "programas");
    const RecordingProgram updateprobe(folders.InstallDir / "updateprobe");
    surroundings.online = [] { return true; };

    dialogs.expectMessage("Há uma nova atualização para o Tarvo Zandor Viewer", "Sim");
    start();
    EXPECT_TRUE(eventually([&] { return !updateprobe.arguments().empty(); }));
}

TEST_F(ViewerStart, SaysThatADesignOfTheCommandLineIsNotThereAndOffersNothingForIt) {
    writeDesign("loja/flor.dst");
    const Path missing = home() / "loja/sumiu.dst";
    dialogs.expectWholeMessage("O arquivo não foi encontrado:\r\n" + toText(missing));
    start(missing);

    EXPECT_FALSE(context().design.isSelected());
    EXPECT_EQ(context().folder.PathName(), home() / "loja" / "");
    EXPECT_EQ(text("EditFeleName"), "");
    EXPECT_EQ(text("EditPontos"), "0");
    for (const char* command : {"btnDefenirCorLinha", "Definirlinhaspadro1", "Salvararquivoem1"})
        EXPECT_FALSE(child<QObject>(window(), command).property("enabled").toBool()) << command;
}

TEST_F(ViewerStart, TheBuiltProgramRunsOnceAndShowsItsArgument) {
    const VirtualScreen screen;
    const Path design = folders.CommonDataDir / "Exemplos/Mandala.dst";
    BackgroundProcess first(builtFile("stitchview"), {toText(design)});
    const QString id = screen.awaitWindow(kCaption);
    const auto isInFront = [&] { return screen.xdotool({"getactivewindow"}) == id; };
    ASSERT_TRUE(eventually(isInFront));

    BackgroundProcess other(builtFile("quickview"));
    screen.pressKeys("^Tarvo Zandor Viw$", {"F5"});
    EXPECT_EQ(run(builtFile("stitchview"), {"--folders"}).exitCode, 0);
    EXPECT_TRUE(eventually(isInFront));

    screen.pressKeys(kCaption, {"alt+F4"});
    EXPECT_EQ(first.awaitExit(), 0);
    const platform::IniFile placement(folders.UserDataDir / "stitchview.ini");
    EXPECT_THAT(placement.text("MainForm", "LMDShellFolder.RootFolder"), testing::HasSubstr("Exemplos"));
}

TEST_F(ViewerStart, TheBuiltProgramOpensADesignWhoseNameIsNotUtf8AndKeepsItsFolder) {
    const Path folder = home() / "CORA\xC7\xC3O";  // as old media wrote it
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(folders.CommonDataDir / "Exemplos/Mandala.dst", folder / "CORA\xC7\xC3O.dst");
    const VirtualScreen screen;
    // A QProcess hands its arguments on as UTF-8, so the shell makes the name's bytes.
    BackgroundProcess viewer("sh",
                             {"-c", R"sh(exec "$0" "$HOME/$(printf 'CORA\307\303O/CORA\307\303O.dst')")sh",
                              toText(builtFile("stitchview"))});
    screen.pressKeys(kCaption, {"alt+F4"});
    EXPECT_EQ(viewer.awaitExit(), 0);
    const platform::IniFile placement(folders.UserDataDir / "stitchview.ini");
    EXPECT_EQ(placement.text("MainForm", "LMDShellFolder.RootFolder"), (folder / "").native());
}

TEST_F(ViewerStart, TheBuiltProgramStartsAgainAfterACrashAndKnowsTheDiagnosticWord) {
    const VirtualScreen screen;
    BackgroundProcess crashing(builtFile("stitchview"));
    screen.awaitWindow(kCaption);
    crashing.kill();
    crashing.awaitExit();

    BackgroundProcess next(builtFile("stitchview"), {"--folders"});
    // The folders' box has no caption, where the toolkit would put the program's name.
    screen.pressKeys("^ $", {"Return"});
    screen.pressKeys(kCaption, {"alt+F4"});
    EXPECT_EQ(next.awaitExit(), 0);
}

TEST_F(ViewerStart, TheBuiltProgramEndsPlainlyWithoutADesktop) {
    for (const std::string display : {"", ":4711"}) {  // none, and one that nobody serves
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        if (!display.empty())
            environment.insert("DISPLAY", QString::fromStdString(display));
        QProcess viewer;
        viewer.setProcessEnvironment(environment);
        viewer.start(toText(builtFile("stitchview")));
        ASSERT_TRUE(viewer.waitForFinished(std::chrono::milliseconds(kPatience).count())) << display;
        EXPECT_EQ(viewer.exitStatus(), QProcess::NormalExit) << display;
        EXPECT_EQ(viewer.exitCode(), 1) << display;
        EXPECT_THAT(viewer.readAllStandardError().toStdString(),
                    testing::HasSubstr("stitchview: precisa de uma sessão gráfica"));
    }
}

}  // namespace
}  // namespace zandor::test
