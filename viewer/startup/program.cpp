#include "viewer/startup/program.h"

#include <QCoreApplication>

#include "common/constants.h"
#include "common/windows/messages.h"
#include "platform/desktop/qt_text.h"
#include "platform/desktop/window_messages.h"
#include "thumbnail/host/thumbnail_library.h"
#include "viewer/startup/viewer.h"

namespace zandor {
namespace {

constexpr char kWindowClass[] = "TTZDV";

bool isDiagnosticWord(const QString& argument) {
    const std::string word = platform::installationSettings().text("viewer", "diagnostic_word", "--folders");
    return !word.empty() && argument.toStdString() == word;
}

void showFolders(const Common& folders) {
    showInformation(nullptr, "",
                    "Pasta do aplicativo: " + shownPath(folders.InstallDir) + UnitConst::kLineBreak +
                        "Pasta de dados do aplicativo: " + shownPath(folders.CommonDataDir) +
                        UnitConst::kLineBreak + "Pasta do usuário: " + shownPath(folders.UserDataDir));
}

int runAsOnlyCopy(ThumbnailLibrary& thumbnails, const QString& argument) {
    platform::WindowClass windowClass(kWindowClass);
    if (!windowClass.isOurs()) {
        platform::postWindowMessage(kWindowClass, {platform::WindowMessage::WM_SETFOCUS});
        return EXIT_SUCCESS;
    }

    const Common folders = Common::fixFolders();
    Path design;
    if (isDiagnosticWord(argument))
        showFolders(folders);
    else if (!argument.isEmpty())
        design = std::filesystem::absolute(toPath(argument)).lexically_normal();

    Viewer viewer(folders, thumbnails);
    if (!viewer.start(design))
        return EXIT_FAILURE;
    windowClass.setHandler([&viewer](const auto& message) { viewer.window().receive(message); });
    return QCoreApplication::exec();
}

}  // namespace

int runStitchview(const QString& argument) {
    try {
        ThumbnailLibrary thumbnails;
        return runAsOnlyCopy(thumbnails, argument);
    } catch (const ThumbnailLibraryError&) {
        showError(nullptr, "Falha no registro do aplicativo",
                  "Problema no registro do aplicativo! A inicialização será abortada.");
    } catch (const std::exception& error) {
        showStandardError(nullptr, error);
    }
    return EXIT_FAILURE;
}

}  // namespace zandor
