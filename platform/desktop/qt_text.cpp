#include "platform/desktop/qt_text.h"

#include <QList>

#include "platform/text.h"

namespace zandor {

Path toPath(const QString& text) {
    return text.toStdString();
}

QString toText(const Path& path) {
    return QString::fromStdString(path.native());
}

QByteArray toAnsi(const QString& text) {
    QByteArray ansi;
    for (const char32_t character : text.toUcs4())
        ansi += static_cast<char>(platform::ansiOfCharacter(character));
    return ansi;
}

QString fromAnsi(QByteArrayView ansi) {
    QString text;
    for (const char byte : ansi)
        text += QChar(platform::characterOfAnsi(static_cast<unsigned char>(byte)));
    return text;
}

}  // namespace zandor
