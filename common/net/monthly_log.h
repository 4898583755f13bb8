#pragma once

#include <QDate>
#include <QString>

#include "platform/files.h"

namespace zandor {

/// Adds a line to the month's file in `folder`, such as "wqm1122.log" for November 2022. Throws FileError.
void AppendMonthlyLog(const QString& prefix, const Path& folder, const QString& line,
                      QDate today = QDate::currentDate());

}  // namespace zandor
