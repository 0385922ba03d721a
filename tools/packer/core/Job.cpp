/*
 * Gives a job its files and notes what it reads, lists, writes and caches, so that a later run can
 * hold that record against the disk with `isUpToDate`. The mutex guards the record while several
 * threads work on the job. `record` hands it out without a lock, so it is to be read once the work
 * has ended.
 */
#include "packer/core/Job.h"

#include "packer/core/Files.h"

#include <algorithm>
#include <filesystem>
#include <fmt/ranges.h>

namespace rollgrave::packer {

Job::Job(Folders folders, std::string code) : folders_(std::move(folders)) {
    record_.code = std::move(code);
}

std::string Job::read(const std::string& file) {
    std::optional<std::string> bytes = readFile(contentPath(file));
    if (!bytes) {
        fail({file}, "cannot be read");
    }
    const std::scoped_lock lock(mutex_);
    // Fingerprints the very bytes that are returned, so the record matches what the job saw.
    record_.inputs[file] = fingerprint(*bytes);
    return std::move(*bytes);
}

std::vector<std::string> Job::list(const std::string& folder, std::string_view suffix) {
    const std::string pattern = fmt::format("{}*{}", folder, suffix);
    const std::scoped_lock lock(mutex_);
    // Recording the names found makes a job run again when a matching file is added, removed or
    // renamed, even one that it did not read.
    record_.listings[pattern] = listingFingerprint(pattern);
    std::vector<std::string> files = listFiles(contentPath(folder), suffix);
    for (std::string& file : files) {
        file = folder + "/" + file;
    }
    return files;
}

void Job::write(const std::string& file, std::string_view bytes) {
    if (file.starts_with('/') || file.find("..") != std::string::npos) {
        fail({file}, "lies outside the output folder");
    }
    {
        const std::scoped_lock lock(mutex_);
        // The name is claimed before the file is written, so two threads cannot both go on with
        // it.
        if (!record_.outputs.insert(file).second) {
            fail({file}, "is written twice");
        }
    }
    const std::string path = folders_.output + "/" + file;
    // Equal bytes leave the file and its modification time alone.
    if (readFile(path) != bytes) {
        writeFile(path, bytes);
    }
}

void Job::write(const std::string& file, std::span<const std::uint8_t> bytes) {
    write(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string Job::cached(std::string_view key, const std::function<std::string()>& make) {
    // The step's code is part of the name, so a change to the sources leads to new entries.
    const std::string entry = fingerprint(record_.code + fingerprint(key));
    {
        const std::scoped_lock lock(mutex_);
        // Noted even when the entry already exists; otherwise `removeUnused` would delete it after
        // the run.
        record_.cacheEntries.insert(entry);
    }
    const std::string path = folders_.cache + "/" + entry;
    if (std::optional<std::string> bytes = readFile(path)) {
        return std::move(*bytes);
    }
    // Runs without the lock, so `make` may use this job. Two threads with one key may both do the
    // work.
    std::string bytes = make();
    writeFile(path, bytes);
    return bytes;
}

bool Job::isUpToDate(const JobRecord& previous) const {
    const auto sameBytes = [&](const auto& input) {
        const std::optional<std::string> bytes = readFile(contentPath(input.first));
        return bytes && fingerprint(*bytes) == input.second;
    };
    const auto sameNames = [&](const auto& listing) { return listingFingerprint(listing.first) == listing.second; };
    const auto present = [&](const std::string& file) { return std::filesystem::exists(folders_.output + "/" + file); };
    // The code is compared first, which spares reading files after a code change or a failed run.
    // Outputs need only exist; their bytes are not compared.
    return previous.code == record_.code && std::ranges::all_of(previous.inputs, sameBytes) &&
           std::ranges::all_of(previous.listings, sameNames) && std::ranges::all_of(previous.outputs, present);
}

std::string Job::contentPath(const std::string& file) const {
    return file.starts_with('/') ? file : folders_.content + "/" + file;
}

std::string Job::listingFingerprint(const std::string& pattern) const {
    // Splits at the last star, so a suffix must not contain one.
    const size_t star = pattern.rfind('*');
    const auto files = listFiles(contentPath(pattern.substr(0, star)), pattern.substr(star + 1));
    return fingerprint(fmt::format("{}", fmt::join(files, "\n")));
}

} // namespace rollgrave::packer
