#pragma once

#include "engine/runtime/Runtime.h"

namespace rollgrave::host {

/// The computer as a phone: its real clock, console, clipboard and browser. SDL's video must be running.
class DesktopHost final : public Host {
public:
    /// `onAttach` provides the ports of each new run.
    DesktopHost(DeviceFacts device, std::string storageFolder, std::function<void(Runtime&)> onAttach);

    void attach(Runtime& runtime) override;
    const DeviceFacts& device() const override { return device_; }
    std::string storageFolder() const override { return storageFolder_; }
    std::string applicationFolder() const override;
    std::uint64_t randomSeed() override;
    std::int64_t unixMilliseconds() const override;
    int utcOffsetSeconds() const override;
    bool hasActiveNetwork() const override;
    void print(std::string_view line) override;
    bool openUrl(std::string_view address) override;
    std::string clipboardText() const override;
    void setClipboardText(std::string_view text) override;
    void setKeepAwake(bool keepAwake) override;
    void setSystemModes(const SystemModes& /*modes*/) override {}

private:
    DeviceFacts device_;
    std::string storageFolder_;
    std::function<void(Runtime&)> onAttach_;
};

/// The user's preferred language, or "en".
std::string systemLanguage();
/// The processor's instruction set as the kernel names it, or "unknown".
std::string systemArchitecture();

} // namespace rollgrave::host
