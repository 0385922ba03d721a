#pragma once

#include "engine/runtime/Audio.h"

#include <map>
#include <optional>
#include <vector>

namespace rollgrave::host {

/// The sound of a host without a loudspeaker: sounds last their time on the run's clock, and tests can ask what plays.
class SilentAudio final : public Audio {
public:
    SoundPtr decode(std::string_view name, ByteView file) override;
    SoundChannel play(const SoundPtr& sound, Playback playback) override;
    void setGlobalVolume(double volume) override { globalVolume_ = volume; }

    /// How often a sound of that name has been started.
    int playCount(const std::string& name) const;
    /// The sounds that could be heard now, with their volumes.
    std::map<std::string, double> audible() const;

private:
    struct Clip;
    struct Voice;

    std::vector<std::shared_ptr<Voice>> voices_;
    std::map<std::string, int> playCounts_;
    double globalVolume_ = 1;
};

} // namespace rollgrave::host
