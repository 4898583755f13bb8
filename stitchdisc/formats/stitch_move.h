#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

// What passes from a decoder to an encoder. Lengths are in tenths of a millimetre.
namespace zandor::stitchdisc {

/// What the needle does at the end of a move. The numbers are the record types of the interchange file.
enum class MoveState : std::uint8_t {
    Stitch = 0,
    Jump = 1,
    ColourChange = 2,
    Special = 3,  ///< the DST record with the colour-change bit alone
    // 7 to 19 are CND machine functions. They pass only between CND and the interchange formats.
    CndStitch = 7,
    CndSwitchOn = 11,
    CndSwitchOff = 12,
    CndPlainFunction = 13,
    CndJumpsEnd = 14,
    CndFirstSetting = 15,
    CndSecondSetting = 16,
    CndThirdSetting = 17,
    CndJumpsBegin = 18,
    CndColourChange = 19,
    Trim = 20,
    Stop = 23,  ///< the numbered stops follow it
    LastStop = 30,
    Control = 31,  ///< a CND control that the interchange file carries in a control record
    EndMark = 71,
};

/// True for a colour change and for every stop, which most formats cannot tell from one.
constexpr bool haltsMachine(MoveState state) {
    return state == MoveState::ColourChange || (state >= MoveState::Stop && state <= MoveState::LastStop);
}

/// The place of a numbered stop, from 1; 0 for a plain stop and for a colour change.
constexpr int stopNumber(MoveState state) {
    return std::max(static_cast<int>(state) - static_cast<int>(MoveState::Stop), 0);
}

constexpr MoveState numberedStop(int number) {
    return static_cast<MoveState>(static_cast<int>(MoveState::Stop) + number);
}

/// Something more that comes with a move, for the formats that have a code for it.
enum class Mark : std::uint8_t {
    None,
    Trim,
    ImpliedTrim,  ///< the move opens a run of DST jumps so long that machines cut the thread
    Stop,         ///< the colour change is only a pause
    End,
};

/// What a CND function keeps in an interchange record in place of a position.
struct Operands {
    std::int16_t first = 0;
    std::int16_t second = 0;
};

struct StitchMove {
    int dx = 0;
    int dy = 0;  ///< positive is up
    MoveState state = MoveState::Stitch;
    Mark mark = Mark::None;
    bool startsColour = false;  ///< it takes the next thread of the design's colour list
    std::optional<Operands> operands;

    bool moves() const { return dx != 0 || dy != 0; }

    /// A trim that goes nowhere: the interchange file's, or a stitch of no length that comes with one.
    bool trimsInPlace() const {
        return (state == MoveState::Trim || (state == MoveState::Stitch && mark == Mark::Trim)) && !moves();
    }

    void makeColourChange() {
        state = MoveState::ColourChange;
        startsColour = true;
    }
};

/// A function record of no length with which a program cuts the thread. It puts no needle down.
inline void takeAsTrim(StitchMove& move) {
    move.state = MoveState::Trim;
    move.mark = Mark::Trim;
}

/// A position. Unlike a move's, its y points down.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(const Point&, const Point&) = default;
};

/// Sets the move's length to the way from `position` to `target`, and goes there.
constexpr void moveTo(Point target, Point& position, StitchMove& move) {
    move.dx = target.x - position.x;
    move.dy = position.y - target.y;
    position = target;
}

/// The outermost positions. Unless it is given others it includes the origin.
struct Extents {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }

    void include(Point point) {
        if (point.x >= left && point.x <= right && point.y >= top && point.y <= bottom) [[likely]]
            return;
        *this = {std::min(left, point.x), std::min(top, point.y), std::max(right, point.x),
                 std::max(bottom, point.y)};
    }
};

/// What one pass over the source has come to, the current move included.
struct ConversionState {
    Point start;
    Point plot;
    Extents plotExtents;    ///< of the origin and every position since the start
    Extents travelExtents;  ///< of the start and every position since, measured from the start

    /// The state of the record before this move's. The pieces of a split move all see the same one.
    MoveState prevState = MoveState::Stitch;
    int colourNumber = 1;
    int moveCount = 0;
    /// The read steps: moves, pieces of split moves, records passed over, and the one that met the end.
    int recordCount = 0;
    /// Those of them that met the start record of an interchange file.
    int startRecords = 0;

    /// True for the second of two colour changes in a row, which closes an empty block.
    bool repeatsColourChange() const { return prevState == MoveState::ColourChange; }
};

}  // namespace zandor::stitchdisc
