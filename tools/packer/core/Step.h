#pragma once

#include "packer/core/Job.h"

namespace rollgrave::packer {

/// The jobs that one step asks for. They run in parallel, each only when a file that it read has changed.
class Plan {
public:
    using Work = std::function<void(Job&)>;

    explicit Plan(Folders folders) : listing_(std::move(folders), "") {}

    /// The files below a content folder that end with `suffix`, for making one job of each.
    std::vector<std::string> list(const std::string& folder, std::string_view suffix) {
        return listing_.list(folder, suffix);
    }

    /// `name` is unique within the step and decides the work: capture nothing that it does not imply.
    void add(const std::string& name, Work work) { jobs_[name] = std::move(work); }

    const std::map<std::string, Work>& jobs() const { return jobs_; }

private:
    Job listing_;
    std::map<std::string, Work> jobs_;
};

/// One kind of content.
struct Step {
    std::string name; ///< Also its folder among the packer's sources: editing those runs its jobs again.
    std::function<void(Plan&)> plan;
};

} // namespace rollgrave::packer
