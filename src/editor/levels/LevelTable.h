#pragma once

#include "gameplay/level/LevelRecord.h"

/// The editor's changes to the running game's table of levels. They last until the program ends.
namespace rollgrave::editor::LevelTable {

/// None when the table has no such level, or one that cannot be read.
std::optional<gameplay::LevelRecord> find(int id);
/// Stores the balls and the cells, and keeps the level's stars.
void update(int id, const gameplay::LevelRecord& level);
/// Stores the level without stars.
void replace(int id, const gameplay::LevelRecord& level);

/// Moves the common levels after `id` down by one. The last of them also stays where it was.
void remove(int id);

/// Cuts or fills the level at its bottom, to at least one row. `stars` are scores between single spaces.
void apply(int id, int balls, int rows, std::string_view stars);
/// The level's star scores between spaces; the default ones when it has none.
std::string starsText(int id);

/// A level as text for the clipboard.
std::string toClipboardText(const gameplay::LevelRecord& level);
/// None for other text. Throws `FormatError` for a level that is malformed or whose objects do not fit.
std::optional<gameplay::LevelRecord> fromClipboardText(std::string_view text);

} // namespace rollgrave::editor::LevelTable
