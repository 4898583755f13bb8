#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "common/folders.h"
#include "platform/desktop/qt_text.h"
#include "tests/support/design_builder.h"
#include "tests/support/home.h"
#include "tests/support/installation.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/windows.h"
#include "viewer/model/context.h"
#include "viewer/model/surroundings.h"

namespace zandor {
class Viewer;
}

namespace zandor::test {

/// The whole viewer, in this process, on an installation of its own. Prepare the home folder, the
/// database and `surroundings`, then start().
class ViewerTest : public testing::Test {
protected:
    ViewerTest();
    ~ViewerTest() override;

    /// Starts the viewer as `stitchview design` does, after closing one that is running.
    void start(const Path& design = {});
    /// Closes the main window as its user does.
    void quit();

    QWidget& window() const;
    const ViewerContext& context() const;

    /// The text of the main window's control of that name.
    QString text(const QString& name) const { return textOf(window(), name); }

    /// Makes that design the current one, as a click on it does.
    void select(const Path& design) const;

    Common folders;
    Surroundings surroundings;
    ScriptedDialogs dialogs;

private:
    std::unique_ptr<ThumbnailLibrary> thumbnails_;
    std::unique_ptr<Viewer> viewer_;
};

/// Writes a ".dst" or ".pes" design of that shape, by the name's extension, below the home folder.
Path writeDesign(const Path& name, const DesignShape& shape = {});

}  // namespace zandor::test
