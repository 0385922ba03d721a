#pragma once

#include "core/resources/ResourceEntry.h"
#include "engine/runtime/Scope.h"

namespace rollgrave::core {

/// A named set of files that is loaded once, when it is first needed.
class ResourcePack : public std::enable_shared_from_this<ResourcePack> {
public:
    /// Dispatched on the bus; the payload is the `std::shared_ptr<ResourcePack>`.
    static constexpr std::string_view EVENT_LOADED = "loaded";

    /// The pack of that id. Only the first call's files count.
    static std::shared_ptr<ResourcePack> of(const std::string& id, ResourceEntries resources,
                                            std::vector<std::string> animNames = {});
    /// Null for an unknown id.
    static std::shared_ptr<ResourcePack> getById(const std::string& id);

    /// Calls back at once when the pack is loaded already.
    void load(Callback callback = {});
    bool isLoaded() const { return state_ == State::Loaded; }
    /// Unloads the files and takes the pack out of the registry.
    void free();

private:
    enum class State { NotLoaded, Loading, Loaded };

    ResourcePack(std::string id, ResourceEntries resources, std::vector<std::string> animNames);

    std::string id_;
    ResourceEntries resources_;
    std::vector<std::string> animNames_;
    State state_;
    Scope scope_;
};

} // namespace rollgrave::core
