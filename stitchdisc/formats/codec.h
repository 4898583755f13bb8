#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "codecs/colour.h"
#include "stitchdisc/formats/byte_stream.h"
#include "stitchdisc/formats/format_code.h"
#include "stitchdisc/formats/stitch_move.h"

// What a format is to the converter: a decoder that turns its records into moves, and an encoder that
// turns moves into its records. Neither knows files.
namespace zandor::stitchdisc {

class ConversionError : public std::runtime_error {
public:
    enum class Reason { NotADesign, DoesNotFit, OutsideField };

    ConversionError(Reason reason, const char* what) : std::runtime_error(what), reason_(reason) {}

    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

/// Refuses the design unless the destination has room for it.
inline void requireFit(bool fits, const char* otherwise) {
    if (!fits)
        throw ConversionError(ConversionError::Reason::DoesNotFit, otherwise);
}

inline constexpr int kLargestWord = 0xFFFF;

/// The longest move, on either axis, that the records of every format can hold.
inline constexpr int kLongestMove = 121;

/// What is known of a design before its first move is read. Most formats tell nothing.
struct DesignHeader {
    int width = 0;
    int height = 0;
    int reachX = 0;  ///< the farthest that the design goes from its start point, left or right
    int reachY = 0;
    int colourCount = 0;
    std::vector<Rgb> colours;  ///< may be fewer than colourCount

    static DesignHeader spanning(const Extents& extents);
};

/// What a decoder works on.
struct Source {
    ByteReader& in;
    FormatCode destination;
    /// The content of the file beside the source that has this extension, such as ".rgb".
    std::function<std::optional<Bytes>(std::string_view extension)> sideFile;
};

enum class ReadResult {
    Move,
    Skipped,      ///< a record without meaning for this conversion
    StartRecord,  ///< skipped as well
    End,          ///< the format's end code
    EndOfFile,
};

/// Serves one pass. The constructor leaves the stream at the first record.
class Decoder {
public:
    explicit Decoder(const Source& source) : source_(source), in_(source.in) {}
    virtual ~Decoder() = default;

    /// `move` comes in as a stitch of no length.
    virtual ReadResult read(StitchMove& move) = 0;

    virtual DesignHeader header() const { return {}; }

    /// Where the needle stands before the first move.
    virtual Point start() const { return {}; }

    /// True where the moves come from absolute positions that must stay one record each.
    virtual bool keepsLongMoves() const { return false; }

    /// The threads of the design's `count` colours, once it has been read; the list may be longer or
    /// shorter than that. A format without colours takes those of its ".rgb" side file.
    virtual std::vector<Rgb> colours(int count) const;

protected:
    /// The same from the ".rgb" side file, less its first `unused` entries.
    std::vector<Rgb> sideFileColours(int count, std::size_t unused) const;

    const Source& source_;
    ByteReader& in_;
};

/// The names that headers carry.
struct DesignNames {
    std::string source;       ///< the file that is read, without its folder
    std::string destination;  ///< the file that is written
    std::string design;       ///< the name under which it will be known in the end, without its folder
};

/// What an encoder works on.
struct Destination {
    ByteWriter& out;
    FormatCode source;
    DesignHeader header;
    DesignNames names;
    bool barudanStartColour = false;
    /// Decoder::colours(), for the end of the last pass.
    std::function<std::vector<Rgb>(int count)> sourceColours;

    /// Only these sources come with a table of red, green and blue.
    bool sourceHasColourTable() const { return source == FormatCode::Qep || source == FormatCode::Vst; }
};

/// How an encoder wants the moves of a pass.
struct PassPlan {
    enum class LongMoves {
        Split,  ///< into jumps and a last piece, none longer than kLongestMove
        Halve,  ///< once, whatever is left
        Keep,
    };
    enum class Turn { None, Anticlockwise, Clockwise };

    LongMoves longMoves = LongMoves::Split;
    /// A colour change moves nothing: the way to the next block goes before it, as jumps.
    bool changesInPlace = false;
    /// The encoder takes a trim's own state. Otherwise a trim that goes nowhere comes as a jump of no
    /// length with the trim's mark, since a stitch there would put the needle down once more in the same
    /// hole.
    bool keepsTrims = false;
    Turn turn = Turn::None;
    Point shift;                 ///< lengthens the first move, before the turn
    std::optional<Point> start;  ///< in place of the decoder's
};

struct SideFile {
    std::string_view extension;
    Bytes content;
};

/// Serves one conversion. Each pass is begin(), write() for every move, and finish().
class Encoder {
public:
    explicit Encoder(const Destination& destination) : destination_(destination), out_(destination.out) {}
    virtual ~Encoder() = default;

    virtual PassPlan begin() = 0;
    virtual void write(const StitchMove& move, const ConversionState& state) = 0;
    virtual void finish(const ConversionState& state) = 0;

    /// May grow when a pass shows that another is needed.
    virtual int passCount() const { return 1; }

    /// The file that carries the threads of `count` colours beside the design, if the format has one.
    virtual std::optional<SideFile> sideFile(int /*count*/) const { return std::nullopt; }

    /// The hoop that was chosen, such as "100x100", if the format names one.
    virtual std::string hoopSize() const { return {}; }

protected:
    const Destination& destination_;
    ByteWriter& out_;
};

struct ReadStep {
    ReadResult result = ReadResult::Move;
    StitchMove move;
};

/// Reads until `steps` is full or the design has ended, and answers how many it has filled.
using ReadAhead = std::size_t (*)(Decoder& decoder, std::span<ReadStep> steps);

struct PassInput {
    Decoder& decoder;
    ReadAhead readAhead;
    int maxStitchLen;
    std::function<void()> report;  ///< called every thousand records
};

/// Made by codecOf(). The last two take only what the first two have made.
struct Codec {
    std::unique_ptr<Decoder> (*makeDecoder)(const Source&);
    std::unique_ptr<Encoder> (*makeEncoder)(const Destination&);
    ReadAhead readAhead;
    ConversionState (*runPass)(Encoder&, const PassInput&);
};

}  // namespace zandor::stitchdisc
