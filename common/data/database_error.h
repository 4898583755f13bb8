#pragma once

#include <stdexcept>

#include <QString>

namespace zandor {

/// A failure of the database, or a value that a field does not take. Its text is fit to show to the user.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace zandor
