#pragma once

#include "gui/framework/CommonWindowRotatable.h"

namespace rollgrave::gui {

/// Nine chests, of which each key opens one. It cannot be closed while the player has a key and a chest to use it on.
class KeyMaraphoneWindow final : public CommonWindowRotatable {
public:
    /// The chests must have been dealt.
    static std::shared_ptr<KeyMaraphoneWindow> of();

    KeyMaraphoneWindow() { setBackBtnAvailable(false); }

    std::string_view getClassName() const override { return "KeyMaraphoneWindow"; }

private:
    toolkit::ClipPtr getContent() override {
        return makeContent("key_maraphone_window", "key_maraphone_window_turned");
    }
    void fill() override;
    void updateUserData() override;

    toolkit::Clip& chestCell(int index) const;
    void fillChest(int index);
    void fillKeySales();
    void openChest(int index);
};

} // namespace rollgrave::gui
