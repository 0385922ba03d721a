/*
 * Implements the model's presenter interface on the GUI side: the model asks by name or by art
 * description and gets back clips, animations and finished texts. The class declares no fields, so
 * an answer depends on the arguments and on what the called code looks up, not on an earlier call
 * to this object.
 */
#pragma once

#include "model/ports/Presenter.h"

namespace rollgrave::gui {

/// Builds the icons, pictures and labels that the model asks for.
class ClipPresenter final : public model::Presenter {
public:
    bool hasSymbol(const std::string& name) const override;
    bool hasArmature(const std::string& name) const override;

    model::ClipPtr draw(const model::Art& art) override;
    model::ClipAnimPtr animate(const model::Art& art) override;
    std::pair<model::ClipPtr, std::function<void()>> drawFramed(const model::Art& frame,
                                                                const model::Art& icon) override;
    model::ClipPtr drawFieldObject(gameplay::GameContainer& field, model::GameObjectType kind, int hitCount) override;
    model::ClipPtr drawAvatar(const model::AvatarRequest& request) override;

    std::string countText(const std::string& key, int count) const override;
    std::string currencyText(double value, const std::string& currency, double exchange,
                             bool needFraction) const override;
};

} // namespace rollgrave::gui
