#pragma once

#include "core/data/IPreloader.h"
#include "engine/runtime/EventDispatcher.h"

namespace rollgrave::core {

/// Turns an empty run into a loaded game, and reports its progress to the loading screen.
class DataLoader : public EventDispatcher {
public:
    static constexpr std::string_view LOAD_COMPLETE = "loadComplete";
    static constexpr std::string_view LOAD_ERROR = "loadError";

    virtual void start() = 0;

    /// Null when there is none, or no longer.
    std::shared_ptr<IPreloader> preloader() const { return preloader_.lock(); }
    void setPreloader(std::weak_ptr<IPreloader> preloader) { preloader_ = std::move(preloader); }

protected:
    /// Percent.
    int getProgress() const { return progress_; }
    void onProgress(int percent);
    /// For a small step that is done.
    void incProgress();
    void onComplete() { dispatchEventWith(LOAD_COMPLETE); }
    void onError() { dispatchEventWith(LOAD_ERROR); }

private:
    std::weak_ptr<IPreloader> preloader_;
    int progress_ = 0;
};

} // namespace rollgrave::core
