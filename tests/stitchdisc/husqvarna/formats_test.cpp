#include "stitchdisc/husqvarna/formats.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "stitchdisc/husqvarna/compression.h"
#include "stitchdisc/husqvarna/huffman.h"
#include "tests/stitchdisc/husqvarna/needles.h"

namespace zandor::stitchdisc::husqvarna {
namespace {

using enum Action;
using Steps = std::vector<Step>;

Bytes hex(const std::string& text) {
    Bytes bytes;
    std::istringstream words(text);
    for (unsigned byte = 0; words >> std::hex >> byte;)
        bytes.push_back(static_cast<std::uint8_t>(byte));
    return bytes;
}

Result resultOf(std::invocable auto work) {
    try {
        work();
        return Result::Done;
    } catch (const Failure& failure) {
        return failure.result();
    }
}

Design repeated(const Steps& steps, int times) {
    Design design;
    for (int i = 0; i < times; ++i)
        design.steps.insert(design.steps.end(), steps.begin(), steps.end());
    return design;
}

// A block of 8-bit literal codes has these tables, and the last block holds only the end code.
const std::string kLiteralTables = " 02 A0 08 6D B6 DB ";
const std::string kEndBlock = " 00 01 00 00 1F E0 00 ";
const std::string kStreamWithMatch = "00 06 30 49 4B FE 9B 28 B9 2E EB 9F 19 05 0D 5C";

TEST(HusCompression, ExpandsMatchesAndSeveralBlocks) {
    EXPECT_EQ(expand(hex(kStreamWithMatch), 9), hex("81 80 80 81 80 80 81 80 90"));
    EXPECT_EQ(expand(hex("00 02" + kLiteralTables + "81 80 00 01" + kLiteralTables + "90" + kEndBlock), 3),
              hex("81 80 90"));
}

TEST(HusCompression, RefusesDamagedStreams) {
    const struct {
        const char* fault;
        std::string stream;
        std::size_t size;
    } cases[] = {
        {"longer than told", kStreamWithMatch, 8},
        {"shorter than told", kStreamWithMatch, 10},
        {"no end code", "00 01" + kLiteralTables + "81", 1},
        {"a match before the start", "00 01 00 00 10 00 00", 3},
        {"a symbol that there is not", "00 01 00 00 1F F0 00", 0},
        {"a table of 31 symbols", "00 01 F8 00 00 00 00 00 00 00 00 00 00 00 00 00 00", 0},
        {"three codes of one bit", "00 01 19 24 00 7F 80 00", 0},
        {"a code of over 16 bits", "00 01 0F FF FF 00 00 00", 0},
    };
    for (const auto& bad : cases)
        EXPECT_EQ(resultOf([&] { expand(hex(bad.stream), bad.size); }), Result::Damaged) << bad.fault;
}

TEST(HusCompression, GivesBackWhatItPacked) {
    std::mt19937 random(1);
    const auto noise = [&](std::size_t size, unsigned values, std::size_t period) {
        Bytes data(size);
        for (std::size_t i = 0; i < size; ++i)
            data[i] = i < period ? static_cast<std::uint8_t>(random() % values) : data[i - period];
        return data;
    };
    const struct {
        Bytes data;
        std::size_t mostBytes;
    } cases[] = {
        {{}, 20},
        {{0}, 20},
        {Bytes(100'000, 0x80), 150},
        {noise(100'000, 256, 100'000), 101'000},
        {noise(100'000, 4, 100'000), 35'000},
        {noise(20'000, 256, 1023), 1500},
    };
    for (const auto& [data, mostBytes] : cases) {
        const Bytes stream = compress(data);
        EXPECT_LE(stream.size(), mostBytes);
        EXPECT_TRUE(expand(stream, data.size()) == data) << data.size();
    }
    // A machine looks no further back than 1024 bytes, so this repeat must go unused.
    EXPECT_GT(compress(noise(20'000, 256, 1025)).size(), 19'000U);
}

TEST(HusCompression, CodesAreCompleteAndAtMostSixteenBits) {
    std::vector<std::size_t> lopsided = {1, 1};
    while (lopsided.size() < 30)
        lopsided.push_back(lopsided.back() + lopsided[lopsided.size() - 2]);
    for (const auto& counts : {lopsided, {0, 0, 5}, {0, 0, 0}}) {
        const HuffmanEncoder code(counts);
        unsigned patterns = 0;
        for (const unsigned length : code.lengths()) {
            ASSERT_LE(length, 16U);
            patterns += length == 0 ? 0 : 1U << (16 - length);
        }
        EXPECT_EQ(patterns, 1U << 16);
    }
}

/// Four records, and the colours 3 and `second`.
Bytes husFile(const std::string& attributes, const std::string& signature = "5B AF C8 00",
              const std::string& second = "C8 00") {
    Bytes file = hex(signature + " 04 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 2E 00 00 00 41 00 00 00" +
                     " 54 00 00 00 00 00 00 00 00 00 00 00 00 07 03 00 " + second);
    for (const std::string& stream : {attributes, std::string("05 FD 00 01"), std::string("7F 02 00 80")})
        append(file, hex("00 04" + kLiteralTables + stream + kEndBlock));
    return file;
}

TEST(Hus, ReadsRecordsAndColours) {
    const Design design = decodeHus(husFile("81 80 88 90"));
    EXPECT_EQ(design.steps, (Steps{{Jump, 5, 127}, {Stitch, -3, 2}, {Trim}}));
    EXPECT_EQ(design.colours, hex("03 14"));

    // An index that the machines' list lacks is light yellow.
    const std::pair<const char*, std::uint8_t> indexes[] = {
        {"00 00", 0}, {"1C 00", 28}, {"1D 00", 20}, {"FF 00", 20}, {"00 01", 20}};
    for (const auto& [field, index] : indexes)
        EXPECT_EQ(decodeHus(husFile("81 80 88 90", "5B AF C8 00", field)).colours[1], index) << field;

    // The other signature, a colour change that moves, and no end record.
    EXPECT_EQ(decodeHus(husFile("80 84 80 80", "5D FC C8 00")).steps,
              (Steps{{Stitch, 5, 127}, {Jump, -3, 2}, {ColourChange}, {Stitch}, {Stitch, 1, -128}}));
}

TEST(Hus, RefusesDamagedFiles) {
    const auto with = [](std::size_t offset, std::uint32_t value) {
        Bytes file = husFile("81 80 88 90");
        writeLittleEndian<std::uint32_t>(file, offset, value);
        return file;
    };
    for (const Bytes& file :
         {with(0, 0), with(4, 5), with(20, 0), with(24, 90), with(28, 0xFFFFFFFF), husFile("81 85 88 90")})
        EXPECT_EQ(resultOf([&] { decodeHus(file); }), Result::Damaged);
}

TEST(Hus, RefusesATinyFileThatWouldExpandToMegabytes) {
    BitWriter bits;
    const std::pair<unsigned, unsigned> blocks[] = {{1, 0x80}, {30'000, 509}, {1, 510}};
    for (const auto& [count, onlySymbol] : blocks) {
        bits.put(count, 16);
        bits.put(0, 10 + 9);
        bits.put(onlySymbol, 9);
        bits.put(0, 10);
    }
    constexpr std::uint32_t kRecords = 1 + 30'000 * 256;
    ASSERT_EQ(expand(bits.bytes(), kRecords).size(), kRecords);

    Bytes file = husFile("80 80 80 90");
    file.resize(46);
    writeLittleEndian<std::uint32_t>(file, 4, kRecords);
    for (const std::size_t offset : {20, 24, 28}) {
        writeLittleEndian<std::uint32_t>(file, offset, static_cast<std::uint32_t>(file.size()));
        append(file, bits.bytes());
    }
    EXPECT_EQ(resultOf([&] { decodeHus(file); }), Result::Damaged);
}

const Design kTwoBlocks{
    {{Jump, -4, 3}, {Jump, -6, 2}, {Stitch}, {Stitch, 20, 5}, {Trim}, {ColourChange}, {Stitch, 0, -12}},
    {13, 27}};

TEST(Hus, WritesHeaderAndStreams) {
    const Bytes file = encodeHus(kTwoBlocks, "rosa");
    const auto part = [&](std::size_t from, std::size_t to) { return Bytes(&file[from], &file[to]); };
    EXPECT_EQ(part(0, 24),
              hex("5B AF C8 00  08 00 00 00  02 00 00 00  0A 00 0A 00 F6 FF FE FF  2E 00 00 00"));
    EXPECT_EQ(part(32, 46), hex("00 00 00 00 00 00 00 00  00 00  0D 00 1B 00"));

    const auto streamAt = [&](std::size_t field) {
        return expand(ByteView(file).subspan(readLittleEndian<std::uint32_t>(file, field)), 8);
    };
    EXPECT_EQ(streamAt(20), hex("81 81 80 80 88 84 80 90"));
    EXPECT_EQ(streamAt(24), hex("FC FA 00 14 00 00 00 00"));
    EXPECT_EQ(streamAt(28), hex("03 02 00 05 00 00 F4 00"));
}

TEST(Shv, WritesEveryPart) {
    const Bytes file = encodeShv(kTwoBlocks, "rosa");
    ASSERT_GT(file.size(), 86U);
    EXPECT_TRUE(asText(file).starts_with("Embroidery disk created using"));
    EXPECT_EQ(Bytes(file.begin() + 86, file.end()),
              hex("04 72 6F 73 61 "
                  "03 02 01 01 01 01  30 30 33 "
                  "02  C4 28 00 30 00 00  00 0A 00 02 FF F6 FF F6  00 00 00 10 "
                  "00 00 00 0B 21 00 00 00 00 00 00 00 00 00 "
                  "00 00 00 05 0B 00 00 00 00 00 00 0A FF F6 "
                  "80 01 FF F6 FF FB 80 02  00 00  14 FB  80 03  80 01 00 00 00 00 80 02 "
                  "00 0C  80 01 00 00 00 00 80 02"));
}

TEST(Shv, ChangesColourRightAfterTheBlocksLastStitch) {
    // As a DST file has it: the change where the needle last went down, and the jump to the next block
    // after it. Each block before the last ends away from y = 0; a jump that a design has before its
    // change stays there.
    const Design designs[] = {
        {{{Jump, 300, 90},
          {Stitch, 99, 5},
          {ColourChange},
          {Jump, -300, 40},
          {Stitch},
          {Stitch, 20, 5},
          {ColourChange},
          {Jump, 10, -500},
          {Stitch},
          {Stitch, 1, 1}}},
        {{{Stitch, 30, -20}, {ColourChange}, {Stitch, 5, 5}}},
        {{{Stitch, 7, 7}, {Jump, 200, 3}, {ColourChange}, {Stitch, 1, 2}, {ColourChange}, {Stitch, 3, 4}}},
    };
    for (const Design& design : designs)
        EXPECT_EQ(decodeShv(encodeShv(design, "rosa")).steps, design.steps) << "design " << &design - designs;
}

TEST(Shv, ShrinksThePreviewAndCutsTheName) {
    const Bytes file =
        encodeShv({{{Stitch}, {Jump, 5079, 2000}, {Stitch}}}, "cora\xC3\xA7\xC3\xA3o de rosas vermelhas");
    EXPECT_EQ(asText(file).substr(86, 19),
              "\x10"
              "cora__o de rosas\xFE\x65");
}

/// No notice, and blocks in dark blue and an unknown colour, the second of them 2 pairs long.
Bytes shvFile(const std::string& firstSize, const std::string& pairs,
              const std::string& preview = "01 03 00") {
    Bytes file(86);
    append(file, hex("01 41 " + preview +
                     " 01 00 01 33 30  02 C4 28 00 50 00 00  11 11 11 11 11 11 11 11 00 00 00 63 " +
                     "00 00 00 " + firstSize + " 21 02 00 00 00 00 00 00 00 00 " +
                     "00 00 00 02 28 02 00 00 00 00 00 00 00 00 " + pairs));
    return file;
}

const std::string kShvPairs = "80 01 01 2C FF 38  01 01  80 02  05 80  80 03  02 03  FE 00";

TEST(Shv, ReadsBlocksEvenWhenTheFirstIsMiscounted) {
    const Steps expected = {{Jump, 300, 200}, {Jump, 1, -1},   {Stitch, 5, 128}, {Trim},
                            {ColourChange},   {Stitch, 2, -3}, {Stitch, -2, 0}};
    for (const Bytes& file : {shvFile("07", kShvPairs), shvFile("05", kShvPairs), shvFile("09", kShvPairs),
                              shvFile("07", kShvPairs + " 01 01 01 01 01 01")}) {
        const Design design = decodeShv(file);
        EXPECT_EQ(design.steps, expected);
        EXPECT_EQ(design.colours, hex("0D 00"));
    }
}

TEST(Shv, RefusesDamagedFilesAndTheWideForm) {
    for (const Bytes& file : {shvFile("0A", kShvPairs), shvFile("01", "80 04 00 00 00 00"),
                              shvFile("02", "80 01 00 00 00 00 80 02"), shvFile("00", "00 00"), Bytes(500)})
        EXPECT_EQ(resultOf([&] { decodeShv(file); }), Result::Damaged);
    EXPECT_EQ(resultOf([] { decodeShv(shvFile("07", kShvPairs, "FF FF 01")); }), Result::UnknownFormat);
}

TEST(HusqvarnaDst, CarriesATrimAsARunOfJumps) {
    const Bytes file = encodeDst(kTwoBlocks, "rosa");
    EXPECT_EQ(asText(file).substr(0, 38), "LA:rosa            \rST:     13\rCO:  2\r");
    EXPECT_EQ(Bytes(file.begin() + 512 + 4 * 3, file.end()),
              hex("00 80 83 00 40 83 00 80 83 00 40 83 00 80 83 00 40 83  00 00 C3  10 40 03  00 00 F3"));
    EXPECT_EQ(decodeDst(file).steps, kTwoBlocks.steps);
}

TEST(HusqvarnaFormats, KeepNeedlePositionsAndBlocks) {
    const Design designs[] = {
        {},
        kTwoBlocks,
        {{{Stitch, -128, 128},
          {Stitch, 122, -127},
          {Jump, 30'000, -243},
          {Stitch, 1, 1},
          {Jump, -363, 0},
          {Stitch}}},
        {{{ColourChange}, {Stitch, 1, 9}, {ColourChange}, {Trim}, {Trim}, {Jump, 5, 5}, {ColourChange}}},
        repeated({{Stitch, 3, 4}, {ColourChange}}, 254),
        repeated({{Stitch, 30, 0}, {Stitch, -30, 0}}, 100'000),
    };
    for (const Format& format : kFormats) {
        for (const Design& design : designs) {
            EXPECT_TRUE(needlesOf(format.decode(format.encode(design, "rosa"))) == needlesOf(design))
                << format.extension << ", design " << &design - designs;
        }
    }
}

TEST(HusqvarnaFormats, RefuseWhatOutgrowsAField) {
    const struct {
        const char* extension;
        Design design;
    } cases[] = {
        {"HUS", repeated({{Stitch, 0, 64}}, 512)},
        {"HUS", repeated({{Jump, 32'000, 0}, {Jump, -32'000, 0}}, 20'000)},
        {"SHV", repeated({{Stitch, 0, -64}}, 512)},
        {"SHV", repeated({{Stitch, 1, 0}, {ColourChange}}, 255)},
        {"SHV", {{{Jump, -20'000, 0}, {Stitch}, {Jump, 20'000, 0}, {Jump, 20'000, 0}, {Stitch}}}},
        {"DST", repeated({{Stitch, 100, 0}}, 1000)},
        {"DST", repeated({{ColourChange}}, 999)},
    };
    for (const auto& large : cases) {
        EXPECT_EQ(resultOf([&] { formatOf(large.extension).encode(large.design, "rosa"); }),
                  Result::DoesNotFit)
            << "case " << &large - cases;
    }
}

TEST(HusqvarnaFormats, ACutOffFileIsRefusedOrReadAsFarAsItGoes) {
    const auto whole = needlesOf(kTwoBlocks);
    for (const Format& format : kFormats) {
        const Bytes file = format.encode(kTwoBlocks, "rosa");
        for (std::size_t size = 0; size < file.size(); ++size) {
            Design design;
            resultOf([&] { design = format.decode(Bytes(file.data(), file.data() + size)); });
            const auto blocks = needlesOf(design);
            ASSERT_LE(blocks.size(), whole.size());
            for (std::size_t i = 0; i < blocks.size(); ++i) {
                EXPECT_EQ(std::ranges::mismatch(blocks[i], whole[i]).in1, blocks[i].end())
                    << format.extension << " cut to " << size;
            }
        }
    }
}

}  // namespace
}  // namespace zandor::stitchdisc::husqvarna
