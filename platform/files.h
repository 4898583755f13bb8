#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <system_error>

#include "codecs/bytes.h"

namespace zandor {

using Path = std::filesystem::path;

/// A file operation that failed. Its text is fit to show to the user.
class FileError : public std::runtime_error {
public:
    FileError(const Path& path, std::errc reason);

    /// For the system call that has just failed.
    static FileError last(const Path& path);

    std::errc reason() const { return reason_; }

private:
    std::errc reason_;
};

}  // namespace zandor

namespace zandor::platform {

/// True for a regular file or a link to one. Never throws.
bool fileExists(const Path& path);
bool folderExists(const Path& path);

/// True for an existing file that this user may not write, or that is marked read-only for everybody.
bool isWriteProtected(const Path& path);

/// From the name's last dot on, such as ".DST"; empty for a name without a dot.
std::string upperExtension(const Path& path);

/// Tells one state of a file from another without reading it.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t changedNanoseconds = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

/// Nothing unless `path` is a regular file.
std::optional<FileStamp> fileStamp(const Path& path);

/// An open file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept;
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor();

    int number() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

private:
    int number_;
};

/// A regular file, open for reading. Folders, pipes and devices are refused, as they could block.
class InputFile {
public:
    explicit InputFile(Path path);

    std::uint64_t size() const { return size_; }

    /// Fills `buffer` from `offset` on, as far as the file goes, and answers how many bytes that is.
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const;

private:
    Path path_;
    Descriptor file_;
    std::uint64_t size_ = 0;
};

/// Who may read a saved file: those who could read the one that it replaces, or its owner alone.
enum class Readers { Usual, OwnerOnly };

/// The one way to save. What is written appears under the name only at commit(), whole and flushed
/// to the medium; until then, and after any failure, an older file stays as it was.
class AtomicFile {
public:
    explicit AtomicFile(const Path& path, Readers readers = Readers::Usual);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    /// After all that has been written.
    void write(ByteView bytes);
    void writeAt(std::uint64_t offset, ByteView bytes);

    /// Lets the medium take in a large file while the rest is still being made, so that commit() has
    /// little left to wait for. Cheap enough to call after every write.
    void flushAhead();
    /// Brings out a full or failing medium before another file is committed along with this one.
    void flush();
    void commit();
    /// For a temporary file, which need not outlive a power cut.
    void commitUnflushed();

private:
    Path path_;
    Path draft_;
    Descriptor file_;
    std::uint64_t size_ = 0;
    std::uint64_t flushedAhead_ = 0;
};

Bytes readFile(const Path& path);

/// Creates or replaces the file through an AtomicFile.
void replaceFile(const Path& path, ByteView bytes, Readers readers = Readers::Usual);

/// Creates or replaces `to` through an AtomicFile.
void copyFile(const Path& from, const Path& to);

/// True for anything under that name, even a link that leads nowhere.
bool nameIsTaken(const Path& path);

/// True when both paths lead to one existing file or folder.
bool isSameFile(const Path& a, const Path& b);

/// Renames a file or a folder within its volume. It never replaces: a name in use is a FileError.
void moveFile(const Path& from, const Path& to);

/// For good, not to the trash. A file that is gone already is no failure.
void removeFile(const Path& path);

/// Makes the folder and its missing parents.
void makeFolders(const Path& folder);

}  // namespace zandor::platform
