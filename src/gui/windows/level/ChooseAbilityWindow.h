#pragma once

#include "gui/framework/CommonWindowRotatable.h"

#include <array>

namespace rollgrave::model {
class Ability;
} // namespace rollgrave::model
namespace rollgrave::gameplay {
class GameContainer;
} // namespace rollgrave::gameplay

namespace rollgrave::gui {

/// The roulette before a level: three reels, spun for free, for an advert or for money, of which the player takes one.
class ChooseAbilityWindow final : public CommonWindowRotatable {
public:
    /// Called once; with null when the window closes without a choice.
    using ChoiceCallback = std::function<void(const model::Ability*)>;

    static std::shared_ptr<ChooseAbilityWindow> of(gameplay::GameContainer& field, ChoiceCallback onContinue);

    ChooseAbilityWindow(gameplay::GameContainer& field, ChoiceCallback onContinue);

    std::string_view getClassName() const override { return "ChooseAbilityWindow"; }

private:
    static constexpr int REELS = 3;

    toolkit::ClipPtr getContent() override { return makeContent("roulette_window", "roulette_window_turned"); }
    void fill() override;
    void realHide(bool sound) override;

    toolkit::Clip& reel(int index) const;
    void fillReel(int index);
    void fillButtons();
    void onPaid();
    void spin();
    void onReelStop(int index);
    void finish(const model::Ability* choice);

    std::shared_ptr<gameplay::GameContainer> field_;
    ChoiceCallback onContinue_;
    /// What each reel shows. It stops on the first.
    std::array<std::vector<const model::Ability*>, REELS> reels_;
    bool isRolled_ = false;
};

} // namespace rollgrave::gui
