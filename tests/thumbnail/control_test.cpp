#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <set>

#include "codecs/brother_threads.h"
#include "codecs/dst_record.h"
#include "codecs/rgb_side_file.h"
#include "tests/support/design_builder.h"
#include "tests/support/home.h"
#include "tests/support/locations.h"
#include "tests/support/long_stitches.h"
#include "thumbnail/design_cache.h"
#include "thumbnail/host/thumbnail_library.h"

namespace zandor {

void PrintTo(const DesignMeasure& measure, std::ostream* out) {
    *out << measure.width << " x " << measure.height << ", " << measure.blocks << " blocks, "
         << measure.stitches << " stitches";
}

namespace {

using test::DesignBuilder;
using test::writeFile;
using Colours = std::vector<Rgb>;

constexpr Rgb kRed = {255, 0, 0};
constexpr Rgb kBlue = {0, 0, 255};
constexpr QRgb kWhite = qRgb(255, 255, 255);

/// Two level lines of 100: one of 3 stitches along the top, and one of 2 lying 100 lower.
DesignBuilder twoLines() {
    DesignBuilder design;
    design.jumpTo(300, 200).stitchTo(300, 200).stitchTo(350, 200).stitchTo(400, 200).changeColour();
    design.jumpTo(300, 300).stitchTo(300, 300).stitchTo(400, 300).jumpTo(0, 0);
    return design;
}

std::vector<Path> inEveryFormat(const DesignBuilder& design) {
    return {writeFile("a.dst", design.dst()), writeFile("b.PES", design.pes()),
            writeFile("c.Jef", design.jef()), writeFile("d.exp", design.exp())};
}

Rgb brother(int position) {
    return codecs::brotherThreadAt(position)->colour;
}

/// The smallest rectangle that holds all that is not white.
QRect inkOf(const QImage& picture) {
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != kWhite)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

class Control : public testing::Test {
protected:
    /// Also checks that measuring agrees with loading.
    std::optional<DesignMeasure> factsOf(const Path& file) {
        std::optional<DesignMeasure> facts;
        if (control->Load(file) == 0)
            facts = {control->DesignWidth(), control->DesignHeight(), control->NeedleChanges() + 1,
                     control->Stitches()};
        EXPECT_EQ(library.measure(file), facts) << file;
        return facts;
    }

    Colours coloursOf(const Path& file) {
        EXPECT_EQ(control->Load(file), 0) << file;
        Colours colours;
        for (int block = 1; block <= control->NeedleChanges() + 1; ++block) {
            control->SetColourNumber(block);
            colours.push_back(Rgb::fromValue(control->Red() | control->Green() << 8 | control->Blue() << 16));
        }
        return colours;
    }

