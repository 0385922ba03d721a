#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Value.h"
#include "playtest/Session.h"

#include <string_view>

namespace rollgrave::fuzz {

/// The game's log lines: a file that the game cannot take is refused with one of them, which is no fault of its own.
inline const std::vector<std::string> LOGGED_LINES = {"[W][", "[E]["};

/// Starts the headless game on the storage of a player who has won a level and left the next in the middle, with
/// `content` in place of the file `fileName`, as a crash, a damaged disk or a hand may leave it; then plays on until
/// the player can aim. Throws `playtest::Failure` where the game goes wrong: a crash that the loop caught, missing
/// content, or a start that never lets the player play. What the game logs about the file is its own affair.
void startWithStored(std::string_view fileName, ByteView content);

/// Writes `table` into the storage folder as an update of the data file `fileName` leaves it, with a version above the
/// shipped one.
void storeAsUpdate(const std::string& storageFolder, std::string_view fileName, const Value& table);

/// The options of a quiet session on that storage folder.
playtest::Session::Options quietSession(const std::string& storageFolder);
/// For a session's `providePorts`: nothing of its folder need survive a power cut, and not flushing makes each start
/// far quicker.
void keepUnflushed();

} // namespace rollgrave::fuzz
