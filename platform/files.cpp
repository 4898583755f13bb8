#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/text.h"

namespace zandor {
namespace {

/// The C library speaks the machine's language, which need not be the shop's.
std::string describe(std::errc reason) {
    switch (reason) {
        case std::errc::no_such_file_or_directory:
            return "Arquivo ou pasta não encontrado";
        case std::errc::permission_denied:
        case std::errc::operation_not_permitted:
            return "Acesso negado";
        case std::errc::read_only_file_system:
            return "A unidade está protegida contra gravação";
        case std::errc::no_space_on_device:
        case std::errc::file_too_large:
            return "Não há espaço suficiente na unidade";
        case std::errc::file_exists:
            return "Já existe um arquivo com este nome";
        case std::errc::is_a_directory:
            return "Não é um arquivo";
        case std::errc::not_a_directory:
            return "Não é uma pasta";
        case std::errc::invalid_argument:
        case std::errc::filename_too_long:
            return "O nome não é válido nesta unidade";
        case std::errc::io_error:
            return "Erro de leitura ou gravação";
        case std::errc::illegal_byte_sequence:
            return "O nome não está em UTF-8, e a área de trabalho não o aceita";
        default:
            return std::make_error_code(reason).message();
    }
}

}  // namespace

FileError::FileError(const Path& path, std::errc reason)
    : std::runtime_error(describe(reason) + ": " + path.string()), reason_(reason) {}

FileError FileError::last(const Path& path) {
    return {path, static_cast<std::errc>(errno)};
}

}  // namespace zandor

