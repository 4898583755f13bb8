#include "stitchdisc/husqvarna/compression.h"

#include <bit>

#include "stitchdisc/husqvarna/design.h"
#include "stitchdisc/husqvarna/huffman.h"

namespace zandor::stitchdisc::husqvarna {
namespace {

constexpr unsigned kBlockCountWidth = 16;
constexpr std::size_t kLongestBlock = 32767;

constexpr unsigned kFirstMatchSymbol = 256;
constexpr unsigned kEndSymbol = 510;
constexpr std::size_t kShortestMatch = 3;
constexpr std::size_t kLongestMatch = 256;
constexpr std::size_t kWindow = 1024;

struct Table {
    unsigned symbols;
    unsigned sizeWidth;
    bool hasSkipField = false;
};

/// A block's tables, in file order. The helper symbols spell the main table's code lengths.
constexpr Table kHelperTable{19, 5, true};
constexpr Table kMainTable{511, 9};
constexpr Table kDistanceTable{15, 5};

// The helper and distance tables give each length in three bits; from 7 on it goes on in unary.
constexpr unsigned kLengthWidth = 3;
constexpr unsigned kFirstUnaryLength = 7;
constexpr unsigned kSkipWidth = 2;

/// Helper symbols 0 to 2 are runs of unused main symbols; the others are the lengths from 1 on.
struct UnusedRun {
    std::size_t shortest;
    unsigned extraWidth;
};
constexpr std::array<UnusedRun, 3> kUnusedRuns = {{{1, 0}, {3, 4}, {20, 9}}};
constexpr unsigned kHelperOfLengthZero = kUnusedRuns.size() - 1;

void require(bool sound) {
    if (!sound)
        throw Failure(Result::Damaged, "a compressed stream is damaged");
}

// Reading

/// Reads a table's size and leaves its lengths to `readMore`, which appends at least one a call.
HuffmanDecoder readTable(BitReader& bits, const Table& table, std::invocable<CodeLengths&> auto readMore) {
    const unsigned size = bits.take(table.sizeWidth);
    require(size <= table.symbols);
    if (size == 0) {
        const unsigned onlySymbol = bits.take(table.sizeWidth);
        require(onlySymbol < table.symbols);
        return HuffmanDecoder(onlySymbol);
    }
    CodeLengths lengths;
    while (lengths.size() < size)
        readMore(lengths);
    return HuffmanDecoder(lengths);
}

HuffmanDecoder readSmallTable(BitReader& bits, const Table& table) {
    return readTable(bits, table, [&](CodeLengths& lengths) {
        unsigned length = bits.take(kLengthWidth);
        while (length >= kFirstUnaryLength && bits.take(1) == 1)
            require(++length <= kLongestCode);
        lengths.push_back(length);
        if (table.hasSkipField && lengths.size() == kUnusedRuns.size())
            lengths.resize(lengths.size() + bits.take(kSkipWidth));
    });
}

HuffmanDecoder readMainTable(BitReader& bits) {
    const HuffmanDecoder helpers = readSmallTable(bits, kHelperTable);
    return readTable(bits, kMainTable, [&](CodeLengths& lengths) {
        const unsigned helper = helpers.take(bits);
        if (helper < kUnusedRuns.size())
            lengths.resize(lengths.size() + kUnusedRuns[helper].shortest +
                           bits.take(kUnusedRuns[helper].extraWidth));
        else
            lengths.push_back(helper - kHelperOfLengthZero);
    });
}

/// The symbol is the bit width of the distance less one, whose lower bits follow it.
std::size_t readDistance(BitReader& bits, const HuffmanDecoder& distances) {
    const unsigned width = distances.take(bits);
    return width == 0 ? 1 : (std::size_t{1} << (width - 1)) + bits.take(width - 1) + 1;
}

/// Appends a block's bytes to `data`, up to `size` in all. True when it was the stream's last.
bool readBlock(BitReader& bits, Bytes& data, std::size_t size) {
    const unsigned count = bits.take(kBlockCountWidth);
    const HuffmanDecoder symbols = readMainTable(bits);
    const HuffmanDecoder distances = readSmallTable(bits, kDistanceTable);
    for (unsigned i = 0; i < count; ++i) {
        const unsigned symbol = symbols.take(bits);
        if (symbol == kEndSymbol)
            return true;
        if (symbol < kFirstMatchSymbol) {
            data.push_back(static_cast<std::uint8_t>(symbol));
        } else {
            const std::size_t distance = readDistance(bits, distances);
            require(distance <= data.size());
            for (std::size_t left = symbol - kFirstMatchSymbol + kShortestMatch; left > 0; --left)
                data.push_back(data[data.size() - distance]);
        }
        require(data.size() <= size);
    }
    return false;
}

// Writing

/// A symbol and the plain bits after it.
struct Coded {
    unsigned symbol = 0;
    std::size_t extra = 0;
    unsigned extraWidth = 0;
};

struct Token {
    unsigned symbol;
    Coded distance;  ///< of a match; the end code has distance symbol 0

    bool isLiteral() const { return symbol < kFirstMatchSymbol; }
};

void put(BitWriter& bits, const HuffmanEncoder& code, const Coded& coded) {
    code.put(bits, coded.symbol);
    bits.put(coded.extra, coded.extraWidth);
}

/// Cuts data into tokens, taking the longest match that a few tries find.
class Tokeniser {
public:
    explicit Tokeniser(ByteView data) : data_(data) {}

