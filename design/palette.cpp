#include "design/palette.h"

#include <algorithm>

#include "codecs/brother_threads.h"
#include "platform/text.h"

namespace zandor {
namespace {

constexpr std::size_t kRecordSize = 104;

struct NumberField {
    std::int32_t TPaleta::*member;
    std::size_t offset;
};

/// A length byte, then room for `capacity` Windows-1252 characters.
struct TextField {
    std::string TPaleta::*member;
    std::size_t offset;
    std::size_t capacity;
};

constexpr NumberField kNumberFields[] = {{&TPaleta::ID, 0},    {&TPaleta::Cor, 4},
                                         {&TPaleta::Red, 80},  {&TPaleta::Green, 84},
                                         {&TPaleta::Blue, 88}, {&TPaleta::Position, 92}};
constexpr TextField kTextFields[] = {
    {&TPaleta::DescIG, 8, 35}, {&TPaleta::DescPT, 44, 35}, {&TPaleta::Lumina, 96, 7}};

TPaleta decodeRecord(ByteView record) {
    TPaleta row;
    for (const auto& [member, offset] : kNumberFields)
        row.*member = readLittleEndian<std::int32_t>(record, offset);
    for (const auto& [member, offset, capacity] : kTextFields) {
        const std::size_t length = std::min<std::size_t>(record[offset], capacity);
        row.*member = platform::ansiToUtf8(asText(record.subspan(offset + 1, length)));
    }
    return row;
}

Bytes encodeRecord(const TPaleta& row) {
    Bytes record(kRecordSize);
    for (const auto& [member, offset] : kNumberFields)
        writeLittleEndian<std::int32_t>(record, offset, row.*member);
    for (const auto& [member, offset, capacity] : kTextFields) {
        const std::string text = platform::utf8ToAnsi(row.*member).substr(0, capacity);
        record[offset] = static_cast<std::uint8_t>(text.size());
        std::ranges::copy(asBytes(text), &record[offset + 1]);
    }
    return record;
}

std::vector<TPaleta> Iniciar() {
    std::vector<TPaleta> rows;
    for (const auto& thread : codecs::brotherThreads()) {
        rows.push_back({.ID = static_cast<std::int32_t>(rows.size()),
                        .Cor = static_cast<std::int32_t>(thread.colour.value()),
                        .DescIG = std::string(thread.english),
                        .DescPT = std::string(thread.portuguese),
                        .Red = thread.colour.red,
                        .Green = thread.colour.green,
                        .Blue = thread.colour.blue,
                        .Position = thread.position,
                        .Lumina = std::string(thread.code)});
    }
    return rows;
}

TPaleta notFoundRow() {
    return {.ID = -1,
            .Cor = -1,
            .DescIG = "none",
            .DescPT = "Nenhum",
            .Red = -1,
            .Green = -1,
            .Blue = -1,
            .Position = -1};
}

TPaleta rowWith(std::int32_t TPaleta::*field, std::int32_t value) {
    const auto found = std::ranges::find(builtInPalette(), value, field);
    TPaleta row = found != builtInPalette().end() ? *found : notFoundRow();
    row.*field = value;
    return row;
}

TPaleta FindPosition(int position) {
    return rowWith(&TPaleta::Position, position);
}

TPaleta FindCollor(std::int32_t colour) {
    return rowWith(&TPaleta::Cor, colour);
}

}  // namespace

Rgb TPaleta::rgb() const {
    return {static_cast<std::uint8_t>(Red), static_cast<std::uint8_t>(Green),
            static_cast<std::uint8_t>(Blue)};
}

const std::vector<TPaleta>& builtInPalette() {
    static const std::vector<TPaleta> rows = Iniciar();
    return rows;
}

int ColourToPaletteIndex(Rgb colour) {
    const auto distance = [colour](const TPaleta& row) { return squaredDistance(row.rgb(), colour); };
    return std::ranges::min_element(builtInPalette(), {}, distance)->Position;
}

std::vector<TPaleta> decodePaletteFile(ByteView bytes) {
    std::vector<TPaleta> rows;
    for (; bytes.size() >= kRecordSize; bytes = bytes.subspan(kRecordSize))
        rows.push_back(decodeRecord(bytes));
    return rows;
}

Bytes encodePaletteFile(std::span<const TPaleta> rows) {
    Bytes bytes;
    for (const TPaleta& row : rows)
        append(bytes, encodeRecord(row));
    return bytes;
}

void TtsPaletaBrother::SetPosition(int position) {
    if (position != row_.Position)
        row_ = FindPosition(position);
}

void TtsPaletaBrother::SetCollor(std::int32_t colour) {
    if (colour != row_.Cor)
        row_ = FindCollor(colour);
}

}  // namespace zandor
