#pragma once

#include "playtest/Session.h"
#include "playtest/bot/Bot.h"

namespace rollgrave::playtest {

/// Plays levels on the real field with nothing around it: no map, panels or windows, and no progress.
class BareField {
public:
    struct Play {
        bool won = false;
        int turns = 0;
        double seconds = 0; ///< of game time from the first shot on, with none spent on aiming
        int score = 0;
        int stars = 0;
        int tickets = 0;
    };

    /// A play that takes longer counts as lost.
    static constexpr int MAX_TURNS = 40;

    explicit BareField(Session::Options options);
    ~BareField();

    std::vector<int> levelIds() const;
    /// Why the game's check of a level update would refuse the level as the table holds it; empty when it takes it.
    static std::string problemInUpdate(int levelId);
    /// The same arguments give the same play, whatever was played before. It stops, undecided, after `maxTurns`; with
    /// `skipsTedious`, it skips each volley that drags on, as `playVolley` does.
    Play play(int levelId, Bot::Skill skill, std::uint64_t seed, int maxTurns = MAX_TURNS, bool skipsTedious = true);

private:
    class Surroundings;

    std::unique_ptr<Surroundings> surroundings_;
    Session session_;
};

} // namespace rollgrave::playtest
