#pragma once

#include "engine/base/Bytes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/types.h>

namespace rollgrave::inline engine {

/// A file exists but cannot be read.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How a change to a folder went; true when it succeeded.
struct [[nodiscard]] WriteResult {
    std::string error; ///< Names the file and the reason; empty on success.

    explicit operator bool() const { return error.empty(); }
};

/// The files below one folder, read and written whole. Names are relative paths; one that would leave the folder
/// names no file. What is written is private to the user, and a file holds either its old or its new content.
class Folder {
public:
    enum class WriteStep { Create, Write, Flush, Rename };

    /// The system calls by which a folder opens, changes and flushes its files, each the call of the same name: the
    /// real ones, or, in a test, ones that watch what would survive a power cut.
    class SystemCalls {
    public:
        virtual ~SystemCalls() = default;
        virtual int open(const char* path, int flags, mode_t mode);
        virtual ssize_t write(int descriptor, const void* bytes, std::size_t size);
        virtual int fsync(int descriptor);
        virtual int rename(const char* from, const char* to);
        virtual int close(int descriptor);
    };

    /// The folder is made by the first write.
    explicit Folder(std::string path) : path_(std::move(path)) {}

    static bool isConfinedName(std::string_view name);

    const std::string& path() const { return path_; }
    /// None for a name that is not confined.
    std::optional<std::string> pathOf(std::string_view name) const;

    /// Bytes. A file is read whole into memory, so a larger one counts as damaged: it is far beyond anything that
    /// the game ships or keeps.
    static constexpr std::size_t MAX_READ_BYTES = std::size_t{64} << 20;

    bool exists(std::string_view name) const;
    /// None when there is no such file. Throws `StorageError` when it cannot be read, is larger than `MAX_READ_BYTES`,
    /// or is anything but a plain file: a link, however harmless, is not followed.
    std::optional<Bytes> read(std::string_view name) const;

    /// A stretch of a file, for one too large to be read whole.
    struct Part {
        Bytes bytes;              ///< Fewer than asked for where the file ends first.
        std::uint64_t fileSize{}; ///< Bytes.
    };
    /// `length` bytes from `offset`. None when there is no such file; throws `StorageError` as `read` does, whatever
    /// the file's size.
    std::optional<Part> readPart(std::string_view name, std::uint64_t offset, std::size_t length) const;

    WriteResult write(std::string_view name, ByteView content);
    /// Replaces `to`.
    WriteResult rename(std::string_view from, std::string_view to);
    /// Succeeds when there is no such file.
    WriteResult remove(std::string_view name);
    /// Adds `content` at the end of the file, which it makes when missing. A failure leaves the file as it was; a
    /// power cut in the middle may leave a part of `content` at its end, so callers frame what they append.
    WriteResult append(std::string_view name, ByteView content);

    /// Off, writes do not wait for the disk: for folders that need not survive a power cut.
    void setFlushing(bool flushing) { flushing_ = flushing; }
    /// For tests: a step of a write fails when `shouldFail` says so.
    using FaultInjector = std::function<bool(std::string_view name, WriteStep step)>;
    void injectFaults(FaultInjector shouldFail) { shouldFail_ = std::move(shouldFail); }
    /// For tests: every later call goes through `calls`, which must outlive them.
    void useSystemCalls(SystemCalls& calls) { calls_ = &calls; }

private:
    bool writeAtomically(std::string_view name, const std::string& target, const std::string& temporary,
                         ByteView content) const;
    /// False, with errno set, when the injected faults make `step` of writing `name` fail.
    bool mayTake(std::string_view name, WriteStep step) const;

    /// The real calls.
    static SystemCalls& systemCalls();

    std::string path_;
    SystemCalls* calls_ = &systemCalls();
    bool flushing_ = true;
    FaultInjector shouldFail_;
};

} // namespace rollgrave::inline engine
