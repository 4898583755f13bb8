// Stands in for libFuzzer's main: feeds a target the files of its corpus, and the empty input.

#include <cstdio>

#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    const std::uint8_t nothing = 0;
    LLVMFuzzerTestOneInput(&nothing, 0);
    for (const char* corpus : std::span(argv, argc).subspan(1)) {
        for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
            std::fprintf(stderr, "%s\n", entry.path().c_str());
            const zandor::Bytes input = zandor::platform::readFile(entry.path());
            LLVMFuzzerTestOneInput(input.data(), input.size());
        }
    }
}
