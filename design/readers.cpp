#include "design/readers.h"

#include "codecs/rgb_side_file.h"
#include "platform/side_files.h"

namespace zandor {

bool ReadDstFile(DesignRecords& records, const Path& file) {
    records.ResetEmbStitches();
    const Bytes bytes = platform::readFile(file);
    return readDst(records, bytes, LoadRgbColourFile(file));
}

bool ReadPesFile(DesignRecords& records, const Path& file) {
    records.ResetEmbStitches();
    return readPes(records, platform::readFile(file));
}

std::vector<Rgb> LoadRgbColourFile(const Path& design) {
    const auto sideFile = platform::findSideFile(design, codecs::kRgbExtension);
    return sideFile ? codecs::decodeRgbSideFile(platform::readFile(*sideFile)) : std::vector<Rgb>();
}

TEmbType typeByExtension(const Path& file) {
    const std::string extension = platform::upperExtension(file);
    if (extension == ".DST")
        return eDST;
    return extension == ".PES" ? ePES : eNone;
}

bool readDesignFile(DesignRecords& records, const Path& file) {
    const TEmbType type = typeByExtension(file);
    if (type == eNone)
        return false;
    return type == eDST ? ReadDstFile(records, file) : ReadPesFile(records, file);
}

}  // namespace zandor
