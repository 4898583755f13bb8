#include <exception>
#include <string>

#include "platform/files.h"
#include "platform/text.h"
#include "setupsupport/exports.h"

std::int32_t ZandorViewDB(const char* folder, std::int32_t /*unused*/) noexcept {
    using namespace zandor::platform;
    if (folder == nullptr)
        return 0;
    try {
        const std::string file = std::string(folder) + "/TSZDDB.FDB";
        // The text is ANSI, but a caller that got the folder from the file system has it in UTF-8.
        return fileExists(ansiToUtf8(file)) || fileExists(file) ? 1 : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

void tsExecute() noexcept {}
