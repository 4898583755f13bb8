#pragma once

#include <cstdint>

#include <QString>

// Keeps the mail password from being read at a glance in the database file. It is no encryption:
// what guards the password is that only its owner can read the file.
namespace zandor {

/// Each character's low byte XOR the key's high byte. A high byte of 0 leaves the text as it is.
QString ScrambleText(const QString& Text, std::uint16_t Key);

/// ScrambleText with the installation's key, `[database] scramble_key`. Each undoes the other.
QString EncodeText(const QString& Text);
QString DecodeText(const QString& Text);

}  // namespace zandor
