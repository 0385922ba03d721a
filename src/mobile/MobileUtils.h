#pragma once

#include "mobile/GraphicsRestore.h"

#include <ctime>
#include <optional>

namespace rollgrave::mobile {

/// The small platform operations: the back key, screen metrics, time scale and dates.
class MobileUtils {
public:
    /// A dp is a pixel at 160 dots per inch. Both cut the fraction off.
    static int getDP(double pixels);
    static int getPixels(double dp);

    static bool isPortrait();
    /// A square stage is neither wide nor portrait.
    static bool isOrientationWide();
    /// An iPhone with a notch.
    static bool isIPhoneXVariant();
    static int getIphoneMul();
    /// Pixels.
    static int getIphoneSafeAreaTop();
    static int getIphoneSafeAreaBottom();

    /// Exits while loading; else closes the top window, or asks whether to leave the level or the game.
    static void clickBackButton();
    void addTextureRestoreListeners() { graphicsRestore_.install(); }

    /// Today's local date as the digits YYYYMMDD, with January as month 00. Stored, so it must stay that way.
    static int getDayNumber();
    /// "2025-02-03 09:05:07", in local time.
    static std::string getDateFormat(std::int64_t unixSeconds);
    static std::tm toLocalTime(std::int64_t unixSeconds);

    void CalcScreenDiagonal();
    /// Inches; measured once.
    double GetScreenDiagonal();
    /// Windows are the same size on every diagonal.
    static double GetWindowScale() { return 1; }

    /// Runs tweens and armatures at `normalTimeScale` times the build's own factor.
    void applyTimeScale() const;
    void resetTimeScale() const;

    /// Whether every file ships with the application. Names are resource names, or with `absolutePath` paths from
    /// the application's folder.
    static bool checkFiles(const std::vector<std::string>& files, bool absolutePath = false);

    double normalTimeScale = 1;

private:
    std::optional<double> screenDiagonal_;
    GraphicsRestore graphicsRestore_;
};

} // namespace rollgrave::mobile
