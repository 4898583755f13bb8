#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace zandor::stitchdisc::husqvarna {

/// What a conversion can answer. Each fits the 16-bit results of the class.
enum class Result : std::int16_t {
    Done = 0,
    UnknownFormat = 2,  ///< a name that ends in none of DST, HUS and SHV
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

enum class Action : std::uint8_t { Stitch, Jump, Trim, ColourChange };

/// A move in tenths of a millimetre, with y pointing up, and what happens at its end. Only stitches
/// and jumps move.
struct Step {
    Action action = Action::Stitch;
    std::int16_t dx = 0;
    std::int16_t dy = 0;

    friend bool operator==(const Step&, const Step&) = default;
};

struct Design {
    std::string name;
    std::vector<Step> steps;
    /// The HUS colour index of each block, as far as the source tells them.
    std::vector<std::uint8_t> colours;
};

}  // namespace zandor::stitchdisc::husqvarna
