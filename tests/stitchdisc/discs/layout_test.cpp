// The bytes that the machines expect, and what becomes of discs that hold other bytes.

#include <gmock/gmock.h>

#include "tests/stitchdisc/discs/rig.h"

namespace zandor::stitchdisc {
namespace {

using namespace std::string_literals;
using test::Rig;

std::string textAt(const Bytes& sector, std::size_t offset, std::size_t size) {
    return std::string(asText(sector).substr(offset, size));
}

Bytes bytesAt(ByteView sector, std::size_t offset, std::size_t size) {
    return {sector.begin() + offset, sector.begin() + offset + size};
}

std::vector<int> wordsAt(const Bytes& sector, std::size_t offset, std::size_t count) {
    std::vector<int> words;
    while (words.size() < count)
        words.push_back(readLittleEndian<std::int16_t>(sector, offset + 2 * words.size()));
    return words;
}

void put(Bytes& sector, std::size_t offset, const Bytes& bytes) {
    std::ranges::copy(bytes, &sector[offset]);
}

TEST(FmcDisc, LaysADesignOutAsTheMachineExpects) {
    Rig rig(DiscKind::Fmc);
    EXPECT_EQ(rig.list(), DiscError::NoDesign);
    ASSERT_EQ(rig.write(12'345), 0);

    const Bytes& directory = rig.medium.at(2, 0, 1);
    EXPECT_EQ(textAt(directory, 0, 32), "\0FILE    DIR\0\0\0\x09\x01"s + std::string(15, '\0'));
    EXPECT_EQ(textAt(directory, 32, 12), "\0A01     DAT"s);
    EXPECT_EQ(bytesAt(directory, 44, 21),
              (Bytes{1, 0, 0, 35, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0, 0, 0, 0, 0, 0xE5}));
    EXPECT_EQ(textAt(rig.medium.at(2, 1, 13), 95, 34), " A01     FMC 01" + std::string(18, ' ') + "\xE5");

    const Bytes& header = rig.medium.at(3, 0, 1);
    EXPECT_EQ(bytesAt(header, 0, 8), (Bytes{0, 0, 0, 0, 0x50, 0x34, 0x12, 5}));
    EXPECT_EQ(wordsAt(header, 8, 4), (std::vector{10, -300, 20, -40}));
    EXPECT_EQ(textAt(header, 31, 26), "\0FMC 01"s + std::string(18, ' ') + '\0');
    EXPECT_EQ(bytesAt(header, 126, 130), bytesAt(rig.written, 0, 130));
    EXPECT_EQ(rig.medium.at(3, 0, 4), bytesAt(rig.written, 130, 256));
    EXPECT_EQ(rig.medium.at(3, 1, 1), bytesAt(rig.written, 4096 - 126, 256));

    ASSERT_EQ(rig.write(22'000), 0);
    EXPECT_EQ(bytesAt(directory, 64 + 12, 5), (Bytes{3, 0, 0, 0x80, 12}));
    EXPECT_EQ(textAt(directory, 96, 18), "\0A02     DAT\0\0\0\x05\x1C\0"s);
    ASSERT_EQ(rig.list(), 0);
    EXPECT_EQ(rig.listing.Files, "A01     .DAT    12345\0A02     .DAT    22000\0"s);
    EXPECT_EQ(rig.listing.Format, "Barudan FMC");
    EXPECT_EQ(rig.listing.FreeStitches, (154 - 10 - 17) * 4096 / 3);

    ASSERT_EQ(rig.remove(1), 0);
    EXPECT_EQ(textAt(directory, 32, 4),
              "\xE5"
              "A01");
    EXPECT_EQ(textAt(rig.medium.at(2, 1, 13), 64, 64), leftAligned("A02     FMC 02", 64));
    EXPECT_EQ(rig.listing.FreeStitches, (154 - 17) * 4096 / 3);
}

TEST(Fdr3Disc, LaysADesignOutAsTheMachineExpects) {
    Rig rig(DiscKind::Fdr3);
    EXPECT_EQ(rig.list(), DiscError::NoDesign);
    ASSERT_EQ(rig.write(5'500), 0);

    const Bytes& directory = rig.medium.at(40, 0, 1);
    EXPECT_EQ(textAt(directory, 0, 12), "\0FLOWERS U01"s);
    EXPECT_EQ(wordsAt(directory, 12, 10), (std::vector{2, 3, 4, 5, 6, 7, 8, 9, 0x4000, -0x100}));
    EXPECT_EQ(textAt(directory, 32, 12), "\1FLOWERS U01"s);
    EXPECT_EQ(wordsAt(directory, 44, 11), (std::vector{10, -1, -1, -1, -1, -1, -1, -1, 372, -0x100, -1}));

    const Bytes& header = rig.medium.at(40, 1, 1);
    EXPECT_EQ(textAt(header, 0, 128), std::string(128, '0'));
    EXPECT_EQ(wordsAt(header, 128, 9), (std::vector{-10, -20, 300, 40, 0, 0, 5'500, 0, 0}));
    EXPECT_EQ(rig.medium.at(40, 1, 6), bytesAt(rig.written, 0, 256));
    EXPECT_EQ(rig.medium.at(40, 1, 9), bytesAt(rig.written, 7 * 256, 256));
    EXPECT_EQ(bytesAt(rig.medium.at(1, 1, 6), 113, 4), (Bytes{0xF8, 0, 0, 0xE5}));

    // Blocks 11 to 255, with 163 and 164 on either side of the directory's cylinder.
    ASSERT_EQ(rig.write(167'000, 2, "åçúcar e mel"), 0);
    const auto startOf = [&](int block) { return bytesAt(rig.written, (block - 11) * 2048 - 256, 256); };
    EXPECT_EQ(rig.medium.at(39, 1, 9), startOf(163));
    EXPECT_EQ(rig.medium.at(41, 0, 1), startOf(164));
    EXPECT_EQ(rig.medium.at(63, 1, 9), startOf(255));

    ASSERT_EQ(rig.list(), 0);
    EXPECT_EQ(rig.listing.Files, "FLOWERS .U01     5500\0_çúcar e.U02   167000\0"s);
    EXPECT_EQ(rig.listing.Format, "Barudan FDR");
    ASSERT_EQ(rig.remove(1), 0);
    EXPECT_EQ(directory[0] & directory[32], 0xFF);
    EXPECT_EQ(rig.listing.FreeStitches, 9 * 2048 / 3);
}

TEST(Fdr3Disc, ReadsWhatOtherWritersLeave) {
    const struct {
        char extension;
        Bytes stored;
        std::uint8_t counted;
        Bytes records;
    } cases[] = {
        {'E', {1, 0xF8, 3, 9, 9, 9}, 3, {1, 0xF8, 3, 0, 0, 0xF3}},
        {'U', {0x80, 1, 2, 9, 9, 9}, 3, {0x80, 1, 2, 0xF8, 0, 0}},
        {'U', {0x80, 1, 2, 0x98, 0, 0, 9, 9, 9}, 9, {0x80, 1, 2, 0x98, 0, 0}},
        {'U', {0x98, 1, 2, 0xF8, 0, 0, 9, 9, 9}, 9, {0x98, 1, 2, 0xF8, 0, 0}},
    };
    for (const auto& [extension, stored, counted, records] : cases) {
        Rig rig(DiscKind::Fdr3);
        rig.write(1);
        // The length is the sum of two counts, the second of them negative.
        Bytes& directory = rig.medium.at(40, 0, 1);
        directory[9] = static_cast<std::uint8_t>(extension);
        put(directory, 32, bytesAt(directory, 0, 12));
        put(directory, 28, {counted, 2});
        put(directory, 60, {0x00, 0xFF});
        put(rig.medium.at(40, 1, 6), 0, stored);
        ASSERT_EQ(rig.read(1), 0);
        EXPECT_EQ(rig.fetched.records, records);
        EXPECT_EQ(rig.fetched.format, extension == 'E' ? FormatCode::Dst : FormatCode::Dsb);
    }
}

TEST(BarudanDiscs, RefuseADesignThatNeedsMoreEntriesThanAreFree) {
    for (const auto& [kind, cylinder, longDesign] :
         {std::tuple{DiscKind::Fmc, 2, 22'000}, {DiscKind::Fdr3, 40, 5'500}}) {
        Rig rig(kind);
        for (int sector = 1; sector <= 16; ++sector) {
            for (int slot = sector == 1 ? 2 : 0; slot < 8; ++slot)
                std::fill_n(&rig.medium.at(cylinder, 0, sector)[slot * 32], 32, 0x00);
        }
        if (kind == DiscKind::Fdr3)
            rig.write(10);  // takes the place that the label has on the other disc
        rig.medium.writes = 0;
        EXPECT_EQ(rig.write(longDesign), DiscError::NoRoom);
        EXPECT_EQ(rig.medium.writes, 0);
        EXPECT_EQ(rig.write(10), 0);
    }
}

TEST(ZskDisc, LaysDesignsOutAsTheMachineExpects) {
    Rig rig(DiscKind::Zsk);
    const Bytes& table = rig.medium.at(0, 0, 12);
    const Bytes& directory = rig.medium.at(1, 0, 1);
    EXPECT_EQ(textAt(rig.medium.at(0, 0, 11), 0, 20), "ZSK-DISK  KS\1\0\0\0\1\0\1\0"s);
    EXPECT_EQ(wordsAt(table, 0, 11), (std::vector{631, 9, 639, 1, 8, 8, 0, 0, 0, 10, 11}));
    EXPECT_EQ(wordsAt(rig.medium.at(0, 0, 16), 252, 2), (std::vector{639, 0}));
    EXPECT_EQ(wordsAt(directory, 0, 4), (std::vector{0x4000, 6, 0, 0}));
    EXPECT_EQ(rig.list(), DiscError::NoDesign);
    EXPECT_EQ(rig.listing.FreeStitches, 0);

    ASSERT_EQ(rig.write(1'000), 0);
    EXPECT_EQ(wordsAt(directory, 0, 10), (std::vector{0x4000, 28, 8, 0, 0, 1, 3, 9, 11, 0}));
    EXPECT_EQ(wordsAt(table, 0, 13), (std::vector{628, 12, 639, 1, 8, 8, 0, 0, 0, 10, 11, 0, 13}));
    EXPECT_EQ(bytesAt(rig.medium.at(1, 0, 5), 2, 254), bytesAt(rig.written, 0, 254));
    ASSERT_EQ(rig.list(), 0);
    EXPECT_EQ(rig.listing.FreeStitches, 214'357);

    ASSERT_EQ(rig.write(10), 0);
    EXPECT_EQ(wordsAt(directory, 2, 5), (std::vector{50, 10, 30, 0, 0}));
    EXPECT_EQ(wordsAt(directory, 32, 4), (std::vector{2, 1, 12, 12}));
    ASSERT_EQ(rig.list(), 0);
    EXPECT_EQ(rig.listing.Files, "1                 999\0"s + "2                 333\0"s);
    EXPECT_EQ(rig.listing.Format, "ZSK (Zangs)");

    ASSERT_EQ(rig.remove(1), 0);
    EXPECT_EQ(wordsAt(directory, 2, 8), (std::vector{28, 8, 0, 0, 2, 1, 12, 12}));
    EXPECT_EQ(wordsAt(table, 0, 13), (std::vector{630, 9, 639, 1, 8, 8, 0, 0, 0, 10, 11, 13, 0}));
}

TEST(ZskDisc, KnowsEachWayOfEndingADesign) {
    const struct {
        Bytes stored;
        Bytes records;
    } cases[] = {
        {{1, 2, 0x91, 0, 0, 0x90}, {1, 2, 0x91, 0, 0, 0x90, 0x90}},
        {{1, 2, 0x80, 0, 0, 0x91}, {1, 2, 0x80, 0, 0, 0x90}},
        {{1, 2, 0x80, 0, 0, 0xF1, 9, 9, 9}, {1, 2, 0x80, 0, 0, 0xF1}},
        {{1, 2, 0x80, 0, 0, 0xF1, 0, 0, 0}, {1, 2, 0x80, 0, 0, 0xF1}},
        {{1, 2, 0x80, 0, 0, 0}, {1, 2, 0x80}},
        {{1, 2, 0x80}, {}},
    };
    for (const auto& [stored, records] : cases) {
        Rig rig(DiscKind::Zsk);
        rig.write(1);
        rig.medium.at(1, 0, 5).assign(256, 0x05);
        put(rig.medium.at(1, 0, 5), 2, stored);
        EXPECT_EQ(rig.read(1), records.empty() ? DiscError::Failed : 0);
        EXPECT_EQ(rig.fetched.records, records);
    }
}

TEST(DamagedDisc, GivesAResultCodeAndIsNotWrittenTo) {
    enum Harm { Reading = 1, Changing = 2, Both = 3 };
    const struct {
        const char* damage;
        DiscKind kind;
        SectorAddress at;
        std::size_t offset;
        Bytes bytes;
        Harm harm;
    } cases[] = {
        {"no label", DiscKind::Fmc, {{2, 0}, 1}, 1, {'X'}, Both},
        {"cluster off the disc", DiscKind::Fmc, {{2, 0}, 1}, 49, {200}, Both},
        {"cluster in the index", DiscKind::Fmc, {{2, 0}, 1}, 49, {1}, Both},
        {"cluster twice", DiscKind::Fmc, {{2, 0}, 1}, 49, {2}, Both},
        {"list ends early", DiscKind::Fmc, {{2, 0}, 1}, 49, {0xFF}, Reading},
        {"count is no number", DiscKind::Fmc, {{3, 0}, 1}, 6, {0xAB}, Reading},
        {"block off the disc", DiscKind::Fdr3, {{40, 0}, 1}, 15, {1}, Both},
        {"block twice", DiscKind::Fdr3, {{40, 0}, 1}, 14, {2}, Both},
        {"list ends early", DiscKind::Fdr3, {{40, 0}, 1}, 14, {0xFF, 0xFF}, Reading},
        {"negative length", DiscKind::Fdr3, {{40, 0}, 1}, 29, {0x90}, Reading},
        {"no label", DiscKind::Zsk, {{0, 0}, 11}, 0, {'X'}, Changing},
        {"chain loops", DiscKind::Zsk, {{0, 0}, 12}, 20, {9}, Both},
        {"chain leaves the disc", DiscKind::Zsk, {{0, 0}, 12}, 21, {0x7F}, Both},
        {"chain ends early", DiscKind::Zsk, {{0, 0}, 12}, 20, {0}, Both},
        {"chain strays", DiscKind::Zsk, {{0, 0}, 12}, 20, {100}, Both},
        {"free chain loops", DiscKind::Zsk, {{0, 0}, 12}, 200, {99}, Changing},
        {"free chain holds a design", DiscKind::Zsk, {{0, 0}, 12}, 0, {2, 0, 9, 0}, Changing},
        {"directory off the disc", DiscKind::Zsk, {{0, 0}, 12}, 9, {0x7F}, Both},
        {"pointer off the cluster", DiscKind::Zsk, {{1, 0}, 1}, 4, {0xFE, 0x03}, Both},
    };
    for (const auto& [damage, kind, at, offset, bytes, harm] : cases) {
        SCOPED_TRACE(damage);
        Rig rig(kind);
        ASSERT_EQ(rig.write(3'000), 0);
        put(rig.medium.sectors.at(at), offset, bytes);
        rig.medium.writes = 0;
        rig.list();
        EXPECT_EQ(rig.read(1) != 0, (harm & Reading) != 0);
        if ((harm & Changing) != 0) {
            EXPECT_EQ(rig.write(100), DiscError::Failed);
            EXPECT_EQ(rig.remove(1), DiscError::Failed);
            EXPECT_EQ(rig.medium.writes, 0);
        }
    }
}

TEST(TryBudget, OutlastsOneFailureLessThanItHas) {
    const auto list = [](Rig& rig) { return rig.list(); };
    const auto read = [](Rig& rig) { return rig.read(1); };
    const auto write = [](Rig& rig) { return rig.write(500); };
    const auto format = [](Rig& rig) { return rig.format(); };
    const struct {
        DiscKind kind;
        int (*routine)(Rig&);
        SectorAddress at;
        bool isWrite;
        int tries;
    } cases[] = {
        {DiscKind::Fmc, list, {{2, 0}, 1}, false, 4},   {DiscKind::Fmc, list, {{2, 1}, 13}, false, 3},
        {DiscKind::Fmc, list, {{3, 0}, 1}, false, 1},   {DiscKind::Fmc, read, {{3, 0}, 4}, false, 3},
        {DiscKind::Fmc, write, {{3, 1}, 4}, true, 3},   {DiscKind::Fdr3, list, {{40, 0}, 1}, false, 4},
        {DiscKind::Fdr3, list, {{40, 0}, 6}, false, 3}, {DiscKind::Zsk, list, {{0, 0}, 14}, false, 3},
        {DiscKind::Zsk, list, {{1, 0}, 3}, false, 4},   {DiscKind::Zsk, read, {{1, 0}, 5}, false, 1},
        {DiscKind::Zsk, write, {{1, 0}, 2}, true, 3},   {DiscKind::Zsk, format, {{79, 1}, 0}, true, 3},
        {DiscKind::Dos, format, {{0, 0}, 5}, true, 4},  {DiscKind::Dos, format, {{0, 0}, 3}, true, 1},
    };
    for (const auto& test : cases) {
        for (const int failures : {test.tries - 1, test.tries}) {
            Rig rig(test.kind);
            rig.write(500);
            rig.medium.fails = [&, left = failures](SectorAddress at, bool isWrite) mutable {
                return at == test.at && isWrite == test.isWrite && left-- > 0;
            };
            EXPECT_EQ(test.routine(rig) == 0, failures < test.tries) << "case " << &test - cases;
        }
    }
}

TEST(Track, IsWrittenInInterleaveOrderAndOnlyWhereThereAreCells) {
    Rig rig(DiscKind::Zsk);
    std::vector<int> order;
    rig.medium.fails = [&](SectorAddress at, bool) { return order.push_back(at.sector), false; };
    TrackCells cells;
    cells[2] = cells[3] = Bytes(kSectorSize);
    rig.disc.WriteTrack({5, 0}, cells);
    EXPECT_EQ(order, (std::vector{4, 3}));
}

}  // namespace
}  // namespace zandor::stitchdisc
