#include <QComboBox>
#include <QTabWidget>
#include <QtTest/qtestmouse.h>

#include "platform/side_files.h"
#include "tests/support/restrictions.h"
#include "tests/viewer/viewer_fixture.h"
#include "thumbnail/host/emb_thumbnail.h"
#include "viewer/model/current_folder.h"
#include "viewer/model/stored_price.h"
#include "viewer/model/viewer_config.h"

namespace zandor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ViewerDrive : public ViewerTest {
protected:
    ViewerDrive() {
        surroundings.mountTable = std::make_shared<platform::MountTable>(home() / "mounts");
        mount({"PEN"});
    }

    /// Makes these the only sticks, beside a fixed disk and a network drive.
    void mount(const std::vector<std::string>& sticks) {
        std::string table = "/dev/disco / ext4 rw 0 0\n//servidor/loja /mnt/rede cifs rw 0 0\n";
        for (const std::string& name : sticks) {
            platform::makeFolders(home() / name);
            table += "/dev/pen " + (home() / name).string() + " vfat rw 0 0\n";
        }
        writeFile("mounts", table);
        surroundings.mountTable->readAgain();
    }

    void sendTo(const QString& folder) {
        typeInto(window(), "EditPasta", folder);
        click(window(), "btnEnviar");
    }

    void showStrip() { click(child(window(), "TabEquipamento"), "btnAtualizar"); }

    std::vector<std::string> strip() const {
        std::vector<std::string> names;
        for (const auto* picture : child(window(), "ScrollBox1").findChildren<TEmbThumbnail*>())
            names.push_back(toPath(picture->FileName()).filename());
        return names;
    }

    const Path stick = home() / "PEN";
    const Path rose = writeDesign("loja/rosa.dst");
    const Path colours = writeFile("loja/ROSA.RGB", "rose");
};

TEST_F(ViewerDrive, SendsADesignWithTheColoursThatLieBesideIt) {
    writeFile("outra/rosa.rgb", "another design's");
    writeFile("PEN/rosa.rgb", "older");
    start(writeDesign("outra/lirio.pes"));
    writeFile("outra/lirio.rgb", "of no use to a .pes");
    choose(window(), "Copiar1");
    select(rose);
    sendTo("");
    EXPECT_THAT(namesIn(stick), ElementsAre("lirio.pes", "rosa.dst", "rosa.rgb"));
    EXPECT_EQ(readText(stick / "rosa.dst"), readText(rose));
    EXPECT_EQ(readText(stick / "rosa.rgb"), "rose");

    sendTo("\\EMB\\Embf");
    EXPECT_THAT(namesIn(stick / "EMB/Embf"), ElementsAre("rosa.dst", "rosa.rgb"));
    EXPECT_FALSE(child(window(), "FormMSGCopy").isVisible());
    EXPECT_EQ(window().focusWidget()->objectName(), "FileListBox");
}

TEST_F(ViewerDrive, ADeclinedOrFailedSendLeavesTheDriveAsItWas) {
    writeFile("PEN/rosa.dst", "old design");
    writeFile("PEN/rosa.rgb", "old colours");
    start(rose);
    dialogs.expectMessage("Deseja substituí-lo?", "Não");
    sendTo("");
    {
        const FullDisk full(100);
        dialogs.expectMessage("Deseja substituí-lo?", "Sim");
        dialogs.expectMessage("Não há espaço");
        sendTo("");
    }
    const ReadOnly locked(stick);
    dialogs.expectMessage("Deseja substituí-lo?", "Sim");
    dialogs.expectMessage("Acesso negado");
    sendTo("");
    dialogs.expectMessage("Acesso negado");
    sendTo("nova");

    EXPECT_THAT(namesIn(stick), ElementsAre("rosa.dst", "rosa.rgb"));
    EXPECT_EQ(readText(stick / "rosa.dst"), "old design");
    EXPECT_EQ(readText(stick / "rosa.rgb"), "old colours");
    EXPECT_FALSE(child(window(), "FormMSGCopy").isVisible());
}

