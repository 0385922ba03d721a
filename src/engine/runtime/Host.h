#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rollgrave::inline engine {

class Runtime;

/// What the phone says about itself.
struct DeviceFacts {
    std::string manufacturer = "Rollgrave Desktop";
    std::string os = "Linux";
    std::string language = "en";          ///< ISO 639-1.
    std::string architecture = "unknown"; ///< The processor's instruction set as the system names it, e.g. "aarch64".
    int screenWidth = 1080;               ///< Pixels, in portrait.
    int screenHeight = 1920;
    int dpi = 420;
    int videoPlanes = 0; ///< Hardware video planes under the GPU layer, as some phones offer; a desktop has none.
};

/// The phone that the game runs on. It outlives every `Runtime` made from it.
///
/// Larger services (`HttpClient`, sound, pictures, video, native extensions) are ports, provided in `attach`.
class Host {
public:
    virtual ~Host() = default;

    /// Called once by each new runtime, before any game code runs.
    virtual void attach(Runtime& runtime) = 0;

    virtual const DeviceFacts& device() const = 0;
    /// The player's private files.
    virtual std::string storageFolder() const = 0;
    /// The folder that holds "swf/".
    virtual std::string applicationFolder() const = 0;
    virtual std::uint64_t randomSeed() = 0;

    /// The wall clock, which the player can set forwards and back.
    virtual std::int64_t unixMilliseconds() const = 0;
    /// Local time minus UTC.
    virtual int utcOffsetSeconds() const = 0;

    /// Whether any network interface is up; the loopback counts.
    virtual bool hasActiveNetwork() const = 0;

    /// One line for the console.
    virtual void print(std::string_view line) = 0;
    /// Opens the browser. Refuses, with false, whatever is not http or https.
    virtual bool openUrl(std::string_view address) = 0;
    virtual std::string clipboardText() const = 0;
    virtual void setClipboardText(std::string_view text) = 0;
    virtual void setKeepAwake(bool keepAwake) = 0;

    /// What the phone's system is told of the game once, at its start.
    struct SystemModes {
        bool ambientAudio = false;     ///< The sound mixes with that of other apps and obeys the mute switch.
        bool runsInBackground = false; ///< Timers and network go on while the game is in the background.
        int idleThresholdSeconds = 0;  ///< Without input for this long, the player counts as idle; 0 for the default.
    };
    /// A desktop has nothing to set: it runs in the background, mixes sound and keeps no idle time of its own.
    virtual void setSystemModes(const SystemModes& modes) = 0;
};

} // namespace rollgrave::inline engine
