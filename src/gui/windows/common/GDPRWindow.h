#pragma once

#include "engine/runtime/Promise.h"
#include "gui/framework/CommonWindowRotatable.h"

namespace rollgrave::gui {

/// Asks for consent to the terms. Only its button stores the consent; closed otherwise, it is back at the next start.
class GDPRWindow final : public CommonWindowRotatable {
public:
    /// Resolves `deferred` however it closes.
    static std::shared_ptr<GDPRWindow> of(Deferred deferred) { return shown(create<GDPRWindow>(std::move(deferred))); }

    explicit GDPRWindow(Deferred deferred) : deferred_(std::move(deferred)) {}

    std::string_view getClassName() const override { return "GDPRWindow"; }

private:
    toolkit::ClipPtr getContent() override { return makeContent("terms_of_use_window", "terms_of_use_window_turned"); }
    void fill() override;
    void realHide(bool sound) override;
    void accept();

    Deferred deferred_;
};

} // namespace rollgrave::gui
