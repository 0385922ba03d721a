/*
 * Turns confined names into paths below one root and works on those files through POSIX
 * descriptors. Reads open the file, check its type and then hand it to a function that takes all
 * of it or a stretch. A write fills a temporary file beside the target and renames it over the
 * target, while an append extends the file in place and cuts it back on failure. Failures are
 * described from `errno`, so the order of calls around a failure matters.
 */
#include "engine/runtime/Folder.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace rollgrave::inline engine {

namespace {

// Owns a descriptor for one scope; copying is off because two owners would close it twice. Opening
// can fail, so callers check `isOpen` before using the rest.
class OpenFile {
public:
    // The mode 0600 counts only when the flags create the file. O_CLOEXEC keeps the descriptor out
    // of programs started by exec.
    OpenFile(Folder::SystemCalls& calls, const std::string& path, int flags)
        : calls_(calls), descriptor_(calls.open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (isOpen()) {
            calls_.close(descriptor_);
        }
    }

    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }
    bool flush() const { return calls_.fsync(descriptor_) == 0; }

    bool writeAll(ByteView bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = calls_.write(descriptor_, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) {
                return false;
            }
            // One write may take only part of the bytes, so the rest goes round again. An
            // interrupted call returns -1, which is raised to 0 so that nothing is skipped.
            bytes = bytes.subspan(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        }
        return true;
    }

    /// The file type bits of `st_mode`; 0 when they cannot be learnt.
    mode_t kind() const {
        struct stat facts {};
        return ::fstat(descriptor_, &facts) == 0 ? facts.st_mode & S_IFMT : 0;
    }

    /// None when it cannot be learnt.
    std::optional<std::uint64_t> size() const {
        struct stat facts {};
        return ::fstat(descriptor_, &facts) == 0 ? std::optional<std::uint64_t>(facts.st_size) : std::nullopt;
    }

    /// Stops early only at the end of the file; false when reading fails.
    bool readAt(Bytes& bytes, std::uint64_t offset, std::size_t length) const {
        // Sized for the full request first, then cut to what arrived: if 100 bytes are asked for
        // and the file ends after 60, 60 remain.
        bytes.resize(length);
        std::size_t done = 0;
        while (done < length) {
            const ssize_t count =
                ::pread(descriptor_, bytes.data() + done, length - done, static_cast<off_t>(offset + done));
            if (count > 0) {
                done += static_cast<std::size_t>(count);
            } else if (count == 0) {
                break;
            } else if (errno != EINTR) {
                return false;
            }
        }
        bytes.resize(done);
        return true;
    }

    /// Fails, having read a little more, once the file holds more than `limit` bytes.
    bool readAll(Bytes& bytes, std::size_t limit) const {
        std::uint8_t buffer[1 << 16];
        // At exactly `limit` bytes one more read must still report the end: with a limit of 10, a
        // file of 10 succeeds and one of 11 fails. The surplus is at most one buffer.
        while (bytes.size() <= limit) {
            const ssize_t count = ::read(descriptor_, buffer, sizeof buffer);
            if (count > 0) {
                bytes.insert(bytes.end(), buffer, buffer + count);
            } else if (count == 0 || errno != EINTR) {
                return count == 0;
            }
        }
        return false;
    }

private:
    Folder::SystemCalls& calls_;
    int descriptor_;
};

// Reads `errno`, so it has to run before any clean-up call that may overwrite it.
std::string describeErrno(std::string_view verb, std::string_view name) {
    return fmt::format("cannot {} \"{}\": {}", verb, name, std::strerror(errno));
}

WriteResult refuseName(std::string_view name) {
    return {fmt::format("\"{}\" is not a name inside the folder", name)};
}

/// A folder that cannot be made shows when the file in it is created.
void makeParentFolders(const std::string& path) {
    // Makes each folder above the last part, outermost first: "/a/b/c" gives "/a" and then "/a/b".
    // The search starts at 1 to pass over a leading slash. A folder that already exists just makes
    // its mkdir fail, which is ignored.
    for (auto slash = path.find('/', 1); slash != path.npos; slash = path.find('/', slash + 1)) {
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    }
}

} // namespace