    /// The end code once the data is used up.
    Token next() {
        if (at_ == data_.size())
            return {kEndSymbol};
        const Match match = longestMatch();
        if (match.length < kShortestMatch) {
            const Token literal{data_[at_]};
            advance(1);
            return literal;
        }
        advance(match.length);
        const auto width = static_cast<unsigned>(std::bit_width(match.distance - 1));
        return {static_cast<unsigned>(kFirstMatchSymbol + match.length - kShortestMatch),
                {width, match.distance - 1, std::max(width, 1U) - 1}};
    }

private:
    struct Match {
        std::size_t length = 0;
        std::size_t distance = 0;
    };

    static constexpr int kMostTries = 32;
    static constexpr std::size_t kHashes = 4093;
    static constexpr std::size_t kNowhere = SIZE_MAX;

    std::size_t hashHere() const {
        return (readLittleEndian<std::uint32_t>(data_, at_) & 0xFFFFFF) % kHashes;
    }

    Match longestMatch() const {
        const ByteView wanted = data_.subspan(at_, std::min(kLongestMatch, data_.size() - at_));
        Match best;
        std::size_t from = latest_[hashHere()];
        for (int tries = 0; tries < kMostTries && from != kNowhere && at_ - from < kWindow; ++tries) {
            const auto length = static_cast<std::size_t>(
                std::ranges::mismatch(wanted, data_.subspan(from)).in1 - wanted.begin());
            if (length > best.length)
                best = {length, at_ - from};
            if (length == wanted.size())
                break;
            from = earlier_[from % kWindow];
        }
        return best;
    }

    void advance(std::size_t count) {
        for (; count > 0; --count, ++at_)
            earlier_[at_ % kWindow] = std::exchange(latest_[hashHere()], at_);
    }

    ByteView data_;
    std::size_t at_ = 0;
    /// Chains of the places whose next three bytes hash alike, from the latest back.
    std::vector<std::size_t> latest_ = std::vector(kHashes, kNowhere);
    std::vector<std::size_t> earlier_ = std::vector(kWindow, kNowhere);
};

void writeSmallTable(BitWriter& bits, const Table& table, const CodeLengths& lengths) {
    bits.put(lengths.size(), table.sizeWidth);
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
        bits.put(std::min(lengths[symbol], kFirstUnaryLength), kLengthWidth);
        for (unsigned length = kFirstUnaryLength; length <= lengths[symbol]; ++length)
            bits.put(length < lengths[symbol] ? 1 : 0, 1);
        if (table.hasSkipField && symbol + 1 == kUnusedRuns.size())
            bits.put(0, kSkipWidth);
    }
}

void spellUnused(std::vector<Coded>& helpers, std::size_t count) {
    while (count > 0) {
        unsigned helper = kUnusedRuns.size() - 1;
        while (kUnusedRuns[helper].shortest > count)
            --helper;
        const auto [shortest, extraWidth] = kUnusedRuns[helper];
        const std::size_t extra = std::min(count - shortest, (std::size_t{1} << extraWidth) - 1);
        helpers.push_back({helper, extra, extraWidth});
        count -= shortest + extra;
    }
}

void writeMainTable(BitWriter& bits, const CodeLengths& lengths) {
    std::vector<Coded> helpers;
    std::size_t unused = 0;
    for (const unsigned length : lengths) {
        if (length == 0) {
            ++unused;
        } else {
            spellUnused(helpers, std::exchange(unused, 0));
            helpers.push_back({kHelperOfLengthZero + length});
        }
    }

    std::vector<std::size_t> counts(kHelperTable.symbols);
    for (const Coded& helper : helpers)
        ++counts[helper.symbol];
    const HuffmanEncoder code(std::move(counts));
    writeSmallTable(bits, kHelperTable, code.lengths());
    bits.put(lengths.size(), kMainTable.sizeWidth);
    for (const Coded& helper : helpers)
        put(bits, code, helper);
}

void writeBlock(BitWriter& bits, const std::vector<Token>& tokens) {
    std::vector<std::size_t> symbolCounts(kMainTable.symbols);
    std::vector<std::size_t> distanceCounts(kDistanceTable.symbols);
    for (const Token& token : tokens) {
        ++symbolCounts[token.symbol];
        if (!token.isLiteral())
            ++distanceCounts[token.distance.symbol];
    }
    const HuffmanEncoder symbols(std::move(symbolCounts));
    const HuffmanEncoder distances(std::move(distanceCounts));

    bits.put(tokens.size(), kBlockCountWidth);
    writeMainTable(bits, symbols.lengths());
    writeSmallTable(bits, kDistanceTable, distances.lengths());
    for (const Token& token : tokens) {
        symbols.put(bits, token.symbol);
        if (!token.isLiteral())
            put(bits, distances, token.distance);
    }
}

}  // namespace

Bytes compress(ByteView data) {
    BitWriter bits;
    Tokeniser tokeniser(data);
    std::vector<Token> block;
    for (bool ended = false; !ended;) {
        block.push_back(tokeniser.next());
        ended = block.back().symbol == kEndSymbol;
        if (ended || block.size() == kLongestBlock) {
            writeBlock(bits, block);
            block.clear();
        }
    }
    bits.put(0, 8);  // a spare byte, for readers that look ahead
    return bits.bytes();
}

Bytes expand(ByteView stream, std::size_t size) {
    BitReader bits(stream);
    Bytes data;
    for (bool ended = false; !ended;)
        ended = readBlock(bits, data, size);
    require(data.size() == size);
    return data;
}

}  // namespace zandor::stitchdisc::husqvarna
