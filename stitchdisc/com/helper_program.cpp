#include "stitchdisc/com/helper_program.h"

#include "platform/host.h"
#include "platform/ini_file.h"

namespace zandor::stitchdisc {

void RunHelperProgram(std::string_view word, Clock& clock, const Yield& yield) {
    constexpr std::chrono::seconds kPatience{20};

    const platform::IniFile settings = platform::installationSettings();
    const Path HelperCommand = settings.text("floppy", "helper");
    const std::string HelperResultPath = settings.text("floppy", "helper_result");
    if (HelperCommand.empty() || HelperResultPath.empty() ||
        !platform::startDetached(HelperCommand, {"/file:" + HelperResultPath, "/cmd:" + std::string(word)}))
        return;

    const auto exists = [&] { return platform::fileExists(HelperResultPath); };
    const auto isFilled = [&] {
        return platform::fileStamp(HelperResultPath).value_or(platform::FileStamp{}).size > 0;
    };
    if (clock.waitUntil(exists, kPatience, yield))
        clock.waitUntil(isFilled, kPatience, yield);
}

}  // namespace zandor::stitchdisc
