#include "viewer/shared/form_storage.h"

#include <QAbstractButton>
#include <QSpinBox>
#include <QSplitter>

#include "common/folders.h"
#include "platform/desktop/qt_text.h"

namespace zandor {
namespace {

std::optional<bool> flagOf(const QString& word) {
    if (QStringList{"TRUE", "YES", "Y"}.contains(word, Qt::CaseInsensitive))
        return true;
    if (QStringList{"FALSE", "NO", "N"}.contains(word, Qt::CaseInsensitive))
        return false;
    return std::nullopt;
}

std::string keyOf(const QObject& control, const char* property) {
    return control.objectName().toStdString() + "." + property;
}

}  // namespace

platform::IniFile placementFile(const Common& folders) {
    return platform::IniFile(folders.UserDataDir / "stitchview.ini");
}

FormStorage::FormStorage(platform::IniFile file, std::string section)
    : file_(std::move(file)), section_(std::move(section)) {}

void FormStorage::keepText(std::string key, std::function<QString()> get,
                           std::function<void(const QString&)> put) {
    values_.push_back({std::move(key), std::move(get), std::move(put)});
}

void FormStorage::keepNumber(std::string key, std::function<int()> get, std::function<void(int)> put) {
    keepText(
        std::move(key), [get = std::move(get)] { return QString::number(get()); },
        [put = std::move(put)](const QString& text) {
            bool isNumber = false;
            if (const int number = text.toInt(&isNumber); isNumber)
                put(number);
        });
}

void FormStorage::keepFlag(std::string key, std::function<bool()> get, std::function<void(bool)> put) {
    keepText(
        std::move(key), [get = std::move(get)] { return get() ? "TRUE" : "FALSE"; },
        [put = std::move(put)](const QString& word) {
            if (const auto flag = flagOf(word))
                put(*flag);
        });
}

void FormStorage::keepChecked(QAbstractButton& box) {
    keepFlag(
        keyOf(box, "Checked"), [&box] { return box.isChecked(); }, [&box](bool on) { box.setChecked(on); });
}

void FormStorage::keepValue(QSpinBox& edit) {
    keepNumber(
        keyOf(edit, "Value"), [&edit] { return edit.value(); }, [&edit](int value) { edit.setValue(value); });
}

void FormStorage::keepWidth(QWidget& pane, QSplitter& splitter) {
    // A pane that has never been shown has no width to measure, so only the user's drags count.
    const auto width = std::make_shared<int>(0);
    QObject::connect(&splitter, &QSplitter::splitterMoved, &pane, [width, &pane] { *width = pane.width(); });
    keepNumber(
        keyOf(pane, "Width"), [width] { return *width; },
        [width, &pane, &splitter](int stored) {
            if (stored <= 0 || stored > QWIDGETSIZE_MAX)
                return;
            *width = stored;
            QList<int> sizes(splitter.count(), 1);  // the other pane stretches over the rest
            sizes[splitter.indexOf(&pane)] = stored;
            splitter.setSizes(sizes);
        });
}

void FormStorage::keepPlacement(QWidget& window) {
    keepText(
        "Placement", [&window] { return window.saveGeometry().toBase64(); },
        [&window](const QString& text) { window.restoreGeometry(QByteArray::fromBase64(text.toLatin1())); });
}

void FormStorage::restore() const {
    for (const Value& value : values_) {
        if (const auto text = file_.find(section_, value.key))
            value.put(fromBytes(*text));
    }
}

void FormStorage::save() {
    std::vector<platform::IniFile::Entry> entries;
    for (const Value& value : values_)
        entries.push_back({value.key, toBytes(value.get())});
    try {
        file_.write(section_, entries);
    } catch (const FileError&) {
        // The next run starts from the values that were saved before.
    }
}

}  // namespace zandor
