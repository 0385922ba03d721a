#pragma once

#include "playtest/Session.h"

namespace rollgrave::playtest {

/// A picture of every screen and window, each staged in a game of its own.
class Gallery {
public:
    /// Brings the game from the quiet map of a player at `level` to what is to be pictured.
    using Staging = std::function<void(Session&)>;

    static constexpr int DEFAULT_LEVEL = 12;

    Gallery();

    void addScreen(std::string name, Staging staging, int level = DEFAULT_LEVEL);
    /// Also checks that this window is on top. A second picture of one class is named "ClassName-variant".
    void addWindow(std::string name, Staging staging, int level = DEFAULT_LEVEL);

    /// Writes `folder`/NAME.png for each name that contains `filter`. Throws `Failure`, naming all that failed.
    void draw(const Session::Options& options, const std::string& folder, std::string_view filter, double scale) const;

private:
    struct Exhibit {
        std::string name;
        Staging staging;
        int level;
    };

    std::vector<Exhibit> exhibits_;
};

/// Brings a player of level 20 or more to the screen of the levels against time.
void enterOffer(Session& session);

// Each of these has a file of its own.
void addScreens(Gallery& gallery);
void addSandboxScreens(Gallery& gallery);
void addLevelWindows(Gallery& gallery);
void addResultWindows(Gallery& gallery);
void addShopWindows(Gallery& gallery);
void addTesterScreens(Gallery& gallery);

} // namespace rollgrave::playtest
