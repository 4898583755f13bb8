#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "platform/ini_file.h"

class QAbstractButton;
class QSpinBox;
class QSplitter;
class QWidget;

namespace zandor {

struct Common;

/// "stitchview.ini", in which the viewer's windows keep their placement.
platform::IniFile placementFile(const Common& folders);

/// Keeps a window's placement and the values of its controls from one run to the next, in one section
/// of an INI file. Each pane names what it wants kept; the window says when to restore and to save.
class FormStorage {
public:
    FormStorage(platform::IniFile file, std::string section);

    /// `put` is not called for a value that was never saved.
    void keepText(std::string key, std::function<QString()> get, std::function<void(const QString&)> put);

    // These also pass over a stored text that is not of their kind.
    void keepNumber(std::string key, std::function<int()> get, std::function<void(int)> put);
    void keepFlag(std::string key, std::function<bool()> get, std::function<void(bool)> put);

    /// Under the control's object name: "cb90g.Checked", "seLimiteTroca.Value".
    void keepChecked(QAbstractButton& box);
    void keepValue(QSpinBox& edit);
    /// The width of the pane of `splitter` that keeps its size when the window grows.
    void keepWidth(QWidget& pane, QSplitter& splitter);
    void keepPlacement(QWidget& window);

    /// In the order in which the values were named.
    void restore() const;

    /// A file that cannot be written is passed over: closing a window must not fail for it.
    void save();

private:
    struct Value {
        std::string key;
        std::function<QString()> get;
        std::function<void(const QString&)> put;
    };

    platform::IniFile file_;
    std::string section_;
    std::vector<Value> values_;
};

}  // namespace zandor
