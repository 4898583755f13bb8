#include "platform/desktop/window_messages.h"

#include <gmock/gmock.h>

#include <QEventLoop>
#include <QLocalSocket>
#include <QTimer>

#include "platform/desktop/qt_text.h"
#include "tests/support/home.h"
#include "tests/support/processes.h"

namespace zandor::platform {
namespace {

using namespace test;

TEST(WindowMessages, OneHolderAClassEvenAfterACrash) {
    writeFile(GetTempFolder() / "Janela.socket", "left behind");
    EXPECT_FALSE(postWindowMessage("Janela", {1}));
    WindowClass first("Janela");
    EXPECT_TRUE(first.isOurs());
    EXPECT_FALSE(WindowClass("Janela").isOurs());

    QString received;
    first.setHandler([&](const WindowMessage& message) { received = message.wParam + message.lParam; });
    EXPECT_TRUE(sendWindowMessage("Janela", {1, "a\n\"", "ção"}));
    EXPECT_EQ(received, "a\n\"ção");
}

TEST(WindowMessages, AHandlerMayShowADialogWhileItsSenderLeaves) {
    WindowClass holder("Janela");
    int handled = 0;
    holder.setHandler([&](const WindowMessage&) {
        QEventLoop dialog;
        QTimer::singleShot(20, &dialog, &QEventLoop::quit);
        dialog.exec();
        ++handled;
    });
    ASSERT_TRUE(postWindowMessage("Janela", {1}) && postWindowMessage("Janela", {2}));
    EXPECT_TRUE(eventually([&] { return handled == 2; }));
}

TEST(WindowMessages, DropsASenderThatTalksNonsense) {
    WindowClass holder("Janela");
    holder.setHandler([](const WindowMessage& message) { EXPECT_EQ(message.id, 0); });
    for (const QByteArray& nonsense : {QByteArray("[1026\n"), QByteArray(100'000, '{')}) {
        QLocalSocket sender;
        sender.connectToServer(toText(GetTempFolder() / "Janela.socket"));
        ASSERT_TRUE(sender.waitForConnected());
        sender.write(nonsense);
        EXPECT_TRUE(eventually([&] { return sender.state() == QLocalSocket::UnconnectedState; }));
    }
}

}  // namespace
}  // namespace zandor::platform
