#pragma once

namespace zandor {

struct Common;
struct DesignRecords;
struct Surroundings;
class CurrentDesign;
class CurrentFolder;
class CurrentPrice;
class TDME;
class TfbDM;
class ThumbnailLibrary;
class ViewerConfig;

/// What the viewer's panes have in common. They share these and never reach into each other; all of
/// it outlives every window.
struct ViewerContext {
    const Common& folders;
    const Surroundings& surroundings;
    ThumbnailLibrary& thumbnails;
    DesignRecords& records;
    ViewerConfig& config;
    TfbDM& fbDM;
    TDME& DME;

    CurrentFolder& folder;
    CurrentDesign& design;
    CurrentPrice& price;
};

}  // namespace zandor
