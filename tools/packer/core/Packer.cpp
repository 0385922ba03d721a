/*
 * Plans the jobs of the given steps, runs in parallel those whose last record no longer holds,
 * then removes what has fallen out of use and stores the new records. During the parallel part a
 * job changes just its own `PlannedJob` and reads the shared manifest of the previous run. Removal
 * waits until the jobs are done, because a file may have passed from one job to another.
 */
#include "packer/core/Packer.h"

#include "core/text/Languages.h"
#include "packer/core/Files.h"
#include "packer/core/Parallel.h"

#include <filesystem>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace rollgrave::packer {

// The field names become the keys of the manifest. Renaming one makes older manifests unreadable,
// and `readManifest` then starts from nothing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(JobRecord, code, inputs, listings, outputs, cacheEntries)

namespace {

using Manifest = std::map<std::string, JobRecord>;

constexpr const char* MANIFEST_FILE = "manifest.json";
/// Stands in a failed job's record for the code fingerprint, which it never equals.
constexpr const char* FAILED_CODE = "failed";

struct PlannedJob {
    std::string name;
    std::string code;
    Plan::Work work;
    JobRecord record;
    bool ran = false;
    std::vector<std::string> errors;
};

// A missing or unreadable manifest counts as empty: every job runs, and files of earlier runs are
// no longer known to `removeUnused`.
Manifest readManifest(const Folders& folders) {
    try {
        return nlohmann::json::parse(readFile(folders.cache + "/" + MANIFEST_FILE).value_or("{}")).get<Manifest>();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

std::string codeFingerprint(const PackOptions& options, const Step& step) {
    // Which tables there are, and how a text gives its translations, is compiled into the packer.
    std::string sources = fmt::format("{}", fmt::join(core::LANGUAGES, " "));
    if (!options.codeFolder.empty()) {
        // The shared core counts for each step, so a change there runs everything again, while a
        // change in a step's own folder touches that step alone.
        for (const std::string& folder : {options.codeFolder + "/core", options.codeFolder + "/" + step.name}) {
            for (const std::string& file : listFiles(folder)) {
                sources += readFile(folder + "/" + file).value_or("");
            }
        }
    }
    return fingerprint(sources);
}

std::vector<PlannedJob> planJobs(const std::vector<Step>& steps, const PackOptions& options, const Folders& folders) {
    std::vector<PlannedJob> jobs;
    for (const Step& step : steps) {
        Plan plan(folders);
        step.plan(plan);
        const std::string code = codeFingerprint(options, step);
        for (const auto& [name, work] : plan.jobs()) {
            // The step's name in front keeps equal job names of two steps apart in the manifest.
            jobs.push_back({step.name + "/" + name, code, work, {}, false, {}});
        }
    }
    return jobs;
}

void runJob(PlannedJob& planned, const Manifest& previous, const Folders& folders) {
    Job job(folders, planned.code);
    if (const auto found = previous.find(planned.name); found != previous.end()) {
        // Taken over before the check, so that both an unchanged job and a failing one keep their
        // old record.
        planned.record = found->second;
        if (job.isUpToDate(planned.record)) {
            return;
        }
    }
    planned.ran = true;
    try {
        planned.work(job);
        // Replaces the old record only after the work has succeeded, which drops outputs no longer
        // made.
        planned.record = job.record();
        return;
    } catch (const SourceError& error) {
        planned.errors = error.faults();
    } catch (const std::exception& error) {
        planned.errors = {planned.name + ": " + error.what()};
    }
    // The files of the last good run stay, so that mending a slip costs no more than the edit itself.
    planned.record.code = FAILED_CODE;
    // Adds what the failed run made before it stopped, so a later run can still remove it. Old
    // outputs {a} and a failed run that wrote {b} leave {a, b}.
    planned.record.outputs.insert(job.record().outputs.begin(), job.record().outputs.end());
    planned.record.cacheEntries.insert(job.record().cacheEntries.begin(), job.record().cacheEntries.end());
}

void removeUnused(const Manifest& previous, const Manifest& current, std::set<std::string> JobRecord::*files,
                  const std::string& folder) {
    // Gathered over all current jobs, so a file that moved to another job is kept.
    std::set<std::string> used;
    for (const auto& [name, record] : current) {
        used.insert((record.*files).begin(), (record.*files).end());
    }
    for (const auto& [name, record] : previous) {
        for (const std::string& file : record.*files) {
            if (!used.contains(file)) {
                // A file that is already gone is no error here.
                std::filesystem::remove(folder + "/" + file);
            }
        }
    }
}

} // namespace

PackReport pack(const std::vector<Step>& steps, const PackOptions& options) {
    // Strips trailing slashes, so that "out/" keeps its cache in "out.cache" and not in
    // "out/.cache".
    const std::string output = options.outputFolder.substr(0, options.outputFolder.find_last_not_of('/') + 1);
    const Folders folders{options.contentFolder, output, output + ".cache"};
    const Manifest previous = readManifest(folders);
    std::vector<PlannedJob> jobs = planJobs(steps, options, folders);
    parallelFor(jobs.size(), [&](size_t index) { runJob(jobs[index], previous, folders); });

    PackReport report;
    Manifest current;
    // Goes in planned order, so the report does not depend on which thread finished first.
    for (PlannedJob& job : jobs) {
        if (job.ran) {
            report.jobsRun.push_back(job.name);
        }
        report.errors.insert(report.errors.end(), job.errors.begin(), job.errors.end());
        current[job.name] = std::move(job.record);
    }
    removeUnused(previous, current, &JobRecord::outputs, folders.output);
    removeUnused(previous, current, &JobRecord::cacheEntries, folders.cache);
    // Written last: if a removal throws, the old manifest stays and still names the files to
    // remove next time.
    writeFile(folders.cache + "/" + MANIFEST_FILE, nlohmann::json(current).dump());
    return report;
}

} // namespace rollgrave::packer
