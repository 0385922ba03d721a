#pragma once

#include <string_view>

namespace rollgrave::model {

/// Tells the player that their progress cannot be saved, because the storage is full or read-only: once when a file
/// that holds progress fails to be written, and not again until every file that failed has been written, but for each
/// action refused meanwhile. Lives for the run.
namespace SaveWarning {

/// Each write of a file that holds progress reports here how it went. `file` names it in the log.
void noteWrite(std::string_view file, bool written);

/// Whether a file that failed has not been written since.
bool isFailing();

/// An action that the player asked for was refused because what it changes cannot be saved: they are told at each
/// refusal, as the action did nothing.
void noteRefusal();

} // namespace SaveWarning

} // namespace rollgrave::model
