// Any file may be lying where a program is expected.

#include "platform/file_version.h"

#include <fstream>

#include "platform/folders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zandor;
    static const platform::TemporaryFolder folder;
    const Path file = folder.path() / "program";
    std::ofstream(file, std::ios::binary) << asText({data, size});
    platform::GetFileVersionText(file);
    return 0;
}
