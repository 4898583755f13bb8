#include <QAction>
#include <QToolButton>

#include "platform/desktop/window_messages.h"
#include "platform/registry.h"
#include "tests/support/locations.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/model/stored_price.h"
#include "viewer/window/main_window.h"

namespace zandor::test {
namespace {

class OrderProgram : public BackgroundProcess {
public:
    explicit OrderProgram(const QStringList& command = {})
        : BackgroundProcess("/usr/bin/python3",
                            QStringList(toText(sourceFile("tests/viewer/order_program.py"))) + command) {}

    void expectDesign(const Path& design, const QString& price) {
        EXPECT_EQ(nextLine(), "7||");
        EXPECT_EQ(nextLine(), "1025|" + toText(design) + "|" + price);
    }
};

class ViewerOrder : public ViewerTest {
protected:
    static void switchLink(bool on) {
        platform::openRegistry(platform::RegistryRoot::CurrentUser)
            .writeFlag(R"(Software\Tarvo Sistem\Comum)", "LFileEmb", on);
    }

    static void tellViewer(const QString& command) {
        OrderProgram program({command});
        ASSERT_TRUE(eventually([&] { return program.state() == QProcess::NotRunning; }));
        EXPECT_EQ(program.exitCode(), 0);
    }

    QWidget& button() const { return child(window(), "btnEnviarOS"); }

    const Path rose = writeDesign("loja/rosa \"coração\".dst");
    const Path lily = writeDesign(Path(std::string(200, 'a')) / std::string(200, 'b') / "lirio.dst");
};

TEST_F(ViewerOrder, HandsOverTheDesignAndItsPriceWhileTheLinkIsOn) {
    writeStoredPrice(rose, {.reais = 12.5});
    writeStoredPrice(lily, {.reais = 1234});
    switchLink(true);
    start(rose);
    click(button());  // nobody listens yet, and nothing is said of it

    OrderProgram program;
    ASSERT_EQ(program.nextLine(), "ready");
    click(button());
    program.expectDesign(rose, "12,50");
    choose(window(), "PMUsarOS");
    program.expectDesign(rose, "12,50");

    switchLink(false);
    click(button());
    EXPECT_ANY_THROW(choose(window(), "PMUsarOS"));
    select(lily);
    choose(window(), "Enviar1");
    program.expectDesign(lily, "1234,00");
}

TEST_F(ViewerOrder, TheOtherProgramHidesAndShowsTheButton) {
    start(rose);
    platform::WindowClass viewer("TTZDV");
    viewer.setHandler([this](const auto& message) { static_cast<TTZDV&>(window()).receive(message); });
    EXPECT_FALSE(button().isVisible());

    tellViewer("TSHIDE");
    EXPECT_TRUE(button().isVisible() && button().isEnabled());
    tellViewer("tsHide");
    EXPECT_FALSE(button().isVisible());
    select({});
    tellViewer("");
    EXPECT_TRUE(button().isVisible() && !button().isEnabled());
}

}  // namespace
}  // namespace zandor::test
