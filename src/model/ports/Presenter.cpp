/*
 * Looks up the provided Presenter on each call and throws instead of dereferencing a null port.
 */
#include "model/ports/Presenter.h"

#include "engine/runtime/Runtime.h"

namespace rollgrave::model {

Presenter& presenter() {
    if (Presenter* provided = port<Presenter>()) {
        return *provided;
    }
    throw std::logic_error("the model was asked for artwork before a Presenter was provided");
}

} // namespace rollgrave::model
