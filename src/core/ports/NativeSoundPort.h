#pragma once

#include "core/ports/OptionalPort.h"

namespace rollgrave::core {

/// The low-latency effect player that Android phones have.
class NativeSoundPort : public OptionalPort<NativeSoundPort> {
public:
    virtual bool isSupported() const { return false; }
    /// Gives the id under which the file can be played.
    virtual int loadEffect(const std::string& /*path*/) { return -1; }
    /// Once, at full volume and normal rate.
    virtual void playEffect(int /*id*/) {}
    virtual void stopAll() {}
};

} // namespace rollgrave::core