namespace zandor::platform {
namespace {

/// Saving through a link changes the file that it names, and keeps the link.
Path behindLinks(const Path& path) {
    std::error_code error;
    const Path real = std::filesystem::canonical(path, error);
    return error ? path : real;
}

Path nextDraftBeside(const Path& path) {
    static std::atomic<unsigned> count;
    return path.parent_path() / (".zandor-" + std::to_string(getpid()) + "-" + std::to_string(count++));
}

/// Makes a rename last. Some file systems cannot flush a folder, so a failure here is no failure.
void flushFolderOf(const Path& path) {
    const Descriptor folder(open((path.parent_path() / ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder)
        fsync(folder.number());
}

/// Like the system's calls, it answers false and sets errno.
bool renameToFreeName(const Path& from, const Path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL)
        return false;
    // Network and FUSE file systems lack the flag, which leaves only looking first.
    if (nameIsTaken(to)) {
        errno = EEXIST;
        return false;
    }
    return rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

bool fileExists(const Path& path) {
    return fileStamp(path).has_value();
}

bool folderExists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

bool isWriteProtected(const Path& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 &&
           ((status.st_mode & 0222) == 0 || faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0);
}

std::string upperExtension(const Path& path) {
    const std::string_view text = path.native();
    const std::size_t dot = text.find_last_of("./");
    return dot != std::string_view::npos && text[dot] == '.' ? upperCase(text.substr(dot)) : std::string();
}

std::optional<FileStamp> fileStamp(const Path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return FileStamp{status.st_dev, status.st_ino, static_cast<std::uint64_t>(status.st_size),
                     status.st_ctim.tv_sec * 1'000'000'000 + status.st_ctim.tv_nsec};
}

Descriptor::Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    std::swap(number_, other.number_);
    return *this;
}

Descriptor::~Descriptor() {
    if (number_ >= 0)
        close(number_);
}

InputFile::InputFile(Path path)
    : path_(std::move(path)), file_(open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    struct stat status {};
    if (!file_ || fstat(file_.number(), &status) != 0)
        throw FileError::last(path_);
    if (!S_ISREG(status.st_mode))
        throw FileError(path_, std::errc::is_a_directory);
    size_ = static_cast<std::uint64_t>(status.st_size);
}

std::size_t InputFile::readAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const {
    std::size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t count = pread(file_.number(), buffer.data() + done, buffer.size() - done,
                                    static_cast<off_t>(offset + done));
        if (count == 0)
            break;
        if (count > 0)
            done += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            throw FileError::last(path_);
    }
    return done;
}

AtomicFile::AtomicFile(const Path& path, Readers readers) : path_(behindLinks(path)) {
    struct stat old {};
    const bool replaces = stat(path_.c_str(), &old) == 0;
    if (replaces && !S_ISREG(old.st_mode))
        throw FileError(path_, std::errc::is_a_directory);

    // The draft is never open to more people than the file that it replaces.
    const mode_t usual = replaces ? (old.st_mode & 0777) | S_IWUSR : 0666;
    const mode_t mode = readers == Readers::OwnerOnly ? 0600 : usual;
    do {
        draft_ = nextDraftBeside(path_);
        file_ = Descriptor(open(draft_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    } while (!file_ && errno == EEXIST);
    if (!file_)
        throw FileError::last(path_);
    if (replaces)
        fchmod(file_.number(), mode);  // past the umask; FAT has no modes and may refuse
}

AtomicFile::~AtomicFile() {
    if (!draft_.empty())
        unlink(draft_.c_str());
}

void AtomicFile::write(ByteView bytes) {
    writeAt(size_, bytes);
}

void AtomicFile::writeAt(std::uint64_t offset, ByteView bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = pwrite(file_.number(), bytes.data() + done, bytes.size() - done,
                                     static_cast<off_t>(offset + done));
        if (count >= 0)
            done += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            throw FileError::last(path_);
    }
    size_ = std::max(size_, offset + bytes.size());
}

void AtomicFile::flushAhead() {
    constexpr std::uint64_t kPortion = 1024 * 1024;
    if (size_ - flushedAhead_ < kPortion)
        return;
    // Only a hint: a failure comes out at flush().
    sync_file_range(file_.number(), static_cast<off_t>(flushedAhead_), kPortion, SYNC_FILE_RANGE_WRITE);
    flushedAhead_ += kPortion;
}

void AtomicFile::flush() {
    if (fsync(file_.number()) != 0)
        throw FileError::last(path_);
}

void AtomicFile::commit() {
    flush();
    commitUnflushed();
    flushFolderOf(path_);
}

void AtomicFile::commitUnflushed() {
    if (rename(draft_.c_str(), path_.c_str()) != 0)
        throw FileError::last(path_);
    draft_.clear();
    file_ = Descriptor();
}

Bytes readFile(const Path& path) {
    const InputFile file(path);
    Bytes bytes(file.size());
    bytes.resize(file.readAt(0, bytes));
    return bytes;
}

void replaceFile(const Path& path, ByteView bytes, Readers readers) {
    AtomicFile file(path, readers);
    file.write(bytes);
    file.commit();
}

void copyFile(const Path& from, const Path& to) {
    const InputFile source(from);
    AtomicFile target(to);
    Bytes block(64 * 1024);
    std::uint64_t offset = 0;
    while (const std::size_t count = source.readAt(offset, block)) {
        target.write(ByteView(block).first(count));
        offset += count;
    }
    target.commit();
}

bool nameIsTaken(const Path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

bool isSameFile(const Path& a, const Path& b) {
    std::error_code ignored;
    return std::filesystem::equivalent(a, b, ignored);
}

void moveFile(const Path& from, const Path& to) {
    // Where letter case is ignored, a name that differs only in case is taken by the file itself.
    const Path start = isSameFile(from, to) ? nextDraftBeside(from) : from;
    if (start != from && !renameToFreeName(from, start))
        throw FileError::last(from);
    if (!renameToFreeName(start, to)) {
        const auto reason = static_cast<std::errc>(errno);
        if (start != from)
            renameToFreeName(start, from);
        throw FileError(reason == std::errc::file_exists ? to : from, reason);
    }
    flushFolderOf(to);
}

void removeFile(const Path& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        throw FileError::last(path);
    flushFolderOf(path);
}

void makeFolders(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw FileError(folder, static_cast<std::errc>(error.value()));
}

}  // namespace zandor::platform
