// What holds for every layout: nothing that was written is lost, whatever else happens.

#include <gmock/gmock.h>

#include "tests/stitchdisc/discs/rig.h"

namespace zandor::stitchdisc {
namespace {

using test::Rig;

/// Records by the design's name.
using Contents = std::map<std::string, Bytes>;

/// Lists the disc and reads every design. One that does not read has no records.
Contents contentsOf(Rig& rig) {
    Contents contents;
    EXPECT_THAT(rig.list(), testing::AnyOf(0, DiscError::NoDesign));
    for (int position = 1; position <= std::ssize(rig.listing.ListNames); ++position) {
        rig.read(position);
        Bytes& records = rig.fetched.records;
        // An end record that is split between two FMC sectors comes back with a second mark in it.
        if (rig.kind == DiscKind::Fmc && !records.empty())
            std::fill(records.end() - 2, records.end(), 0x00);
        contents[rig.listing.ListNames[position - 1].name] = records;
    }
    return contents;
}

/// Lengths in records that end just before, on and just after each kind of boundary.
std::vector<int> boundaryLengths(int headerSize) {
    std::vector<int> lengths{1, 2};
    for (const int boundary :
         {256, 512, 768, 1024, 2048, 3072, 4096, 8192, 14336, 16384, 32768, 49152, 61440, 65536, 131072}) {
        for (int step = -2; step <= 2; ++step)
            lengths.push_back(std::max(1, (boundary - headerSize) / 3 + step));
    }
    return lengths;
}

class EveryLayout : public testing::TestWithParam<DiscKind> {
protected:
    /// Expects what the disc holds to be `before` and the design that was just written.
    void expectAdded(Contents& before) {
        const Contents after = contentsOf(rig);
        for (const auto& design : after)
            before.try_emplace(design.first, rig.written);
        ASSERT_TRUE(after == before);
    }

    /// Repeats a change with the disc failing at the first, the second and each later try: for good, as
    /// when it is pulled out, or in that one sector.
    void failEverywhere(const std::function<int()>& change, const std::string& touched) {
        const auto start = rig.medium.sectors;
        const Contents before = contentsOf(rig);
        const Listing listing = rig.listing;
        int total = 0;
        rig.medium.fails = [&](SectorAddress, bool) { return ++total < 0; };
        ASSERT_EQ(change(), 0);
        rig.medium.fails = [](SectorAddress, bool) { return false; };
        const Contents after = contentsOf(rig);
        const Bytes whole = (after.contains(touched) ? after : before).at(touched);

        for (int round = 0; round < 2 * total; ++round) {
            SCOPED_TRACE(round);
            rig.medium.sectors = start;
            rig.listing = listing;
            std::optional<SectorAddress> bad;
            rig.medium.fails = [&, tries = 0](SectorAddress at, bool) mutable {
                if (tries++ == round / 2)
                    bad = at;
                return bad && (round % 2 == 0 || at == *bad);
            };
            ASSERT_NE(change(), 0);
            rig.medium.fails = [](SectorAddress, bool) { return false; };
            expectOthersIntact(before, touched, whole);
        }
    }

    void expectOthersIntact(Contents others, const std::string& touched, const Bytes& whole) {
        Contents now = contentsOf(rig);
        ASSERT_TRUE(now[touched].empty() || now[touched] == whole) << "part of a design passes for all of it";
        others[touched] = now[touched];
        ASSERT_TRUE(now == others);

        // The disc must still be good for more.
        others = contentsOf(rig);
        ASSERT_EQ(rig.write(400, 99, "NEXT"), 0);
        expectAdded(others);
    }

    /// Makes the next long design change two sectors of the directory, and two of the ZSK table.
    void fillDirectorySector() {
        for (int i = 0; i < byKind(6, 7, 13); ++i)
            ASSERT_EQ(rig.write(20 + i, i), 0);
        if (GetParam() == DiscKind::Zsk)
            writeLittleEndian<std::uint32_t>(rig.medium.at(0, 0, 12), 0, 126 << 16 | (640 - 126));
    }

