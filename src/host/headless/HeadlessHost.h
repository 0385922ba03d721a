#pragma once

#include "engine/display/texture/Bitmap.h"
#include "engine/runtime/Runtime.h"
#include "host/StorageLock.h"
#include "host/headless/TemporaryFolder.h"

#include <optional>

namespace rollgrave::host {

/// A phone without a window: a virtual clock and a seeded random source. It runs as fast as the processor allows.
class HeadlessHost : public Host {
public:
    struct Setup {
        DeviceFacts device;
        /// Empty for a temporary folder that goes with the host. A named one is locked for as long as the host
        /// lives, as the desktop's is, so that a second copy of the game cannot write over what the first stored.
        std::string storageFolder;
        std::string applicationFolder; ///< Empty for the folder of the running program.
        std::uint64_t seed = 1;
        std::int64_t unixSeconds = 1'750'000'000; ///< Where the virtual clock starts.
        bool hasNetwork = true;
        bool printsLog = false; ///< To standard error, instead of keeping it for `console`.
        /// Provides further ports to each new run.
        std::function<void(Runtime&)> onAttach;
    };

    HeadlessHost() : HeadlessHost(Setup()) {}
    /// Throws `std::runtime_error` when another host holds the storage folder, or it cannot be opened.
    explicit HeadlessHost(Setup setup);

    /// Changes take effect in the next run.
    Setup& setup() { return setup_; }

    /// One tick. While a real request is in flight it waits first, so that the virtual clock stands still.
    void step();
    void run(double seconds);
    /// Steps until `done` holds; false when it still does not after `limitSeconds` of virtual time.
    bool runUntil(const std::function<bool()>& done, double limitSeconds = 120);
    /// Sets the wall clock forwards or back, as the player can; no timer notices.
    void shiftClock(double seconds) { unixSeconds_ += seconds; }

    /// The screen through the real renderer, at `scale` pixels per unit; `savePng` writes it to a file.
    Bitmap screenshot(double scale = 1);

    /// The uncaught errors, the missing content and the warnings and errors logged since the last call.
    std::vector<std::string> takeProblems() { return std::exchange(problems_, {}); }
    /// Everything printed so far.
    const std::string& console() const { return console_; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    bool keepsAwake() const { return keepAwake_; }
    const SystemModes& systemModes() const { return systemModes_; }

    void attach(Runtime& runtime) override;
    const DeviceFacts& device() const override { return setup_.device; }
    std::string storageFolder() const override;
    std::string applicationFolder() const override;
    std::uint64_t randomSeed() override { return setup_.seed + runCount_++; }
    std::int64_t unixMilliseconds() const override;
    int utcOffsetSeconds() const override { return 0; }
    bool hasActiveNetwork() const override { return setup_.hasNetwork; }
    void print(std::string_view line) override;
    bool openUrl(std::string_view address) override;
    std::string clipboardText() const override { return clipboard_; }
    void setClipboardText(std::string_view text) override { clipboard_ = text; }
    void setKeepAwake(bool keepAwake) override { keepAwake_ = keepAwake; }
    void setSystemModes(const SystemModes& modes) override { systemModes_ = modes; }

private:
    Setup setup_;
    std::optional<TemporaryFolder> temporaryStorage_;
    std::optional<StorageLock> storageLock_;
    double unixSeconds_; ///< The wall clock, less the ticks so far.
    std::int64_t ticks_ = 0;
    std::uint64_t runCount_ = 0;
    std::vector<std::string> problems_;
    std::vector<std::string> openedUrls_;
    std::string console_;
    std::string clipboard_;
    bool keepAwake_ = false;
    SystemModes systemModes_;
};

} // namespace rollgrave::host
