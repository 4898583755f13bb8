#include "stitchdisc/husqvarna/huffman.h"

#include <algorithm>
#include <functional>

#include <queue>

#include "stitchdisc/husqvarna/design.h"

namespace zandor::stitchdisc::husqvarna {
namespace {

std::vector<unsigned> symbolsInCodeOrder(const CodeLengths& lengths) {
    std::vector<unsigned> symbols;
    for (unsigned symbol = 0; symbol < lengths.size(); ++symbol) {
        if (lengths[symbol] > 0)
            symbols.push_back(symbol);
    }
    std::ranges::stable_sort(symbols, {}, [&](unsigned symbol) { return lengths[symbol]; });
    return symbols;
}

/// Each symbol's depth in the tree made by joining the two rarest nodes until one is left.
CodeLengths shortestLengths(const std::vector<std::size_t>& counts) {
    using Node = std::pair<std::size_t, std::size_t>;  // how often it occurs, and its number
    std::priority_queue<Node, std::vector<Node>, std::greater<>> rarest;
    for (std::size_t symbol = 0; symbol < counts.size(); ++symbol) {
        if (counts[symbol] > 0)
            rarest.emplace(counts[symbol], symbol);
    }

    constexpr std::size_t kNoParent = 0;  // node 0 is a symbol, and so no parent
    std::vector<std::size_t> parents(counts.size(), kNoParent);
    while (rarest.size() > 1) {
        std::size_t sum = 0;
        for (int child = 0; child < 2; ++child, rarest.pop()) {
            sum += rarest.top().first;
            parents[rarest.top().second] = parents.size();
        }
        rarest.emplace(sum, parents.size());
        parents.push_back(kNoParent);
    }

    CodeLengths lengths(counts.size());
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
        for (std::size_t node = symbol; parents[node] != kNoParent; node = parents[node])
            ++lengths[symbol];
    }
    return lengths;
}

CodeLengths limitedLengths(std::vector<std::size_t> counts) {
    const auto used = [](std::size_t count) { return count > 0; };
    while (std::ranges::count_if(counts, used) < 2)
        *std::ranges::find_if_not(counts, used) = 1;
    while (counts.back() == 0)
        counts.pop_back();

    CodeLengths lengths = shortestLengths(counts);
    while (std::ranges::max(lengths) > kLongestCode) {
        // Counts that lie closer together make a flatter tree.
        for (std::size_t& count : counts)
            count = (count + 1) / 2;
        lengths = shortestLengths(counts);
    }
    return lengths;
}

}  // namespace

unsigned BitReader::take(unsigned width) {
    if (taken_ + width > bytes_.size() * 8)
        throw Failure(Result::Damaged, "a stream is cut off");
    unsigned value = 0;
    for (; width > 0; --width, ++taken_)
        value = value << 1 | (bytes_[taken_ / 8] >> (7 - taken_ % 8) & 1U);
    return value;
}

void BitWriter::put(std::size_t value, unsigned width) {
    for (; width > 0; --width, ++written_) {
        if (written_ % 8 == 0)
            bytes_.push_back(0);
        bytes_.back() |= static_cast<std::uint8_t>((value >> (width - 1) & 1) << (7 - written_ % 8));
    }
}

HuffmanDecoder::HuffmanDecoder(const CodeLengths& lengths) : symbols_(symbolsInCodeOrder(lengths)) {
    std::size_t patterns = 0;
    for (const unsigned symbol : symbols_) {
        ++codesOfLength_[lengths[symbol]];
        patterns += std::size_t{1} << (kLongestCode - lengths[symbol]);
    }
    if (patterns > std::size_t{1} << kLongestCode)
        throw Failure(Result::Damaged, "a table has more codes than there are");
}

HuffmanDecoder::HuffmanDecoder(unsigned onlySymbol) : codesOfLength_{1}, symbols_{onlySymbol} {}

unsigned HuffmanDecoder::take(BitReader& bits) const {
    // The codes of one length are consecutive numbers, and `rank` counts from the first of them.
    std::size_t rank = 0;
    std::size_t shorterCodes = 0;
    for (const unsigned codes : codesOfLength_) {
        if (rank < codes)
            return symbols_[shorterCodes + rank];
        shorterCodes += codes;
        rank = (rank - codes) * 2 + bits.take(1);
    }
    throw Failure(Result::Damaged, "a code stands for no symbol");
}

HuffmanEncoder::HuffmanEncoder(std::vector<std::size_t> counts)
    : lengths_(limitedLengths(std::move(counts))), codes_(lengths_.size()) {
    unsigned code = 0;
    unsigned length = 0;
    for (const unsigned symbol : symbolsInCodeOrder(lengths_)) {
        code <<= lengths_[symbol] - length;
        length = lengths_[symbol];
        codes_[symbol] = code++;
    }
}

}  // namespace zandor::stitchdisc::husqvarna