    ThumbnailLibrary library{test::builtFile("libtsembzd.so")};
    std::unique_ptr<_DStitchThumb> control = library.create();
};

TEST(ThumbnailLibrary, RefusesWhatIsNotTheControl) {
    EXPECT_THROW(ThumbnailLibrary{test::home() / "libtsembzd.so"}, ThumbnailLibraryError);
    EXPECT_THROW(ThumbnailLibrary{writeFile("libtsembzd.so", "not a library")}, ThumbnailLibraryError);
}

TEST_F(Control, CountsAndMeasuresOnlyWhereTheNeedleGoesDown) {
    for (const Path& file : inEveryFormat(twoLines())) {
        control->SetDrawNeedle(0);
        EXPECT_EQ(factsOf(file), (DesignMeasure{100, 100, 2, 5})) << file;
        for (const auto& [block, stitches] : {std::pair{1, 3}, {2, 2}, {3, 0}, {-1, 0}}) {
            control->SetDrawNeedle(block);
            control->Load(file);
            EXPECT_EQ(control->Stitches(), stitches) << file << block;
        }
    }
}

TEST_F(Control, SewsEveryPesMoveThatIsNotMarkedAsAJumpOrATrim) {
    const Path file = writeFile("longa.pes", test::pesAround(test::kLongStitches, 3));
    EXPECT_EQ(factsOf(file), (DesignMeasure{400, 450, 3, 4}));
    for (const auto& [block, stitches] : {std::pair{1, 2}, {2, 1}, {3, 1}}) {
        control->SetDrawNeedle(block);
        control->Load(file);
        EXPECT_EQ(control->Stitches(), stitches) << block;
    }
}

TEST_F(Control, KeepsAnEmptyBlocksNumberButDropsAClosingColourChange) {
    DesignBuilder design;
    design.stitchTo(0, 0).changeColour().changeColour().stitchTo(10, 20).changeColour().jumpTo(0, 0);
    for (const Path& file : inEveryFormat(design))
        EXPECT_EQ(factsOf(file), (DesignMeasure{10, 20, 3, 2})) << file;
}

TEST_F(Control, ReadsEveryEscapeOfAnExpFile) {
    const Bytes exp = {0x00, 0x00,              // a stitch
                       0x80, 0x80, 0x07, 0x00,  // a trim, whose pair is no move
                       0x80, 0x02, 0x0A, 0x00,  // jumps
                       0x80, 0x06, 0x0A, 0x00,  //
                       0x80, 0x09, 0x00, 0xFB,  // a colour change that moves
                       0x03, 0xFC, 0x80};       // a stitch, and half a record
    EXPECT_EQ(factsOf(writeFile("a.exp", exp)), (DesignMeasure{23, 9, 2, 2}));
}

TEST_F(Control, ReadsUpToTheEndCodeOrTheCutWhateverTheHeaderSays) {
    const DesignBuilder design = test::designOf({.stitches = 500, .blocks = 2});
    for (const Path& file : inEveryFormat(design)) {
        Bytes bytes = platform::readFile(file);
        if (file.extension() != ".exp") {
            bytes.resize(bytes.size() + 30, 0x03);
            EXPECT_EQ(factsOf(writeFile(file, bytes)), (DesignMeasure{500, 400, 2, 500})) << file;
        }
        bytes.resize(bytes.size() - 101);
        const int stitches = factsOf(writeFile(file, bytes)).value().stitches;
        EXPECT_TRUE(stitches > 440 && stitches < 500) << file << stitches;
    }
    Bytes lying = design.dst();
    std::fill_n(lying.begin(), codecs::kDstHeaderSize, '9');
    EXPECT_EQ(factsOf(writeFile("lying.dst", lying)), (DesignMeasure{500, 400, 2, 500}));
}

TEST_F(Control, LoadsNothingFromWhatIsNoDesign) {
    const Bytes dst = twoLines().dst();
    const auto withField = [](Bytes bytes, std::size_t offset, std::uint32_t value) {
        writeLittleEndian<std::uint32_t>(bytes, offset, value);
        return bytes;
    };
    platform::makeFolders(test::home() / "folder.dst");
    const Path huge = writeFile("huge.exp", "");
    std::filesystem::resize_file(huge, 1 << 30);
    const Path files[] = {
        "",
        test::home() / "missing.dst",
        test::home() / "folder.dst",
        huge,
        writeFile("empty.exp", ""),
        writeFile("other.txt", dst),
        writeFile("header.dst", ByteView(dst).first(300)),
        writeFile("jumps.dst", DesignBuilder().jumpTo(50, 50).dst()),
        writeFile("blocks.dst", test::designOf({.stitches = 4000, .blocks = 1001}).dst()),
        writeFile("magic.pes", withField(twoLines().pes(), 0, 0)),
        writeFile("offset.pes", withField(twoLines().pes(), 8, 0xFFFFFFF0)),
        writeFile("far.jef", withField(twoLines().jef(), 0, 0xFFFFFFF0)),
        writeFile("near.jef", withField(twoLines().jef(), 0, 0)),
    };
    const Path good = writeFile("good.dst", dst);
    for (const Path& file : files) {
        ASSERT_EQ(control->Load(good), 0);
        EXPECT_EQ(factsOf(file), std::nullopt) << file;
        EXPECT_EQ(control->Stitches() + control->DesignWidth() + control->Blue(), 0) << file;
        EXPECT_TRUE(inkOf(control->Picture({20, 20})).isEmpty()) << file;
    }
}

TEST_F(Control, TakesColoursFromTheFileOrItsSideFileOrElseThePalette) {
    const DesignBuilder design = test::designOf({.blocks = 3});
    const Rgb odd = {1, 2, 3};
    for (const char* name : {"short.RGB", "own.rgb"})
        writeFile(name, codecs::encodeRgbSideFile(Colours{odd, kRed}));
    writeFile("long.rgb", codecs::encodeRgbSideFile(Colours(9, odd)));
    const std::pair<Path, Colours> cases[] = {
        {writeFile("bare.dst", design.dst()), {brother(1), brother(2), brother(3)}},
        {writeFile("short.dst", design.dst()), {odd, kRed, brother(3)}},
        {writeFile("long.exp", design.exp()), {odd, odd, odd}},
        {writeFile("own.pes", design.pes({5, 200, 20})), {{237, 23, 31}, brother(2), {0, 0, 0}}},
        {writeFile("own.jef", design.jef({10, 79, 78})), {kRed, brother(2), {227, 190, 129}}},
    };
    for (const auto& [file, colours] : cases)
        EXPECT_EQ(coloursOf(file), colours) << file;
    EXPECT_EQ(coloursOf(writeFile("many.dst", test::designOf({.blocks = 66}).dst())).back(), brother(1));
}

TEST_F(Control, SeesAChangedDesignAndAChangedSideFile) {
    const Path file = writeFile("a.dst", twoLines().dst());
    const Path sideFile = test::home() / "a.rgb";
    const auto other = library.create();
    other->Load(file);
    for (const Colours& colours : {Colours{kRed, kBlue}, Colours{kBlue, kRed}}) {
        platform::replaceFile(sideFile, codecs::encodeRgbSideFile(colours));
        EXPECT_EQ(coloursOf(file), colours);
    }
    std::filesystem::remove(sideFile);
    EXPECT_EQ(coloursOf(file), (Colours{brother(1), brother(2)}));

    platform::replaceFile(file, test::designOf({}).dst());
    EXPECT_EQ(factsOf(file).value().stitches, 1000);
    EXPECT_EQ(other->Stitches(), 5);
    EXPECT_EQ(other->Red(), brother(1).red);
}

TEST_F(Control, DoesNotReadAnUnchangedDesignAgain) {
    const auto bytesRead = [] {
        std::string label;
        std::size_t count = 0;
        std::ifstream("/proc/self/io") >> label >> count;
        return count;
    };
    const Path file = writeFile("a.dst", test::designOf({.stitches = 50'000, .blocks = 3}).dst());
    control->Load(file);
    const std::size_t before = bytesRead();
    const auto other = library.create();
    other->SetDrawNeedle(2);
    EXPECT_EQ(other->Load(file), 0);
    EXPECT_LT(bytesRead() - before, 50'000U);
}

TEST(DesignCache, DropsTheLeastRecentlyUsedWhenFull) {
    const auto designOf = [](std::size_t steps) {
        return std::make_shared<const thumbnail::SewnDesign>(thumbnail::SewnDesign{.stepCapacity = steps});
    };
    thumbnail::DesignCache cache(100'000);
    for (const char* name : {"a", "a", "b"})
        cache.keep(name, {}, designOf(10'000));
    EXPECT_TRUE(cache.find("a", {}));
    EXPECT_FALSE(cache.find("b", {.size = 1}));
    cache.keep("c", {}, designOf(10'000));
    EXPECT_TRUE(cache.find("a", {}) && !cache.find("b", {}) && cache.find("c", {}));
    cache.keep("huge", {}, designOf(90'000));
    EXPECT_TRUE(cache.find("huge", {}) && !cache.find("a", {}) && !cache.find("c", {}));
}

TEST_F(Control, DrawsTheDesignFittedUprightAndWithoutJumps) {
    for (const Path& file : inEveryFormat(twoLines())) {
        for (const int mode : {0, 1}) {
            SCOPED_TRACE(file.string() + " mode " + std::to_string(mode));
            control->SetDrawMode(mode);
            control->Load(file);
            const auto inkOfBlock = [this](int block) {
                control->SetDrawNeedle(block);
                return inkOf(control->Picture({200, 100}));
            };
            const QRect all = inkOfBlock(0);
            EXPECT_TRUE(QRect(49, 0, 102, 100).contains(all) && all.contains(QRect(53, 3, 94, 94)));
            EXPECT_TRUE(inkOf(control->Picture({200, 100}).copy(0, 8, 200, 84)).isEmpty());
            EXPECT_LT(inkOfBlock(1).bottom(), 8);
            EXPECT_GT(inkOfBlock(2).top(), 92);
            EXPECT_EQ(inkOfBlock(1) | inkOfBlock(2), all);
        }
    }
}

TEST_F(Control, DrawsSmoothLinesInTheBlocksColour) {
    writeFile("a.rgb", codecs::encodeRgbSideFile(Colours{kBlue}));
    control->Load(writeFile("a.dst", DesignBuilder().stitchTo(0, 0).stitchTo(37, 100).dst()));
    for (const int mode : {0, 1}) {
        control->SetDrawMode(mode);
        const QImage picture = control->Picture({99, 99});
        std::set<QRgb> shades;
        for (int y = 5; y < 94; ++y) {
            const QRect ink = inkOf(picture.copy(0, y, 99, 1));
            ASSERT_FALSE(ink.isEmpty()) << y;
            EXPECT_EQ(ink.width() > 2, mode == 0) << y;
            const QRgb pixel = picture.pixel(ink.center().x(), y);
            EXPECT_TRUE(qBlue(pixel) >= qRed(pixel) && qRed(pixel) == qGreen(pixel)) << y;
            shades.insert(pixel);
        }
        EXPECT_GT(shades.size(), 5U);
    }
}

TEST_F(Control, KeepsItsMarginInsideItsFrameAtAnySize) {
    control->SetBorderSize(2);
    control->SetBorderStyle(1);
    for (const DesignBuilder& design : {test::designOf({}), DesignBuilder().stitchTo(5, 5)}) {
        control->Load(writeFile("a.exp", design.exp()));
        const QImage picture = control->Picture({198, 198}, 2);
        EXPECT_NE(picture.pixel(1, 100), kWhite);
        EXPECT_TRUE(QRect(4, 4, 186, 186).contains(inkOf(picture.copy(2, 2, 194, 194))));
        for (const QSize size : {QSize(1, 1), QSize(7, 7), QSize(3000, 8)})
            EXPECT_EQ(control->Picture(size).size(), size);
        EXPECT_TRUE(control->Picture({0, 0}).isNull());
    }
}

TEST_F(Control, DrawsTheSameOnManyThreadsAtOnce) {
    const std::vector<Path> files = inEveryFormat(test::designOf({.blocks = 4}));
    const auto drawAll = [&] {
        std::vector<QImage> pictures;
        for (const Path& file : files) {
            const auto own = library.create();
            own->Load(file);
            pictures.push_back(own->Picture({150, 150}));
        }
        return pictures;
    };
    std::future<std::vector<QImage>> jobs[8];
    for (auto& job : jobs)
        job = std::async(std::launch::async, drawAll);
    for (auto& job : jobs)
        EXPECT_EQ(job.get(), drawAll());
}

TEST_F(Control, LoadsEveryExampleWithinTheViewersStartingLimit) {
    std::set<Path> types;
    std::size_t mostColours = 0;
    for (const Path& file : std::filesystem::directory_iterator(test::sourceFile("install/examples"))) {
        if (file.extension() == ".rgb")
            continue;
        const DesignMeasure facts = factsOf(file).value();
        EXPECT_TRUE(facts.width <= 1800 && facts.height <= 1300) << file;
        const Colours colours = coloursOf(file);
        mostColours = std::max(mostColours, std::set(colours.begin(), colours.end()).size());
        types.insert(file.extension());
    }
    // The types that a first start lists.
    EXPECT_EQ(types, (std::set<Path>{".dst", ".jef", ".pes"}));
    EXPECT_GT(mostColours, 6U);  // shows a needle stop
}

}  // namespace
}  // namespace zandor