TEST_F(ViewerDrive, ADesignWithoutColoursDoesNotInheritThemUnasked) {
    writeFile("PEN/lirio.dst", "old design");
    writeFile("PEN/lirio.rgb", "old colours");
    start(writeDesign("loja/lirio.dst"));
    for (const char* answer : {"Não", "Sim"}) {
        EXPECT_TRUE(platform::fileExists(stick / "lirio.rgb"));
        dialogs.expectMessage("Deseja substituí-lo?", "Sim");
        dialogs.expectMessage("lirio.rgb", answer);
        sendTo("");
        EXPECT_EQ(readText(stick / "lirio.dst"), readText(home() / "loja/lirio.dst"));
    }
    EXPECT_THAT(namesIn(stick), ElementsAre("lirio.dst"));
}

TEST_F(ViewerDrive, ASendBesideANamesakeOfAnotherTypeAsksBeforeTheyShareData) {
    writeFile("PEN/rosa.exp", designOf({}).exp());
    writeStoredPrice(stick / "rosa.exp", {.reais = 99});
    start(rose);
    dialogs.expectMessage(R"(As cores de "rosa.dst" passariam a valer também para "rosa.exp".)", "Não");
    sendTo("");
    EXPECT_THAT(namesIn(stick), ElementsAre("rosa.exp", "rosa.tfi"));

    dialogs.expectMessage(R"(O preço de "rosa.exp" passaria a valer também para a cópia.)", "Sim");
    sendTo("");
    EXPECT_THAT(namesIn(stick), ElementsAre("rosa.dst", "rosa.exp", "rosa.rgb", "rosa.tfi"));
    EXPECT_EQ(readText(stick / "rosa.rgb"), "rose");
}

