#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>

#include "common/controls/panels.h"
#include "common/windows/message_window.h"
#include "tests/support/windows.h"

namespace zandor::test {
namespace {

struct PaintCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

    int paints = 0;
};

TEST(MessageWindow, FramesItselfInTheLookThatIsChosenLater) {
    const TFormMSG window;
    QPalette look = QApplication::palette();
    look.setColor(QPalette::Shadow, Qt::darkMagenta);
    QApplication::setPalette(look);
    EXPECT_TRUE(eventually([&] { return window.panel().BorderColor() == QColor(Qt::darkMagenta); }));
    QApplication::setPalette(QPalette());
}

TEST(MessageWindow, PaintsANewValueAtOnceAndARepeatedOneNotAgain) {
    PaintCounter counter;
    TFormMSG window;
    window.panel().installEventFilter(&counter);
    window.showNow();
    ASSERT_TRUE(eventually([&counter] { return counter.paints > 0; }));

    const int atStart = counter.paints;
    window.SetMSG("Consultando");
    const int afterMessage = counter.paints;
    window.SetPB(40);
    const int afterPosition = counter.paints;
    window.SetMSG("Consultando");
    window.SetPB(40);

    EXPECT_GT(afterMessage, atStart);
    EXPECT_GT(afterPosition, afterMessage);
    EXPECT_EQ(counter.paints, afterPosition);
}

TEST(MessageWindow, ComesBackOverTheMainWindowWithItsMessageAndAnEmptyBar) {
    QWidget mainWindow;
    mainWindow.setGeometry(50, 60, 600, 400);
    showAndActivate(mainWindow);
    TFormMSG window(&mainWindow);
    window.showNow();
    window.SetMSG("Consultando");
    window.SetPB(40);
    window.countLabel().setText("4 de 10");
    window.close();

    mainWindow.move(120, 150);
    window.show();
    EXPECT_EQ(window.geometry().center(), mainWindow.frameGeometry().center());
    EXPECT_EQ(textOf(window, "PMSG"), "Consultando");
    EXPECT_EQ(textOf(window, "LabelMSGCount"), "");
    EXPECT_EQ(window.progressBar().value(), 0);

    window.SetPB(40);
    EXPECT_EQ(window.progressBar().value(), 40);
}

}  // namespace
}  // namespace zandor::test
