#pragma once

#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QUrl>

#include "platform/files.h"

// Between Qt's texts and the platform's paths and code page.
namespace zandor {

/// A file name is a string of bytes, and not every one is UTF-8: names written on old media are often
/// Latin-1. So each byte that does not decode travels in the text as a lone surrogate, U+DC80 to U+DCFF,
/// and `toPath` gives it back: the two turn every path into a text and back without loss. Such a text
/// goes to Qt only as a key or for a later `toPath`, never to Qt's own file calls, which would lose the
/// bytes, nor to the screen: `shownPath` is for that.
Path toPath(const QString& text);
QString toText(const Path& path);

/// The same pair for any text that is stored as bytes and may hold a file name.
std::string toBytes(const QString& text);
QString fromBytes(std::string_view bytes);

/// For the screen, a message or a mail: each byte that does not decode becomes U+FFFD.
QString shownPath(const Path& path);
QString shownText(const QString& text);

/// The name that `edited`, the user's change of the text shownPath(name) showed, stands for: the bytes of
/// what the edit left alone stay as they were. Nothing when the changed part holds a replacement mark,
/// which stands for no byte that can be told.
std::optional<Path> editedPath(const Path& name, const QString& edited);

/// False when the name holds a byte that is not UTF-8, which Qt's own file calls cannot reach.
bool isUtf8(const Path& path);

/// The nearest folder, from `folder` up, whose name is all UTF-8, so that Qt's file dialogs can open it:
/// they list no other name, and quietly open some other folder in its place.
Path nearestUtf8Folder(const Path& folder);

/// A file: address of the path's bytes, percent-encoded, and the path of such an address.
QUrl fileAddress(const Path& path);
Path pathOfAddress(const QUrl& address);

/// Windows-1252, with '?' for each character that it lacks.
QByteArray toAnsi(const QString& text);
QString fromAnsi(QByteArrayView ansi);

}  // namespace zandor
