/*
 * Answers the game's questions to its device from the computer: SDL serves the clipboard, browser,
 * screen saver and locale, and the system's libraries the clock, the network interfaces and the
 * architecture. Where a lookup fails, the caller gets a plain fallback, such as a zero offset or
 * no network. Each new run passes through attach, which adds the adapters before the constructor's
 * callback provides the ports.
 */
#include "host/desktop/DesktopHost.h"

#include "engine/base/Encoding.h"
#include "host/DormantAdapters.h"
#include "host/Paths.h"
#include "social/adapter/AdapterBuilder.h"

#include <SDL.h>
#include <chrono>
#include <ctime>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <random>
#include <sys/utsname.h>

namespace rollgrave::host {

namespace {

// SDL gives these results to the caller, who must release them with SDL_free; this pointer does so
// on every way out.
template <class T>
using SdlAllocated = std::unique_ptr<T, decltype(&SDL_free)>;

} // namespace

DesktopHost::DesktopHost(DeviceFacts device, std::string storageFolder, std::function<void(Runtime&)> onAttach)
    : device_(std::move(device)), storageFolder_(std::move(storageFolder)), onAttach_(std::move(onAttach)) {}

void DesktopHost::attach(Runtime& runtime) {
    addDormantAdapters(social::AdapterBuilder::instance());
    onAttach_(runtime);
}

std::string DesktopHost::applicationFolder() const {
    return executableFolder();
}

std::uint64_t DesktopHost::randomSeed() {
    std::random_device source;
    // One draw from the device is an unsigned int, too narrow for the seed; the distribution draws
    // as often as 64 bits need.
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

std::int64_t DesktopHost::unixMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int DesktopHost::utcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The offset is east of Greenwich and includes daylight saving: two hours ahead gives 7200.
    return ::localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

bool DesktopHost::hasActiveNetwork() const {
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool active = false;
    for (const ifaddrs* interface = interfaces; interface; interface = interface->ifa_next) {
        // The loop notes the answer instead of returning it, because the list must still be freed
        // as a whole.
        active = active || (interface->ifa_flags & IFF_UP) != 0;
    }
    ::freeifaddrs(interfaces);
    return active;
}

void DesktopHost::print(std::string_view line) {
    // A closed terminal is no reason to stop the game, so the result is not looked at.
    std::fputs(fmt::format("{}\n", line).c_str(), stderr);
}

bool DesktopHost::openUrl(std::string_view address) {
    // Other schemes, such as file, never reach the system's opener. The view is copied because SDL
    // needs a terminated string.
    return isWebAddress(address) && SDL_OpenURL(std::string(address).c_str()) == 0;
}

std::string DesktopHost::clipboardText() const {
    const SdlAllocated<char> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopHost::setClipboardText(std::string_view text) {
    SDL_SetClipboardText(std::string(text).c_str());
}

void DesktopHost::setKeepAwake(bool keepAwake) {
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

std::string systemArchitecture() {
    utsname system{};
    return uname(&system) == 0 ? system.machine : "unknown";
}

std::string systemLanguage() {
    // SDL lists the locales by preference and ends the list with a null language, so the first
    // entry is the one wanted and an empty list falls back on English. The country is left out.
    const SdlAllocated<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "en";
}

} // namespace rollgrave::host
