#pragma once

#include <optional>

#include <QObject>

#include "platform/files.h"
#include "viewer/model/design_facts.h"

namespace zandor {

class ThumbnailLibrary;

/// The design that the user has selected. Every pane that shows or uses it listens here.
class CurrentDesign : public QObject {
    Q_OBJECT

public:
    explicit CurrentDesign(ThumbnailLibrary& thumbnails) : thumbnails_(thumbnails) {}

    /// The design's path; empty when none is selected.
    const Path& FileName() const { return fileName_; }
    bool isSelected() const { return !fileName_.empty(); }

    /// Selects a design, or none, and refreshes; a path at which no file is selects none. Does nothing
    /// for the one that is selected already.
    void SetFileName(const Path& path);

    /// For whoever has moved the file: it stays the current design under its new path.
    void followRename(const Path& path);

    /// Reads the design and its side files again, and has every pane show them anew.
    void RefreshDesignPanel();

    /// Nothing when no design is selected or it did not load.
    const std::optional<DesignFacts>& facts() const { return facts_; }

signals:
    /// Comes before the refresh, when the facts are still the previous design's.
    void FileNameChanged();
    /// Comes before FileNameChanged().
    void renamed(const zandor::Path& from, const zandor::Path& to);
    void refreshed();

private:
    ThumbnailLibrary& thumbnails_;
    Path fileName_;
    std::optional<DesignFacts> facts_;
};

/// Keeps a button or an action enabled exactly while a design is selected.
template <class Control>
void enableWithDesign(Control& control, const CurrentDesign& design) {
    const auto follow = [&control, &design] { control.setEnabled(design.isSelected()); };
    QObject::connect(&design, &CurrentDesign::FileNameChanged, &control, follow);
    follow();
}

}  // namespace zandor
