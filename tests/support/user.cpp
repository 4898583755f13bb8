#include "tests/support/user.h"

#include <QLocalSocket>

#include "tests/support/locations.h"

namespace zandor::test {

User::User() {
    qputenv("QT_PLUGIN_PATH", (builtFile("").parent_path().parent_path() / "tests/plugins").c_str());
    qputenv("QT_QPA_GENERIC_PLUGINS", "widget_finder");
}

User::~User() {
    qunsetenv("QT_QPA_GENERIC_PLUGINS");
}

QStringList User::look(const Target& target) const {
    QLocalSocket program;
    program.connectToServer(qEnvironmentVariable("XDG_RUNTIME_DIR") + '/' + program_);
    if (!program.waitForConnected())
        return {};
    program.write((target.name + '\t' + target.caption + '\n').toUtf8());
    const QString answer = program.waitForReadyRead() ? QString::fromUtf8(program.readLine()).chopped(1) : "";
    return answer.isEmpty() ? QStringList() : answer.split('\t');
}

void User::waitFor(const Target& target) const {
    if (!eventually([&] { return !look(target).isEmpty(); }))
        throw std::runtime_error("out of reach: " + (target.name + ' ' + target.caption).toStdString());
}

void User::waitToRead(const QString& name, const QString& text) const {
    QString shown;
    if (!eventually([&] { return (shown = look({name}).value(2)).contains(text); }))
        throw std::runtime_error((name + " reads \"" + shown + "\" and not \"" + text + '"').toStdString());
}

void User::useMouse(const Target& target, const QStringList& click) const {
    waitFor(target);
    // Like a person, the user aims again while the target still moves under the pointer.
    QStringList place;
    const bool aimed = eventually([&] {
        const QStringList before = std::exchange(place, look(target).mid(0, 2));
        if (!place.isEmpty())
            screen_.xdotool(QStringList{"mousemove"} + place);
        return !place.isEmpty() && place == before;
    });
    if (!aimed)
        throw std::runtime_error("never at rest: " + (target.name + ' ' + target.caption).toStdString());
    screen_.xdotool(QStringList{"click"} + click);
}

void User::click(const Target& target) const {
    useMouse(target, {"1"});
}

void User::rightClick(const Target& target) const {
    useMouse(target, {"3"});
}

void User::doubleClick(const Target& target) const {
    useMouse(target, {"--repeat", "2", "--delay", "20", "1"});
}

void User::fillIn(const QString& name, const QString& text) const {
    click({name});
    press({"ctrl+a"});
    type(text);
    waitToRead(name, text);
}

void User::type(const QString& text) const {
    screen_.xdotool({"type", "--", text});
}

void User::press(const QStringList& keys) const {
    screen_.xdotool(QStringList{"key"} + keys);
}

}  // namespace zandor::test
