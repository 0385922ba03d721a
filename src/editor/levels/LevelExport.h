#pragma once

#include <functional>
#include <string>

/// The two ways by which edited levels leave the program. Each tells how it goes in lines for the editor's status.
namespace rollgrave::editor {

using StatusReport = std::function<void(const std::string&)>;

/// Offers levels 1 to 400, under the ids of the second level group, as "levels.amf".
void saveLevelsToFile(const StatusReport& report);
/// Posts the whole table to the development server of the settings "editor.*".
void saveLevelsToServer(const StatusReport& report);

} // namespace rollgrave::editor