    int longDesign() const { return byKind(21'900, 5'500, 1'500); }

    template <typename Value>
    static Value byKind(Value fmc, Value fdr3, Value zsk) {
        return GetParam() == DiscKind::Fmc ? fmc : GetParam() == DiscKind::Fdr3 ? fdr3 : zsk;
    }

    std::string nameOf(int number) const {
        return byKind("A" + twoDigits(number) + "     .DAT", "FLOWERS .U" + twoDigits(number),
                      std::to_string(number));
    }

    Rig rig{GetParam()};
};

TEST_P(EveryLayout, KeepsEveryDesignThroughALongRunOfWritesAndDeletes) {
    std::minstd_rand random(7);
    std::vector<int> lengths = boundaryLengths(byKind(126, 256, 2));
    std::ranges::shuffle(lengths, random);
    Contents expected;
    const auto removeOne = [&] {
        const auto position = random() % expected.size();
        expected.erase(rig.listing.ListNames[position].name);
        ASSERT_EQ(rig.remove(static_cast<int>(position) + 1), 0);
        ASSERT_TRUE(contentsOf(rig) == expected);
    };

    int refusals = 0;
    for (const int length : lengths) {
        SCOPED_TRACE(length);
        for (int writes = rig.medium.writes; const int result = rig.write(length, random());
             writes = rig.medium.writes) {
            ASSERT_EQ(result, DiscError::NoRoom);
            ASSERT_EQ(rig.medium.writes, writes);
            ++refusals;
            ASSERT_NO_FATAL_FAILURE(removeOne());
        }
        ASSERT_NO_FATAL_FAILURE(expectAdded(expected));
        if (random() % 4 == 0)
            removeOne();
    }
    EXPECT_GT(refusals, 0);

    // All room comes back: the emptied disc takes a design as large as a fresh one does.
    while (!expected.empty())
        ASSERT_NO_FATAL_FAILURE(removeOne());
    const int room = byKind(154 * 4096, 254 * 2048, 631 * 1024);
    EXPECT_EQ(rig.listing.FreeStitches, 0);
    EXPECT_EQ(rig.write((room - 512) / 3 + 1), DiscError::NoRoom);
    ASSERT_EQ(rig.write((room - 512) / 3), 0);
    expectAdded(expected);
    EXPECT_EQ(rig.listing.FreeStitches, 0);
    EXPECT_EQ(rig.remove(1), 0);
    EXPECT_EQ(rig.listing.FreeStitches, room / 3);
}

TEST_P(EveryLayout, AFailingWriteHarmsNoOtherDesign) {
    fillDirectorySector();
    const int number = static_cast<int>(contentsOf(rig).size()) + 1;
    failEverywhere([&] { return rig.write(longDesign()); }, nameOf(number));
}

TEST_P(EveryLayout, AFailingDeleteHarmsNoOtherDesign) {
    fillDirectorySector();
    const int number = static_cast<int>(contentsOf(rig).size()) + 1;
    ASSERT_EQ(rig.write(longDesign()), 0);
    ASSERT_EQ(rig.write(50), 0);
    failEverywhere([&] { return rig.remove(number); }, nameOf(number));
}

TEST_P(EveryLayout, AReadFailsWithItsOwnSectorsAndNoOthers) {
    rig.write(30, 2);
    rig.write(600);
    rig.write(30, 3);
    rig.list();
    std::set<SectorAddress> needed;
    rig.medium.fails = [&](SectorAddress at, bool) { return needed.insert(at), false; };
    ASSERT_EQ(rig.read(2), 0);
    for (const SectorAddress& bad : needed) {
        rig.medium.fails = [&](SectorAddress at, bool) { return at == bad; };
        EXPECT_EQ(rig.read(2), DiscError::Failed);
    }
    EXPECT_EQ(std::ssize(needed), byKind(16 + 8, 16 + 9, 9 + 8));
}

TEST_P(EveryLayout, AWriteTouchesOnlyItsOwnSectorsAndTheDirectory) {
    fillDirectorySector();
    contentsOf(rig);  // a read must leave nothing behind for the write
    const auto before = rig.medium.sectors;
    ASSERT_EQ(rig.write(200), 0);
    const auto structures = byKind<std::set<Track>>({{2, 0}, {2, 1}}, {{40, 0}}, {{0, 0}, {1, 0}});
    int changed = 0;
    for (const auto& [at, bytes] : rig.medium.sectors)
        changed += bytes != before.at(at) && !structures.contains(at.track);
    EXPECT_EQ(changed, byKind(3, 4, 3));
}

TEST_P(EveryLayout, DeletesOnlyTheDesignThatWasListed) {
    const auto expectRefused = [&](int position, const char* when) {
        const int writes = rig.medium.writes;
        EXPECT_EQ(rig.remove(position), DiscError::Failed) << when;
        EXPECT_EQ(rig.medium.writes, writes) << when;
    };
    rig.write(100, 1);
    rig.write(100, 2);
    expectRefused(1, "before any listing");

    Contents expected = contentsOf(rig);
    expectRefused(0, "before the first");
    expectRefused(3, "after the last");

    ASSERT_EQ(rig.write(100, 3), 0);
    expected[nameOf(3)] = rig.written;
    expected.erase(nameOf(1));
    EXPECT_EQ(rig.remove(1), 0);
    expectRefused(1, "again");
    EXPECT_EQ(rig.read(1), DiscError::NoDesign);
    EXPECT_TRUE(contentsOf(rig) == expected);

    // Another disc, whose design has the same name, length and place.
    rig.format();
    rig.write(100, 1);
    rig.list();
    rig.format();
    rig.write(100, 4);
    expectRefused(1, "after a change of disc");
}

TEST_P(EveryLayout, LeavesADiscOfAnotherKindAlone) {
    for (const DiscKind other : {DiscKind::Fmc, DiscKind::Fdr3, DiscKind::Zsk, DiscKind::Dos}) {
        if (other == GetParam())
            continue;
        for (const int records : {0, 170'000}) {
            Rig foreign(other);
            if (records > 0 && other != DiscKind::Dos) {
                ASSERT_EQ(foreign.write(records), 0);
            }
            rig.medium.sectors = foreign.medium.sectors;
            rig.medium.writes = 0;
            EXPECT_NE(rig.list(), 0);
            EXPECT_NE(rig.read(1), 0);
            EXPECT_EQ(rig.write(100), DiscError::Failed);
            EXPECT_EQ(rig.remove(1), DiscError::Failed);
            EXPECT_EQ(rig.medium.writes, 0);
        }
    }
}

TEST_P(EveryLayout, GivesOutTheLowestFreeNumberWhileTheDirectoryLasts) {
    const int most = byKind(99, 99, 46);
    for (int i = 0; i < most; ++i)
        ASSERT_EQ(rig.write(10, i), 0);
    const int writes = rig.medium.writes;
    EXPECT_EQ(rig.write(10), GetParam() == DiscKind::Zsk ? DiscError::NoRoom : DiscError::NoFreeNumber);
    EXPECT_EQ(rig.medium.writes, writes);

    Contents expected = contentsOf(rig);
    ASSERT_EQ(rig.remove(30), 0);
    ASSERT_EQ(rig.write(10, 100), 0);
    expected.at(nameOf(30)) = rig.written;
    EXPECT_TRUE(contentsOf(rig) == expected);
}

INSTANTIATE_TEST_SUITE_P(Discs, EveryLayout, testing::Values(DiscKind::Fmc, DiscKind::Fdr3, DiscKind::Zsk),
                         [](const auto& info) {
                             return info.param == DiscKind::Fmc    ? "Fmc"
                                    : info.param == DiscKind::Fdr3 ? "Fdr3"
                                                                   : "Zsk";
                         });

}  // namespace
}  // namespace zandor::stitchdisc
