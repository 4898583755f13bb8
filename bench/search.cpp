#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QTimer>

#include "bench/support.h"
#include "platform/desktop/qt_text.h"
#include "tests/support/home.h"
#include "tests/support/locations.h"
#include "tests/support/off_screen.h"
#include "thumbnail/host/thumbnail_library.h"
#include "viewer/model/current_design.h"
#include "viewer/search/search_pane.h"

using namespace zandor;

namespace {

constexpr int kFiles = 100'000;
constexpr int kMatches = 10'000;
constexpr int kFilesAFolder = 100;

Path writeTree() {
    Path root = test::home() / "bordados";
    for (int file = 0; file < kFiles; ++file) {
        const int folder = file / kFilesAFolder;
        const char* name = file % (kFiles / kMatches) == 0 ? " Rosa.PES"
                           : file % 2 == 0                 ? " lirio.dst"
                                                           : " rosa.jpg";
        test::writeFile(
            root / std::to_string(folder / 30) / std::to_string(folder) / (std::to_string(file) + name), "");
    }
    return root;
}

void runFind(const Path& root) {
    QProcess find;
    find.setStandardOutputFile(QProcess::nullDevice());
    find.start("find", {toText(root), "-type", "f", "(", "-iname", "*rosa*.pes", "-o", "-iname", "*rosa*.dst",
                        "-o", "-iname", "*rosa*.jef", ")", "-printf", "%f %h %s %CF %AF %TF %TT\\n"});
    if (!find.waitForFinished(-1) || find.exitCode() != 0)
        throw std::runtime_error("find failed");
}

void fillIn(SearchPane& pane, const Path& root) {
    pane.findChild<QLineEdit*>("eNome")->setText("rosa");
    QTimer::singleShot(0, [&root] {
        auto* picker = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        picker->findChild<QLineEdit*>("fileNameEdit")->setText(toText(root));
        picker->accept();
    });
    pane.findChild<QAbstractButton*>("btnPastaPesq")->click();
}

/// From the click until the rows are painted. Answers the longest time that the window took to answer.
double search(SearchPane& pane) {
    auto* button = pane.findChild<QAbstractButton*>("btnProcurar");
    QElapsedTimer sinceLastTurn;
    sinceLastTurn.start();
    qint64 longestNanoseconds = 0;
    QTimer pulse;
    QObject::connect(&pulse, &QTimer::timeout, [&] {
        longestNanoseconds = std::max(longestNanoseconds, sinceLastTurn.nsecsElapsed());
        sinceLastTurn.start();
    });
    pulse.start(1);

    button->click();
    while (button->text() != "Procurar")
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    pane.repaint();
    if (pane.findChild<QTableView*>("fl")->model()->rowCount() != kMatches)
        throw std::runtime_error("the search missed files");
    return static_cast<double>(std::max(longestNanoseconds, sinceLastTurn.nsecsElapsed())) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    const test::FreshHome home;
    test::showWindowsOffScreen();
    const QApplication application(argc, argv);
    const Path root = writeTree();

    ThumbnailLibrary thumbnails(test::builtFile("libtsembzd.so"));
    CurrentDesign design(thumbnails);
    SearchPane pane(design);
    pane.resize(600, 600);
    pane.show();
    fillIn(pane, root);

    double pause = std::numeric_limits<double>::max();
    const double seconds = bench::secondsOf([&] { pause = std::min(pause, search(pane)); });
    const double yardstick = bench::secondsOf([&] { runFind(root); });
    bench::Report report;
    report.ratio("search: 10,000 rows out of 100,000 files / find", seconds, yardstick, 3);
    report.ratio("search: the window's longest pause meanwhile / find", pause, yardstick, 0.5);
    return report.exitCode();
}
