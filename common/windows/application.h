#pragma once

#include <QApplication>
#include <QTranslator>

namespace zandor {

/// The application object of every window program: the suite's icon, Portuguese stock dialogs and
/// Brazilian numbers.
class Application : public QApplication {
public:
    /// `errorCaption` titles the program's error boxes; without one, they carry its name.
    Application(int& argc, char** argv, QString errorCaption = {});

    QString errorCaption() const { return errorCaption_; }

    /// The first command-line argument, or the empty text. A file name in it keeps its bytes (toPath).
    static QString firstArgument();

    /// The last resort for an exception that no handler caught: an error box instead of an abort.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    QString errorCaption_;
    QString firstArgument_;
    QTranslator stockTexts_;
};

}  // namespace zandor
