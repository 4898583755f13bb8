#pragma once

#include "stitchdisc/formats/codec.h"

namespace zandor::stitchdisc {

/// The rules of CND's machine functions, for a design that carries them to a format without them.
class CndFunctions {
public:
    /// Turns a function into the state that every format has, or says that it is to be passed over.
    /// A stretch between the functions that begin and end jumps is all jumps.
    ReadResult translate(StitchMove& move);

private:
    bool jumping_ = false;
};

}  // namespace zandor::stitchdisc
