#pragma once

#include <cstdint>
#include <vector>

// Moves and extents are in tenths of a millimetre, with x to the right and y downward.
namespace zandor {

enum TEmbType : std::uint8_t { ePES, eDST, eNone };

enum class StitchKind : std::int16_t { Stitch = 0, Other = 1, Jump = 2, ColourChange = 3, End = 5 };

/// One stitch record. Its lengths are in millimetres.
struct TTSEData {
    std::int16_t d_x = 0;
    std::int16_t d_y = 0;
    StitchKind flags = StitchKind::Stitch;
    std::int16_t cout = 0;  ///< its own index, reduced to 16 bits
    float Distancia = 0;
    float DistanceEmb = 0;   ///< the length again when it is a stitch
    float DistanceJump = 0;  ///< the length again when it is a jump
};

/// The sums of one colour block, without the colour change that opens it. Lengths in millimetres.
struct TTSEPart {
    int Stitches = 0;
    float Distance = 0;
    float DistanceEmb = 0;
    float DistanceJump = 0;
};

struct TPESCollorList {
    std::uint8_t Pos = 0;  ///< a colour block's position in the thread palette
};

/// Lengths in tenths of a millimetre.
struct DesignSummary {
    TEmbType Kind = ePES;  ///< eNone from the start of a read until a reader recognises the file
    int Stitches = 0;
    int Colours = 0;
    int PX = 0;  ///< from the start point to the right
    int NX = 0;  ///< to the left
    int PY = 0;  ///< upward
    int NY = 0;  ///< downward
    float Width = 0;
    float Height = 0;
    float Distance = 0;
    float DistanceEmb = 0;
    float DistanceJump = 0;
};

/// The design that was read last. A program has one of these and hands it to every view and window
/// that reads or shows designs, so it must outlive them. For the UI thread only.
struct DesignRecords {
    std::vector<TTSEData> EmbStitches;
    std::vector<TTSEPart> EmbParts;
    std::vector<TPESCollorList> EmbColours;
    DesignSummary EmbSummary;

    /// Leaves nothing of the previous design that could pass for a part of the next one.
    void ResetEmbStitches();
    void FreeEmbStitches();
};

/// Fills the records during one read.
class RecordWriter {
public:
    /// Clears them first.
    explicit RecordWriter(DesignRecords& records);

    void add(int dx, int dy, StitchKind kind);

    /// Puts the lengths of what was added into the summary.
    void finish();

private:
    DesignRecords& records_;
    // A float would stop taking in short stitches once a large design's sum has grown.
    double distance_ = 0;
    double distanceEmb_ = 0;
    double distanceJump_ = 0;
};

/// In the unit of the move.
float moveLength(int dx, int dy);

}  // namespace zandor
