#pragma once

#include <memory>

namespace rollgrave::social {
class ExternalInterfaceController;
} // namespace rollgrave::social

namespace rollgrave::model {
class BankController;
class Friends;
class GameChecks;
class OffersController;
class StaticData;
class UserData;
} // namespace rollgrave::model

namespace rollgrave::gui {
class MainContainer;
} // namespace rollgrave::gui

namespace rollgrave::editor {
class Cheats;
} // namespace rollgrave::editor

namespace rollgrave::core {

/// The long-lived objects of the higher layers, each null until start-up has made it. Later ones go first.
struct GameServices {
    std::shared_ptr<social::ExternalInterfaceController> externalInterface;
    std::shared_ptr<model::StaticData> staticData;
    std::shared_ptr<model::UserData> user;
    std::shared_ptr<model::Friends> friends;
    std::shared_ptr<model::GameChecks> checks;
    std::shared_ptr<model::BankController> bankController;
    std::shared_ptr<model::OffersController> offersController;
    std::shared_ptr<gui::MainContainer> mainContainer;
    std::shared_ptr<editor::Cheats> cheats;
};

} // namespace rollgrave::core
