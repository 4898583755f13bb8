#include "platform/desktop/trash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>

#include "platform/desktop/qt_text.h"
#include "platform/folders.h"

namespace zandor::platform {
namespace {

/// Leaves room for a number and for ".trashinfo" within the 255 bytes of a name.
constexpr qsizetype kLongestStem = 70;

/// A place in the trash: the file under "files", and the note under "info" that says where it was.
struct Slot {
    Path file;
    Path note;
};

Path homeTrash() {
    Path trash = GetCommonAppDataFolder() / "Trash";
    makeFolders(trash.parent_path());
    mkdir(trash.c_str(), 0700);
    makeFolders(trash / "files");
    makeFolders(trash / "info");
    return trash;
}

/// Creating the note is what reserves the name against other programs.
Slot reserveSlot(const Path& path) {
    const Path trash = homeTrash();
    const std::string stem = toPath(toText(path.stem()).left(kLongestStem));
    for (int number = 1;; ++number) {
        const std::string name =
            stem + (number == 1 ? "" : "." + std::to_string(number)) + path.extension().string();
        Slot slot{trash / "files" / name, trash / "info" / (name + ".trashinfo")};
        if (nameIsTaken(slot.file))
            continue;
        if (Descriptor(open(slot.note.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)))
            return slot;
        if (errno != EEXIST)
            throw FileError::last(slot.note);
    }
}

void writeNote(const Path& note, const Path& origin) {
    const QByteArray text =
        "[Trash Info]\nPath=" + QByteArray::fromStdString(origin.native()).toPercentEncoding("/") +
        "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).toLatin1() + "\n";
    replaceFile(note, asBytes(text.toStdString()));
}

bool isOnHomeVolume(const Path& path) {
    struct stat entry {};
    struct stat trash {};
    if (lstat(path.c_str(), &entry) != 0 || stat(homeTrash().c_str(), &trash) != 0)
        throw FileError::last(path);
    return entry.st_dev == trash.st_dev;
}

void moveToAnyVolume(const Path& from, const Path& to) {
    try {
        moveFile(from, to);
    } catch (const FileError& error) {
        if (error.reason() != std::errc::cross_device_link)
            throw;
        copyFile(from, to);
        removeFile(from);
    }
}

}  // namespace

void moveToTrash(const Path& path) {
    const Path origin = std::filesystem::absolute(path.has_filename() ? path : path.parent_path());
    if (!fileExists(origin) && !isOnHomeVolume(origin)) {
        // A folder may be too large to carry home, so it goes to its own volume's trash, through Qt, which
        // takes names as UTF-8 only.
        if (!isUtf8(origin))
            throw FileError(origin, std::errc::illegal_byte_sequence);
        if (!QFile::moveToTrash(toText(origin)))
            throw FileError(origin, std::errc::permission_denied);
        return;
    }

    const Slot slot = reserveSlot(origin);
    try {
        writeNote(slot.note, origin);
        moveToAnyVolume(origin, slot.file);
    } catch (const FileError&) {
        unlink(slot.file.c_str());
        unlink(slot.note.c_str());
        throw;
    }
}

}  // namespace zandor::platform
