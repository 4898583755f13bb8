#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

#include "codecs/dst_header.h"

namespace zandor::stitchdisc::husqvarna {

/// What a conversion can answer. Each fits the 16-bit results of the class.
enum class Result : std::int16_t {
    Done = 0,
    UnknownFormat = 2,  ///< none of DST, HUS and the common form of SHV
    DoesNotFit = -100,
    CannotRead = 201,
    CannotWrite = 202,
    Damaged = 203,
    NoDesign = 204,  ///< a write with nothing loaded
    OutOfMemory = 205,
};

class Failure : public std::runtime_error {
public:
    Failure(Result result, const char* reason) : std::runtime_error(reason), result_(result) {}

    Result result() const { return result_; }

private:
    Result result_;
};

/// `value` as the type of the field that is to hold it. Throws Failure when it is too large for that.
template <std::integral Field>
Field fitted(std::integral auto value) {
    if (!std::in_range<Field>(value))
        throw Failure(Result::DoesNotFit, "a number is too large for its field");
    return static_cast<Field>(value);
}

/// As many as a DST header can count. It bounds what a small file of long jumps or of well-packed
/// records can grow to.
inline constexpr std::size_t kMostRecords = 9'999'999;

/// Throws Failure unless one more record may follow `count` of them.
void requireRoomAfter(std::size_t count);

inline constexpr std::uint8_t kBlack = 0;
inline constexpr std::uint8_t kColourCount = 29;

enum class Action : std::uint8_t { Stitch, Jump, Trim, ColourChange };

/// A move in tenths of a millimetre, with y pointing up, and what happens at its end. Only stitches
/// and jumps move.
struct Step {
    Action action = Action::Stitch;
    std::int16_t dx = 0;
    std::int16_t dy = 0;

    friend bool operator==(const Step&, const Step&) = default;
};

/// Counted from the start point, with y pointing up.
struct Position {
    std::int64_t x = 0;
    std::int64_t y = 0;

    void advance(const Step& step) {
        x += step.dx;
        y += step.dy;
    }

    friend bool operator==(const Position&, const Position&) = default;
};

struct Design {
    std::vector<Step> steps;
    /// The HUS colour index of each block, as far as the source tells them.
    std::vector<std::uint8_t> colours;

    /// A move that comes with a trim or a colour change becomes a jump before it.
    void add(Action action, int dx = 0, int dy = 0);

    std::size_t blockCount() const;
    /// Blocks without a colour take the machine's colours in turn, so that neighbours differ.
    std::uint8_t colourOf(std::size_t block) const;
    /// Of all moves, jumps too, and the start point.
    codecs::DstExtents extents() const;
};

/// Hands `step` to `take` in even pieces of at most `longest` on each axis. All but the last are
/// jumps, so the needle goes down nowhere new.
void splitStep(const Step& step, int longest, std::invocable<Step> auto take) {
    int dx = step.dx;
    int dy = step.dy;
    for (int pieces = (std::max(std::abs(dx), std::abs(dy)) + longest - 1) / longest; pieces > 1; --pieces) {
        const Step jump{Action::Jump, static_cast<std::int16_t>(dx / pieces),
                        static_cast<std::int16_t>(dy / pieces)};
        take(jump);
        dx -= jump.dx;
        dy -= jump.dy;
    }
    take(Step{step.action, static_cast<std::int16_t>(dx), static_cast<std::int16_t>(dy)});
}

}  // namespace zandor::stitchdisc::husqvarna
