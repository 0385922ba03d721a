#pragma once

#include "packer/core/SourceText.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <span>

namespace rollgrave::packer {

struct Folders {
    std::string content;
    std::string output;
    std::string cache;
};

/// What one run of a job depended on and made.
struct JobRecord {
    std::string code;                            ///< Fingerprint of the step's own sources.
    std::map<std::string, std::string> inputs;   ///< File to the fingerprint of its bytes.
    std::map<std::string, std::string> listings; ///< "folder*suffix" to the fingerprint of the names found.
    std::set<std::string> outputs;
    std::set<std::string> cacheEntries;
};

/// A job's only way to its files. It notes what is read, so the job runs again exactly when that changes.
/// Every method may be called from several threads.
class Job {
public:
    Job(Folders folders, std::string code);

    /// The bytes of a file of the content folder, or of an absolute path. Fails when there is none.
    std::string read(const std::string& file);
    std::vector<Line> lines(const std::string& file) { return readLines(file, read(file)); }
    std::vector<Line> outline(const std::string& file) { return readOutline(file, read(file)); }

    /// The files below a content folder that end with `suffix`, sorted, as `read` takes them.
    std::vector<std::string> list(const std::string& folder, std::string_view suffix);

    /// Writes a file of the output folder.
    void write(const std::string& file, std::string_view bytes);
    void write(const std::string& file, std::span<const std::uint8_t> bytes);

    /// What `make` gave for the same `key` in the last run, or else its result now. For the costly parts of a large
    /// job.
    std::string cached(std::string_view key, const std::function<std::string()>& make);

    const JobRecord& record() const { return record_; }

    /// Whether a run now would do just what the recorded run did.
    bool isUpToDate(const JobRecord& previous) const;

private:
    std::string contentPath(const std::string& file) const;
    std::string listingFingerprint(const std::string& pattern) const;

    Folders folders_;
    JobRecord record_;
    std::mutex mutex_;
};

} // namespace rollgrave::packer