// Judges the text alone, without looking at the disk. One part that is empty, "." or ".." refuses
// the whole name, as in "a/../b". A NUL is refused because the system calls take C strings and
// would end the path there.
bool Folder::isConfinedName(std::string_view name) {
    const auto isPlain = [](const std::string& part) { return !part.empty() && part != "." && part != ".."; };
    return name.find('\0') == name.npos && name.find('\\') == name.npos &&
           std::ranges::all_of(split(name, "/"), isPlain);
}

std::optional<std::string> Folder::pathOf(std::string_view name) const {
    return isConfinedName(name) ? std::optional(fmt::format("{}/{}", path_, name)) : std::nullopt;
}

// Also true for a folder or another file that is not plain, for which `read` throws.
bool Folder::exists(std::string_view name) const {
    const auto path = pathOf(name);
    return path && ::access(path->c_str(), F_OK) == 0;
}

namespace {

/// What `read` gives of the file at `path`. None when there is no such file; throws `StorageError` for one that is
/// there but cannot be opened or is no plain file.
template <class Read>
auto readFile(Folder::SystemCalls& calls, const std::optional<std::string>& path, std::string_view name,
              const Read& read) -> std::optional<decltype(read(std::declval<const OpenFile&>()))> {
    // A name that is not confined reads like a missing file, not like an error.
    if (!path) {
        return std::nullopt;
    }
    // Not blocking keeps a pipe from holding the open; a link is refused rather than followed.
    const OpenFile file(calls, *path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (!file.isOpen()) {
        // Only a missing file gives none; other failures to open throw. ELOOP is what O_NOFOLLOW
        // yields when the last part of the path is a link.
        if (errno == ENOENT) {
            return std::nullopt;
        }
        throw StorageError(errno == ELOOP ? fmt::format("cannot read \"{}\": it is a link", name)
                                          : describeErrno("read", name));
    }
    // Asked of the open descriptor rather than the path, so the answer concerns the very file that
    // is read next.
    if (const auto kind = file.kind(); kind != S_IFREG) {
        throw StorageError(fmt::format("cannot read \"{}\": it is no plain file", name));
    }
    return read(file);
}

} // namespace

std::optional<Bytes> Folder::read(std::string_view name) const {
    return readFile(*calls_, pathOf(name), name, [name](const OpenFile& file) {
        Bytes bytes;
        // Both failures return false; the size tells them apart, since only a file over the limit
        // leaves more than the limit in `bytes`.
        if (!file.readAll(bytes, MAX_READ_BYTES)) {
            throw StorageError(bytes.size() > MAX_READ_BYTES
                                   ? fmt::format("cannot read \"{}\": it is larger than {} bytes", name, MAX_READ_BYTES)
                                   : describeErrno("read", name));
        }
        return bytes;
    });
}

std::optional<Folder::Part> Folder::readPart(std::string_view name, std::uint64_t offset, std::size_t length) const {
    return readFile(*calls_, pathOf(name), name, [&](const OpenFile& file) {
        Part part;
        const std::optional<std::uint64_t> size = file.size();
        // Bounds the buffer by what the file holds, however large `length` is. Of a file of 100
        // bytes, 50 from offset 90 give 10; an offset of 100 or more gives an empty part that
        // still carries the file's size.
        const std::uint64_t available = size && offset < *size ? *size - offset : 0;
        if (!size ||
            !file.readAt(part.bytes, offset, static_cast<std::size_t>(std::min<std::uint64_t>(length, available)))) {
            throw StorageError(describeErrno("read", name));
        }
        part.fileSize = *size;
        return part;
    });
}

WriteResult Folder::write(std::string_view name, ByteView content) {
    const auto target = pathOf(name);
    if (!target) {
        return refuseName(name);
    }
    // In the same folder as the target, because a rename replaces a file in one step only within
    // one file system.
    const std::string temporary = *target + ".part";
    if (writeAtomically(name, *target, temporary, content)) {
        return {};
    }
    // Described before the unlink, which may set `errno` itself.
    WriteResult failure{describeErrno("write", name)};
    ::unlink(temporary.c_str());
    return failure;
}

bool Folder::writeAtomically(std::string_view name, const std::string& target, const std::string& temporary,
                             ByteView content) const {
    const auto may = [&](WriteStep step) { return mayTake(name, step); };
    makeParentFolders(target);
    if (!may(WriteStep::Create)) {
        return false;
    }
    const OpenFile file(*calls_, temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    // The chain stops at the first step that fails, and until the rename the target keeps its old
    // content. The flush comes before the rename so that, after a power cut, the name does not
    // lead to content that had not reached the disk.
    const bool replaced = file.isOpen() && may(WriteStep::Write) && file.writeAll(content) && may(WriteStep::Flush) &&
                          (!flushing_ || file.flush()) && may(WriteStep::Rename) &&
                          calls_->rename(temporary.c_str(), target.c_str()) == 0;
    if (replaced && flushing_) {
        // The new content is in place whether or not the folder's entry reaches the disk at once.
        OpenFile(*calls_, target.substr(0, target.rfind('/')), O_RDONLY | O_DIRECTORY).flush();
    }
    return replaced;
}

WriteResult Folder::rename(std::string_view from, std::string_view to) {
    const auto source = pathOf(from);
    const auto target = pathOf(to);
    if (!source || !target) {
        // Names the refused one, and `from` when both are.
        return refuseName(source ? to : from);
    }
    makeParentFolders(*target);
    return {calls_->rename(source->c_str(), target->c_str()) == 0 ? "" : describeErrno("rename", from)};
}

WriteResult Folder::remove(std::string_view name) {
    const auto path = pathOf(name);
    if (!path) {
        return refuseName(name);
    }
    // A file that is already gone counts as removed.
    return {::unlink(path->c_str()) == 0 || errno == ENOENT ? "" : describeErrno("remove", name)};
}

WriteResult Folder::append(std::string_view name, ByteView content) {
    const auto path = pathOf(name);
    if (!path) {
        return refuseName(name);
    }
    makeParentFolders(*path);
    if (!mayTake(name, WriteStep::Create)) {
        return {describeErrno("append to", name)};
    }
    // As for reading: a pipe does not hold the open, and a link is refused rather than followed.
    const OpenFile file(*calls_, *path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK);
    // The size from before the write marks where to cut back to. If 30 of 50 bytes reach a file of
    // 100 and the write then fails, it returns to 100.
    struct stat before {};
    if (!file.isOpen() || ::fstat(file.descriptor(), &before) != 0) {
        return {describeErrno("append to", name)};
    }
    if (!S_ISREG(before.st_mode)) {
        return {fmt::format("cannot append to \"{}\": it is no plain file", name)};
    }
    if (mayTake(name, WriteStep::Write) && file.writeAll(content) && mayTake(name, WriteStep::Flush) &&
        (!flushing_ || file.flush())) {
        return {};
    }
    // Taken before ftruncate can replace the reason. If the cut fails as well, its own reason is
    // added to the message.
    WriteResult failure{describeErrno("append to", name)};
    // What did reach the file would stand in front of the next append.
    if (::ftruncate(file.descriptor(), before.st_size) != 0) {
        failure.error += fmt::format("; cut back to {} bytes: {}", before.st_size, std::strerror(errno));
    }
    return failure;
}

Folder::SystemCalls& Folder::systemCalls() {
    // One stateless instance, made on first use and shared by each folder that has not been given
    // other calls.
    static SystemCalls calls;
    return calls;
}

int Folder::SystemCalls::open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

ssize_t Folder::SystemCalls::write(int descriptor, const void* bytes, std::size_t size) {
    return ::write(descriptor, bytes, size);
}

int Folder::SystemCalls::fsync(int descriptor) {
    return ::fsync(descriptor);
}

int Folder::SystemCalls::rename(const char* from, const char* to) {
    return std::rename(from, to);
}

int Folder::SystemCalls::close(int descriptor) {
    return ::close(descriptor);
}

bool Folder::mayTake(std::string_view name, WriteStep step) const {
    const bool fails = shouldFail_ && shouldFail_(name, step);
    // Set even when the step may go ahead, so an injected fault is reported as an I/O error. A
    // real call that fails afterwards puts its own reason in place.
    errno = EIO;
    return !fails;
}

} // namespace rollgrave::inline engine
