#pragma once

#include <QApplication>
#include <QTranslator>

namespace zandor {

/// The application object of every window program: the suite's icon, Portuguese stock dialogs and
/// Brazilian numbers.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    /// The first command-line argument, or the empty text. A file name in it keeps its bytes (toPath).
    static QString firstArgument();

    /// The last resort for an exception that no handler caught: an error box instead of an abort.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    QString firstArgument_;
    QTranslator stockTexts_;
};

}  // namespace zandor
