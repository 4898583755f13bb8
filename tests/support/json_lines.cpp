#include "tests/support/json_lines.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "tests/support/home.h"

namespace zandor::test {

std::vector<QJsonObject> readJsonLines(const Path& log) {
    QByteArrayList lines = QByteArray::fromStdString(readText(log)).split('\n');
    lines.removeLast();  // empty, or still being written
    std::vector<QJsonObject> objects;
    for (const QByteArray& line : lines)
        objects.push_back(QJsonDocument::fromJson(line).object());
    return objects;
}

std::string textIn(const QJsonValue& value) {
    return value.toString().toStdString();
}

std::string base64In(const QJsonValue& value) {
    return QByteArray::fromBase64(value.toString().toLatin1()).toStdString();
}

std::vector<std::string> textsIn(const QJsonValue& array) {
    std::vector<std::string> texts;
    for (const QJsonValue value : array.toArray())
        texts.push_back(textIn(value));
    return texts;
}

std::map<std::string, std::string> textMapIn(const QJsonValue& object) {
    std::map<std::string, std::string> texts;
    for (const QString& name : object.toObject().keys())
        texts[name.toStdString()] = textIn(object[name]);
    return texts;
}

}  // namespace zandor::test
