#pragma once

#include "engine/base/Random.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Folder.h"
#include "engine/runtime/GameClock.h"
#include "engine/runtime/Host.h"
#include "engine/runtime/Services.h"

namespace rollgrave::inline engine {

/// One run of the program on a host: its loop, clocks, folders, lifecycle, and all run-wide state.
/// At most one exists at a time, and `runtime()` gives it.
class Runtime final : public EventDispatcher {
public:
    static constexpr int TICKS_PER_SECOND = 60;
    static constexpr double TICK_SECONDS = 1.0 / TICKS_PER_SECOND;

    /// Sent on every tick, after the timers and the game clock; also in the background.
    static constexpr std::string_view TICK = "tick";
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    /// The last event of a run that ends in order.
    static constexpr std::string_view EXITING = "exiting";
    /// A callback threw; the data is the description.
    static constexpr std::string_view UNCAUGHT_ERROR = "uncaughtError";
    /// Content was asked for that is not there; the data is the description.
    static constexpr std::string_view MISSING_CONTENT = "missingContent";
    /// A warning or an error was written to the log; the data is the line.
    static constexpr std::string_view LOGGED_PROBLEM = "loggedProblem";

    explicit Runtime(Host& host);
    /// Drops all waiting work, then destroys the run-wide state in the reverse order of its making.
    ~Runtime() override;

    static Runtime* current();

    Host& host() { return host_; }
    EventLoop& loop() { return loop_; }
    GameClock& gameClock() { return gameClock_; }
    Services& services() { return services_; }
    /// For everything that decides the game.
    Random& random() { return random_; }
    /// For looks alone (particles, idle motion), so that they never change how a seeded game goes.
    Random& cosmeticRandom() { return cosmeticRandom_; }
    Folder& storage() { return storage_; }
    const Folder& applicationFolder() const { return applicationFolder_; }

    /// Runs the ticks that fit into `seconds`. After a stall only a few are caught up, but timers get all the time.
    void advance(double seconds);
    double secondsToNextTick() const { return TICK_SECONDS - untickedSeconds_; }
    /// One sixtieth of a second.
    void tick();
    /// One turn without moving a clock: polls the network and runs what is posted.
    void poll();

    /// In the foreground, and not covered.
    bool isActive() const { return active_; }
    /// The player brought the application to the foreground, or sent it away.
    void setActive(bool inForeground);
    bool isInForeground() const { return inForeground_; }
    /// A screen of the phone's own, such as the store's, opened over the application or closed.
    void addCover();
    void removeCover();
    /// Runs `callback` at once while the application is active, else right after its next activation.
    void runWhenActive(Callback callback);

    /// Sends `EXITING`, once; the host then ends the run.
    void exit();
    bool hasExited() const { return exited_; }

    void reportError(const std::string& description);
    /// `kind` is "symbol", "armature", "label", "texture", "sound" or "text".
    void reportMissing(std::string_view kind, std::string_view name);

private:
    void updateActive();
    void dispatchProtected(std::string_view type);

    Host& host_;
    EventLoop loop_;
    GameClock gameClock_{loop_};
    Random random_;
    Random cosmeticRandom_;
    Folder storage_;
    Folder applicationFolder_;
    Services services_;
    std::vector<Callback> waitingForActivation_;
    double untickedSeconds_ = 0;
    int covers_ = 0;
    bool inForeground_ = true;
    bool active_ = true;
    bool exited_ = false;
    bool reportingError_ = false;
};

/// Throws `std::logic_error` outside a run.
Runtime& runtime();

/// The run's one `T`, default-constructed on first use. This is what static accessors forward to.
template <class T>
T& runState() {
    return runtime().services().state<T>();
}

/// The implementation of the interface `Port` that a higher layer or the host provided, or null.
template <class Port>
Port* port() {
    return runtime().services().port<Port>();
}

/// `providePort<BankPort>(std::make_shared<BankWindows>())`. Replaces an earlier one; null withdraws it.
template <class Port>
void providePort(std::type_identity_t<std::shared_ptr<Port>> implementation) {
    runtime().services().provide<Port>(std::move(implementation));
}

/// Provides an object that outlives the run, or that withdraws itself when it goes.
template <class Port>
void providePort(std::type_identity_t<Port>& implementation) {
    providePort<Port>(std::shared_ptr<Port>(std::shared_ptr<Port>(), &implementation));
}

} // namespace rollgrave::inline engine
