#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "platform/files.h"

// Between Qt's texts and the platform's paths and code page.
namespace zandor {

Path toPath(const QString& text);
QString toText(const Path& path);

/// Windows-1252, with '?' for each character that it lacks.
QByteArray toAnsi(const QString& text);
QString fromAnsi(QByteArrayView ansi);

}  // namespace zandor
