#include "viewer/threads/thread_name_file.h"

#include <algorithm>
#include <utility>

#include "platform/text.h"

namespace zandor {
namespace {

constexpr char kEndOfCell = '\x00';
constexpr char kEndOfRow = '\x01';

/// One long row among many short ones would fill the memory with empty cells.
constexpr std::size_t kMostCells = 100'000;

}  // namespace

ThreadNames blankThreadNames(int blocks) {
    std::vector<std::string> header = {"Nome"};
    for (int block = 1; block <= blocks; ++block)
        header.push_back(std::to_string(block));
    return {header, std::vector<std::string>(header.size())};
}

ThreadNames decodeThreadNames(ByteView bytes) {
    ThreadNames table;
    std::vector<std::string> row;
    std::string cell;
    std::size_t columns = 0;
    for (const char byte : asText(bytes)) {
        if (byte != kEndOfCell && byte != kEndOfRow) {
            cell += byte;
            continue;
        }
        row.push_back(platform::ansiToUtf8(std::exchange(cell, {})));
        if (std::max(columns, row.size()) * (table.size() + 1) > kMostCells)
            return {};
        if (byte == kEndOfRow) {
            columns = std::max(columns, row.size());
            table.push_back(std::exchange(row, {}));
        }
    }
    for (auto& cells : table)
        cells.resize(columns);
    return table;
}

Bytes encodeThreadNames(const ThreadNames& table) {
    Bytes bytes;
    for (const auto& row : table) {
        for (const std::string& cell : row) {
            std::string ansi = platform::utf8ToAnsi(cell);
            std::erase_if(ansi, [](char byte) { return byte == kEndOfCell || byte == kEndOfRow; });
            append(bytes, asBytes(ansi));
            bytes.push_back(&cell == &row.back() ? kEndOfRow : kEndOfCell);
        }
    }
    return bytes;
}

}  // namespace zandor