// A stick written on a system that ignores letter case may hold the namesake in another spelling.
TEST_F(ViewerDrive, ASendBesideANamesakeInAnotherLetterCaseAsksToo) {
    const Path leaf = writeFile("PEN/Rosa.exp", designOf({}).exp());
    writeFile("PEN/Lirio.exp", designOf({}).exp());
    writeStoredPrice(stick / "lirio.exp", {.reais = 99});
    start(rose);
    dialogs.expectMessage(R"(As cores de "rosa.dst" passariam a valer também para "Rosa.exp".)", "Não");
    sendTo("");
    EXPECT_THAT(namesIn(stick), ElementsAre("Lirio.exp", "Rosa.exp", "lirio.tfi"));
    dialogs.expectMessage(R"("Rosa.exp")", "Sim");
    sendTo("");
    EXPECT_EQ(platform::findSideFile(leaf, ".rgb"), stick / "rosa.rgb");

    select(writeDesign("loja/lirio.dst"));
    dialogs.expectMessage(R"(O preço de "Lirio.exp" passaria a valer também para a cópia.)", "Não");
    sendTo("");
    EXPECT_FALSE(platform::fileExists(stick / "lirio.dst"));
    dialogs.expectMessage(R"("Lirio.exp")", "Sim");
    sendTo("");
    EXPECT_THAT(namesIn(stick),
                ElementsAre("Lirio.exp", "Rosa.exp", "lirio.dst", "lirio.tfi", "rosa.dst", "rosa.rgb"));
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(ViewerDrive, TheFolderTextCannotLeadOffTheDrive) {
    platform::makeFolders(home() / "PEN2");
    std::filesystem::create_directory_symlink(home() / "PEN2", stick / "atalho");
    start(rose);
    for (const char* folder : {"../PEN2", "a\\..\\..\\PEN2", "atalho/nova"}) {
        dialogs.expectMessage("não fica na unidade");
        sendTo(folder);
    }
    sendTo(toText(home() / "PEN2"));
    EXPECT_THAT(namesIn(home() / "PEN2"), IsEmpty());

    mount({});
    dialogs.expectMessage("Nenhuma unidade");
    sendTo("");
}

TEST_F(ViewerDrive, TheStripShowsOpensAndDeletesWhatIsOnTheDrive) {
    const RecordingProgram editor("editor");
    writeDesign("PEN/A.PES");
    writeDesign("PEN/b.dst");
    writeFile("PEN/leia.txt", "");
    start(rose);
    context().config.setEditorFor(".PES", toText(editor.path()));
    EXPECT_THAT(strip(), IsEmpty());
    showStrip();
    click(window(), "btnEnviar");
    EXPECT_THAT(strip(), ElementsAre("A.PES", "b.dst", "rosa.dst"));
    EXPECT_EQ(child(window(), "PanelMain__2").geometry(), QRect(127, 2, 60, 60));

    QTest::mouseDClick(&child(window(), "Emb__0"), Qt::LeftButton);
    EXPECT_TRUE(eventually([&] { return editor.arguments() == std::vector{(stick / "A.PES").string()}; }));

    // The menu is about the thumbnail under the mouse, not the one that was clicked before.
    click(window(), "Emb__0");
    emit child(window(), "Emb__1").customContextMenuRequested({});
    child(window(), "pmDispositivo").close();
    dialogs.expectMessage("b.dst", "Sim");
    choose(window(), "Apagar1");
    EXPECT_THAT(strip(), ElementsAre("A.PES", "rosa.dst"));

    click(window(), "Emb__0");
    dialogs.expectMessage("A.PES", "Sim");
    click(window(), "btnDelArqDisp");
    EXPECT_THAT(namesIn(stick), ElementsAre("leia.txt", "rosa.dst", "rosa.rgb"));

    click(window(), "Emb__0");
    typeInto(window(), "EditPasta", "x");
    EXPECT_THAT(strip(), IsEmpty());
    EXPECT_FALSE(child(window(), "btnDelArqDisp").isEnabled());
}

TEST_F(ViewerDrive, ASendFromTheSearchIntoAFolderLeavesTheStrip) {
    writeDesign("PEN/emb/a.pes");
    start();
    typeInto(window(), "EditPasta", "emb");
    showStrip();
    child<QTabWidget>(window(), "PageControl").setCurrentIndex(2);
    select(rose);
    click(window(), "btnEnviar");
    EXPECT_TRUE(platform::fileExists(stick / "emb/rosa.dst"));
    EXPECT_THAT(strip(), ElementsAre("a.pes"));
}

TEST_F(ViewerDrive, TheDriveBoxFollowsTheSettingsAndTheMounts) {
    writeDesign("PEN/a.pes");
    start(rose);
    const auto& box = child<QComboBox>(window(), "JvDriveCombo1");
    EXPECT_EQ(box.count(), 1);
    showStrip();
    context().config.set(switches::Dispositivo_Rede, true);
    EXPECT_EQ(box.itemText(1), "rede");
    context().config.set(switches::Dispositivo_DiscoRigido, true);
    mount({"CARTAO", "PEN"});
    EXPECT_EQ(box.count(), 4);
    EXPECT_EQ(box.currentText(), "PEN");
    EXPECT_THAT(strip(), ElementsAre("a.pes"));

    mount({"CARTAO"});
    EXPECT_THAT(strip(), IsEmpty());
    sendTo("");
    EXPECT_THAT(namesIn(home() / "CARTAO"), ElementsAre("rosa.dst", "rosa.rgb"));
}

TEST_F(ViewerDrive, TheMediaWaitEndsOnTheEleventhTickAfterTheLastChange) {
    start(rose);
    auto& timer = child<QTimer>(window(), "TimerAtualizarMidia");
    const QWidget& notice = child(window(), "fAtualizaMidia");
    EXPECT_EQ(timer.interval(), 1000);
    timer.setInterval(1);
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++ticks == 5)
            mount({"PEN"});
    });

    context().folder.SetFolderOpenAllowed(true);
    mount({});
    EXPECT_TRUE(notice.isVisible());
    EXPECT_FALSE(context().folder.FolderOpenAllowed());
    ASSERT_TRUE(eventually([&] { return !notice.isVisible(); }));
    EXPECT_EQ(ticks, 16);
    EXPECT_TRUE(context().folder.FolderOpenAllowed());
    EXPECT_FALSE(timer.isActive());
}

}  // namespace
}  // namespace zandor::test
