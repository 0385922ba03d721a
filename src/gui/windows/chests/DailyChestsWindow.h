#pragma once

#include "gui/framework/CommonWindowRotatable.h"

namespace rollgrave::gui {

/// The two chests that are free once in a while, the common one for an advert, and for sale in between.
class DailyChestsWindow final : public CommonWindowRotatable {
public:
    static std::shared_ptr<DailyChestsWindow> of(bool queue = false);

    std::string_view getClassName() const override { return "DailyChestsWindow"; }

private:
    toolkit::ClipPtr getContent() override { return makeContent("daily_chests_win", "daily_chests_win_turned"); }
    void fill() override;

    toolkit::Clip& slotOf(int chestId) const;
    void fillChest(int chestId);
    void showWait(int chestId) const;
    void buy(int chestId);
    void open(int chestId);
    void showOpening(int chestId, const Value& answer);
};

} // namespace rollgrave::gui
