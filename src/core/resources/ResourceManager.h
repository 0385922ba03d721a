#pragma once

#include "core/resources/ResourceLoader.h"

#include <deque>
#include <limits>
#include <set>

namespace rollgrave::core {

/// Runs loading jobs one after another, and knows which files are loaded.
class ResourceManager {
public:
    /// The address of a resource path.
    static std::string getAsset(std::string_view name);

    /// A job equal to one that waits or runs is dropped, and its callbacks never run.
    void load(ResourceLoader job);
    /// No job starts while locked.
    void lock() { locked_ = true; }
    void unlock();

    /// The url is compared in the form in which its job got it.
    bool isPartLoaded(const std::string& url) const { return loadedUrls_.contains(url); }
    /// Removes every asset named as an entry is. The descriptions from a symbol file stay.
    void unload(const ResourceEntries& entries);

    /// Replaces the list of the game's resources, making their urls absolute.
    void updateFromServer(const ResourceEntries& list);
    const ResourceEntries& getAll() const { return all_; }
    /// Those of the list that a player of that level needs at start-up.
    ResourceEntries getNeedToLoadAssets(int level = std::numeric_limits<int>::max()) const;

private:
    void startNext();
    void onJobDone();

    ResourceEntries all_;
    std::deque<ResourceLoader> jobs_; ///< The running job stays at the front.
    std::set<std::string> loadedUrls_;
    bool running_ = false;
    bool locked_ = false;
};

} // namespace rollgrave::core
