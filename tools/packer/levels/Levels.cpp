/*
 * Compiles the level files into one object and holds them against the design tables. The levels
 * that the tables name are gathered first, and each drawing takes its own entry out of that map,
 * so whatever is left at the end was not drawn. The job joins the headings of all level files
 * before compiling, which lets a level drawn in two files be noticed.
 */
#include "packer/levels/Levels.h"

#include "engine/base/Amf3.h"
#include "gameplay/level/LevelRules.h"
#include "packer/levels/LevelDrawing.h"
#include "packer/tables/Tables.h"

namespace rollgrave::packer {
namespace {

/// Every level that the design tables name, and what it is played as.
std::map<int, gameplay::LevelUse> levelUsesOf(const Value& design) {
    std::map<int, gameplay::LevelUse> uses;
    for (const auto& [key, area] : design["areas"]) {
        // With slevel 10 and elevel 14, an enabled area names levels 10 to 14, a disabled one just
        // level 10.
        const int last = area[area["enabled"].truthy() ? "elevel" : "slevel"].toInt();
        for (int id = area["slevel"].toInt(); id <= last; ++id) {
            uses.try_emplace(id);
        }
    }
    for (const auto& [key, offer] : design["actions"]) {
        for (const auto& [number, id] : offer["lid"]) {
            uses.try_emplace(id.toInt());
        }
    }
    for (const auto& [key, boss] : design["bosses"]) {
        // Adds the level if no area or offer named it, and otherwise marks the entry that is
        // there.
        uses[boss["boss_level"].toInt()].bossType = boss["type"].toInt();
    }
    for (const auto& [key, bonus] : design["bonus_levels"]) {
        uses[bonus["id"].toInt()].bonus = true;
    }
    return uses;
}

} // namespace

Value compileLevels(const std::vector<Line>& headings, const Value& design) {
    std::map<int, gameplay::LevelUse> undrawn = levelUsesOf(design);
    Value levels = Value::object();
    for (const Line& heading : headings) {
        const LevelDrawing drawing(heading);
        const auto use = undrawn.extract(drawing.id());
        // A second drawing finds its entry gone but its id already in `levels`, which decides the
        // message.
        if (!use) {
            fail(heading.place, "level {} is {}", drawing.id(),
                 levels.has(drawing.id()) ? "drawn twice" : "named by no design table");
        }
        if (const auto problems = gameplay::findLevelProblems(drawing.record(), use.mapped()); !problems.empty()) {
            fail(drawing.placeOf(problems.front().cell), "{}", problems.front().message);
        }
        levels.set(drawing.id(), drawing.toValue());
    }
    if (!undrawn.empty()) {
        fail({"levels"}, "the design tables name level {}, which is not drawn", undrawn.begin()->first);
    }
    return levels;
}

void planLevels(Plan& plan) {
    plan.add("levels", [](Job& job) {
        std::vector<Line> headings;
        for (const std::string& file : job.list("levels", ".levels")) {
            std::ranges::move(job.outline(file), std::back_inserter(headings));
        }
        // Reading the tables through the job makes them files that it has read, so a change in
        // them runs it again.
        const Value design = compileDesignTables([&job](const std::string& file) { return job.read(file); });
        job.write("levels.amf", encodeAmf3(compileLevels(headings, design)));
    });
}

} // namespace rollgrave::packer
