// Elna EMD: a 48-byte header and pairs of signed bytes. The threads are in a text file beside it.

#include <algorithm>
#include <array>
#include <charconv>

#include "codecs/pair_record.h"
#include "stitchdisc/formats/colours.h"
#include "stitchdisc/formats/format_table.h"
#include "stitchdisc/formats/pass.h"

namespace zandor::stitchdisc {
namespace {

using codecs::kPairEscape;

constexpr std::size_t kHeaderSize = 48;
constexpr std::string_view kColourFileExtension = ".COL";

// 7D opens the records; elsewhere readers take it as a jump.
enum Escape : std::uint8_t { kColourChange = 0x2A, kOpening = 0x7D, kJump = 0x80, kEnd = 0xFD };

/// The decimal numbers of a text, whatever stands between them.
std::vector<int> numbersIn(std::string_view text) {
    std::vector<int> numbers;
    for (std::size_t at = 0; (at = text.find_first_of("0123456789", at)) != std::string_view::npos;) {
        int number = 0;
        at = std::from_chars(text.data() + at, text.data() + text.size(), number).ptr - text.data();
        numbers.push_back(number);
    }
    return numbers;
}

/// The number of colours, then a line for each: its number, red, green and blue.
std::vector<Rgb> decodeColourFile(ByteView file) {
    const std::vector<int> numbers = numbersIn(asText(file));
    const auto component = [&](std::size_t at) {
        return static_cast<std::uint8_t>(std::min(numbers[at], 255));
    };
    std::vector<Rgb> colours;
    for (std::size_t line = 1; line + 4 <= numbers.size() && std::ssize(colours) < numbers[0]; line += 4)
        colours.push_back({component(line + 1), component(line + 2), component(line + 3)});
    return colours;
}

Bytes encodeColourFile(std::span<const Rgb> colours, std::size_t leastDigits) {
    std::string text = std::to_string(colours.size()) + "\r\n";
    for (int number = 1; const Rgb colour : colours) {
        text += std::to_string(number++);
        for (const int component : {colour.red, colour.green, colour.blue}) {
            const std::string digits = std::to_string(component);
            text += ',' + std::string(leastDigits - std::min(leastDigits, digits.size()), '0') + digits;
        }
        text += "\r\n";
    }
    return {text.begin(), text.end()};
}

class EmdDecoder final : public Decoder {
public:
    explicit EmdDecoder(const Source& source) : Decoder(source) {
        in_.seek(kHeaderSize);
        // The file's opening code, after which the first record follows at once, whatever it is.
        if (std::ranges::equal(in_.peek(2), std::array<std::uint8_t, 2>{kPairEscape, kOpening}))
            in_.skip(2);
    }

    ReadResult read(StitchMove& move) override {
        while (const auto* pair = in_.take<2>()) {
            const auto [first, second] = *pair;
            if (first != kPairEscape) {
                move.dx = static_cast<std::int8_t>(first);
                move.dy = static_cast<std::int8_t>(second);
                return ReadResult::Move;
            }
            if (second == kColourChange) {
                move.makeColourChange();
                return ReadResult::Move;
            }
            if (second == kEnd)
                return ReadResult::End;
            if (second == kOpening || second == kJump)
                move.state = MoveState::Jump;
        }
        return ReadResult::EndOfFile;
    }

    std::vector<Rgb> colours(int count) const override {
        const std::optional<Bytes> file = source_.sideFile(kColourFileExtension);
        return file ? decodeColourFile(*file) : threadsOf({}, count);
    }
};

class EmdEncoder final : public Encoder {
public:
    using Encoder::Encoder;

    PassPlan begin() override {
        out_.fill(kHeaderSize, 0);
        // The first record follows at once: a pair of no length here would be a needle-down at the origin.
        out_.put(kPairEscape, kOpening);
        return {};
    }

    void write(const StitchMove& move, const ConversionState& /*state*/) override {
        if (move.state == MoveState::Jump) {
            out_.put(kPairEscape, kJump);
        } else if (move.state == MoveState::ColourChange) [[unlikely]] {
            // A change has no pair of its own: one after it would be sewn in the new colour where the old
            // block ends. Machines' own files change where the needle stands and jump to the next colour.
            out_.put(kPairEscape, kColourChange);
            if (!move.moves())
                return;
            out_.put(kPairEscape, kJump);
        }
        out_.put(move.dx, move.dy);
    }

    void finish(const ConversionState& state) override {
        out_.put(kPairEscape, kEnd);
        const Extents& extents = state.plotExtents;
        out_.patch(0, HeaderBuilder(kHeaderSize)
                          .text(0, "JEMD0")
                          .words(10, {extents.width(), extents.height(), state.colourNumber})
                          .longs(16, {state.recordCount})
                          .bytes(28, {0xE8, 0xFF}));
    }

    std::optional<SideFile> sideFile(int count) const override {
        const std::size_t leastDigits = destination_.sourceHasColourTable() ? 1 : 3;
        return SideFile{kColourFileExtension,
                        encodeColourFile(threadsOf(destination_.header.colours, count), leastDigits)};
    }
};

}  // namespace

const Codec kEmdCodec = codecOf<EmdDecoder, EmdEncoder>();

}  // namespace zandor::stitchdisc
