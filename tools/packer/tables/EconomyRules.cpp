/*
 * Hands the finished data to the model's own rules and reports a problem at its row, or at the
 * table's file when it has no key.
 */
#include "packer/tables/EconomyRules.h"

#include "model/tables/DesignRules.h"

namespace rollgrave::packer {

void checkEconomyRules(const Design& design) {
    if (const std::optional<model::DesignProblem> problem = model::findDesignProblem(design.data())) {
        fail(problem->key.empty() ? Place{Design::fileOf(problem->table)}
                                  : design.placeOf(problem->table, problem->key),
             "{}", problem->message);
    }
}

} // namespace rollgrave::packer
