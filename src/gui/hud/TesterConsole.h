#pragma once

#include "core/ports/OptionalPort.h"

namespace rollgrave::gui {

/// Port: the console that a tester opens by the unseen button over the money.
class TesterConsole : public core::OptionalPort<TesterConsole> {
public:
    virtual void show() {}
};

} // namespace rollgrave::gui
