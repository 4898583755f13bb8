// The yardstick for the viewer's start: one empty Qt window and the open database.

#include <QApplication>
#include <QWidget>

#include "common/data/connection.h"
#include "common/data/engine.h"
#include "platform/desktop/window_messages.h"

int main(int argc, char** argv) {
    using namespace zandor;
    const QApplication application(argc, argv);
    const platform::WindowClass answersWhenUsable("TTZDV");

    const Common folders = Common::fixFolders();
    Connection connection;
    connection.SetDatabase(databaseFile(folders));
    connection.SetClientLibrary(engineFolder(folders));
    connection.open();

    QWidget window;
    window.show();
    return QApplication::exec();
}
