#pragma once

#include <optional>
#include <vector>

namespace rollgrave::inline engine {

/// Something that the world clock moves. It leaves the clock when it is destroyed.
class Animatable {
public:
    Animatable() = default;
    Animatable(const Animatable&) = delete;
    Animatable& operator=(const Animatable&) = delete;
    virtual ~Animatable();

    virtual void advanceTime(double seconds) = 0;

private:
    friend class WorldClock;

    class WorldClock* clock_ = nullptr;
    std::size_t index_ = 0;
};

/// The one clock of all skeletal animation. Anything may be added or removed while it advances.
class WorldClock {
public:
    /// The run's clock.
    static WorldClock& get();

    WorldClock() = default;
    WorldClock(const WorldClock&) = delete;
    WorldClock& operator=(const WorldClock&) = delete;
    ~WorldClock();

    /// Adding twice, or removing what is not there, does nothing. A newcomer first moves in the next advance.
    void add(Animatable& animatable);
    void remove(Animatable& animatable);
    bool contains(const Animatable& animatable) const { return animatable.clock_ == this; }

    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale; }

    /// A negative time stands for the time since the previous advance.
    void advanceTime(double seconds);

private:
    void closeGaps();

    std::vector<Animatable*> animatables_; ///< Null where one was removed.
    double timeScale_ = 1;
    std::optional<double> previousAdvance_;
};

} // namespace rollgrave::inline engine
