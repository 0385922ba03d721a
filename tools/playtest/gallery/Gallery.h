#pragma once

#include "playtest/Session.h"
#include "playtest/gallery/TextBoxes.h"

namespace rollgrave::playtest {

/// A picture of every screen and window, each staged in a game of its own.
class Gallery {
public:
    /// Brings the game from the quiet map of a player at `level` to what is to be pictured.
    using Staging = std::function<void(Session&)>;

    static constexpr int DEFAULT_LEVEL = 12;

    struct Request {
        std::string folder;
        std::string filter; ///< Only the pictures whose name contains this.
        double scale = 0.5;
        bool turned = false; ///< The device is turned to landscape before each picture is taken.
        /// Instead of pictures: that no text of any window leaves its box or the screen, upright and turned.
        bool checkTexts = false;
        /// With `checkTexts`: where to write the boxes that the windows draw each text in, rather than compare them
        /// with those packed for the language.
        std::string textBoxesFile;
    };

    Gallery();

    /// Pictured the moment the staging returns.
    void addMoment(std::string name, Staging staging, int level = DEFAULT_LEVEL);
    /// Pictured when everything has come to rest.
    void addScreen(std::string name, Staging staging, int level = DEFAULT_LEVEL);
    /// Also checks that this window is on top. A second picture of one class is named "ClassName-variant".
    void addWindow(std::string name, Staging staging, int level = DEFAULT_LEVEL);

    /// The names of the pictures, in the order in which they are drawn.
    std::vector<std::string> names() const;

    /// Writes NAME.png for each, or checks the texts of each window. Throws `Failure`, naming all that failed.
    void draw(const Session::Options& options, const Request& request) const;

private:
    struct Exhibit {
        std::string name;
        Staging staging;
        int level;
        bool window = false;
        bool tablet = false; ///< Drawn on a tablet's screen instead of the phone's.
    };

    static Session::Options optionsFor(const Session::Options& options, const Exhibit& exhibit);

    /// Adds a copy of some of the pictures drawn on a tablet, named "tablet-NAME".
    void addTabletViews();
    /// Stages it and checks the texts of its window, upright and then turned, noting where each text on the stage is
    /// drawn.
    static void checkTexts(const Session::Options& options, const Exhibit& exhibit, TextBoxes& boxes);

    std::vector<Exhibit> exhibits_;
};

/// Brings a player of level 20 or more to the screen of the levels against time.
void enterOffer(Session& session);

/// The level of the boss that closes that area of the map. Throws `Failure` when the design has none.
int areaBossLevel(int area);
/// The first row of the table of bonus levels. Throws `Failure` when it is empty.
int firstBonusLevel();

// Each of these has a file of its own.
void addScreens(Gallery& gallery);
void addFieldSights(Gallery& gallery);
void addSandboxScreens(Gallery& gallery);
void addLevelWindows(Gallery& gallery);
void addResultWindows(Gallery& gallery);
void addShopWindows(Gallery& gallery);
void addTesterScreens(Gallery& gallery);

} // namespace rollgrave::playtest
