#pragma once

#include "engine/runtime/Runtime.h"

#include <cstddef>
#include <cstdint>

/// What each fuzz target defines: it takes one input, and crashes, or throws what it does not expect, at a fault. It
/// returns 0, or -1 for an input that the fuzzer is not to keep and change further.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace rollgrave::fuzz {

/// A phone without screen, sound or network, whose clock stands still, for the readers that need a run.
class StillHost final : public Host {
public:
    StillHost();

    void attach(Runtime& runtime) override;
    const DeviceFacts& device() const override { return device_; }
    std::string storageFolder() const override { return storage_; }
    std::string applicationFolder() const override;
    std::uint64_t randomSeed() override { return 1; }
    std::int64_t unixMilliseconds() const override { return 1'750'000'000'000; }
    int utcOffsetSeconds() const override { return 0; }
    bool hasActiveNetwork() const override { return false; }
    void print(std::string_view) override {}
    bool openUrl(std::string_view) override { return false; }
    std::string clipboardText() const override { return {}; }
    void setClipboardText(std::string_view) override {}
    void setKeepAwake(bool) override {}
    void setSystemModes(const SystemModes&) override {}

private:
    DeviceFacts device_;
    std::string storage_; ///< A fresh temporary folder, removed as the program ends.
};

/// The run of the program's host, made on first use. The packed content is in its application folder, and its storage
/// folder stays the same from one run to the next.
Runtime& run();
/// Ends the run, if there is one, and starts another, so that nothing that one input left in memory meets the next.
Runtime& newRun();
/// Ends the run, if there is one, for a target that goes on to start a game of its own.
void endRun();

} // namespace rollgrave::fuzz
