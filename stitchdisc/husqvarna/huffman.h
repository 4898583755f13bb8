#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "codecs/bytes.h"

// Canonical Huffman codes over bit strings that run from each byte's highest bit down.
namespace zandor::stitchdisc::husqvarna {

inline constexpr unsigned kLongestCode = 16;

/// The length of each symbol's code; 0 for an unused symbol.
using CodeLengths = std::vector<unsigned>;

class BitReader {
public:
    explicit BitReader(ByteView bytes) : bytes_(bytes) {}

    /// Throws Failure when the bits run out.
    unsigned take(unsigned width);

private:
    ByteView bytes_;
    std::size_t taken_ = 0;
};

class BitWriter {
public:
    void put(std::size_t value, unsigned width);

    /// Zero bits fill the last byte.
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
    std::size_t written_ = 0;
};

class HuffmanDecoder {
public:
    /// No length may be over kLongestCode. Throws Failure when there are more codes than bit patterns.
    explicit HuffmanDecoder(const CodeLengths& lengths);
    /// A code of one symbol, which takes no bits.
    explicit HuffmanDecoder(unsigned onlySymbol);

    /// Throws Failure at a bit pattern that is no symbol's.
    unsigned take(BitReader& bits) const;

private:
    std::array<unsigned, kLongestCode + 1> codesOfLength_{};
    std::vector<unsigned> symbols_;  ///< in the order of their codes
};

class HuffmanEncoder {
public:
    /// A short code for symbols that occur so often. It leaves no bit pattern unassigned and has at least
    /// two symbols, so none takes less than a bit.
    explicit HuffmanEncoder(std::vector<std::size_t> counts);

    /// Up to the last symbol used.
    const CodeLengths& lengths() const { return lengths_; }

    void put(BitWriter& bits, unsigned symbol) const { bits.put(codes_[symbol], lengths_[symbol]); }

private:
    CodeLengths lengths_;
    std::vector<unsigned> codes_;
};

}  // namespace zandor::stitchdisc::husqvarna
