#include "common/net/monthly_log.h"

#include <fstream>

#include "common/constants.h"
#include "platform/desktop/qt_text.h"

namespace zandor {

void AppendMonthlyLog(const QString& prefix, const Path& folder, const QString& line, QDate today) {
    const Path file = folder / toPath(prefix + today.toString("MMyy") + ".log");
    std::ofstream log(file, std::ios::binary | std::ios::app);
    if (!(log << toAnsi(line).toStdString() << UnitConst::kLineBreak << std::flush))
        throw FileError::last(file);
}

}  // namespace zandor
