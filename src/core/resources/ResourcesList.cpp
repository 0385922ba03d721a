/*
 * Builds the lists of files to load and, as a separate step, stamps version overrides onto them.
 * The list functions return fresh entries that carry no version. `updateVersions` stores the
 * overrides in run state and `applyVersions` reads them from there, so it has to run after the
 * update whose versions it should pick up.
 */
#include "core/resources/ResourcesList.h"

#include "core/log/Log.h"
#include "engine/base/Text.h"
#include "engine/runtime/Runtime.h"

#include <array>
#include <map>

namespace rollgrave::core::ResourcesList {
namespace {

// Each entry is a file stem, from which both `commonSounds` and `nativeSounds` build addresses:
// "19_lose" gives "sound/19_lose.mp3" and "sound/19_lose.wav". A new row therefore needs both
// files, and respelling a row changes the address that is requested.
constexpr std::array EFFECTS{
    "2_ball_start",
    "3_big_bomb_dynamite",
    "4_boomb_explousion",
    "5_bag_open",
    "6_zombie_hit",
    "7_ball_add",
    "8_metal_hit",
    "9_zombie_punchline",
    "10_new_zombie_appear",
    "12_boost_grass_cutter",
    "13_poison_smoke_bomb",
    "14_boost_add_bolls",
    "15_four_bombs_boost",
    "16_boost_metal_block_add",
    "18_level_complete",
    "19_lose",
    "20_click",
    "21_purchase",
    "22_bank_in",
    "23_window_open",
    "24_window_clouse",
};
constexpr std::string_view VERSION_MARK = "?tm=";

struct VersionOverrides {
    std::map<std::string, std::string> byUrl;
};

ResourceEntries effectFiles(std::string_view extension) {
    ResourceEntries entries;
    for (const char* effect : EFFECTS) {
        entries.push_back({fmt::format("sound/{}.{}", effect, extension)});
    }
    return entries;
}

} // namespace

std::vector<std::string> anims() {
    return {"animations", "window_anims", "areas_anims"};
}

ResourceEntries all() {
    ResourceEntries entries{{"hud/hud_0.png"}, {"hud/hud_0.xml"}, {"hud/hud_symbols"}};
    for (const std::string& set : anims()) {
        std::ranges::move(skeletalSet("animations/", set), std::back_inserter(entries));
    }
    entries.push_back({std::string(PARTICLE_EFFECTS)});
    return entries;
}

ResourceEntries preloaderList() {
    return {{"fonts/Riffic-Bold.png"},       {"fonts/Riffic-Bold.fnt"},
            {"fonts/stroke_digits.xml"},     {"fonts/digits.fnt"},
            {"preloader/preloader_0.png"},   {"preloader/preloader_0.xml"},
            {"preloader/preloader_symbols"}, {"img/preloader_back.jpg"}};
}

ResourceEntries sounds() {
    return {{"sound/music_ingame.mp3"}, {"sound/music_menu.mp3"}};
}

ResourceEntries commonSounds() {
    ResourceEntries entries = effectFiles("mp3");
    // The wheel's two sounds are added here and not to `EFFECTS`, which keeps them out of the wav
    // list.
    entries.push_back({"sound/epic_diamond_roulette_loop.mp3"});
    entries.push_back({"sound/epic_diamond_roulette_loop_stop.mp3"});
    return entries;
}

ResourceEntries nativeSounds() {
    return effectFiles("wav");
}

ResourceEntries skeletalSet(std::string_view folder, std::string_view set) {
    const std::string stem = fmt::format("{}{}", folder, set);
    // The picture and its description share one name, while the skeleton takes the bare set name.
    // For "areas_anims" that is "areas_anims_texture" twice and "areas_anims" once.
    const std::string texture = fmt::format("{}_texture", set);
    return {{.url = stem + "_tex.png", .name = texture},
            {.url = stem + "_tex.json", .name = texture},
            {.url = stem + "_ske.amf", .name = std::string(set)}};
}

void updateVersions(std::string_view versions) {
    log(fmt::format("versions = {}", versions));
    // An empty text keeps the overrides already stored. Any other text clears them first, even if
    // none of its pieces holds a version.
    if (versions.empty()) {
        return;
    }
    auto& overrides = runState<VersionOverrides>().byUrl;
    overrides.clear();
    for (const std::string& piece : split(versions, "|")) {
        // A piece without the mark is skipped. "hud/hud_0.png?tm=5" stores "5" under
        // "hud/hud_0.png", and a later piece for the same file wins.
        if (const std::size_t mark = piece.find(VERSION_MARK); mark != std::string::npos) {
            overrides[piece.substr(0, mark)] = piece.substr(mark + VERSION_MARK.size());
        }
    }
}

ResourceEntries applyVersions(ResourceEntries entries) {
    const auto& overrides = runState<VersionOverrides>().byUrl;
    for (ResourceEntry& entry : entries) {
        // The whole `url` must match, so entries should come here with the same local paths that
        // the versions text uses, before `Settings::getRealUrls` puts a base in front.
        if (const auto found = overrides.find(entry.url); found != overrides.end()) {
            entry.v = found->second;
        }
    }
    return entries;
}

} // namespace rollgrave::core::ResourcesList
