/*
 * Both functions read the add-on's start-up block table, so no second list of names has to be kept
 * in step.
 */
#include "sandbox/standins/game/code_sites.h"

#include "addresses/startup_blocks.h"

#include <algorithm>

namespace sandbox {

bool isCodeSite(std::string_view name) noexcept {
    return std::any_of(SolmaraAddon::startupBlocks.begin(), SolmaraAddon::startupBlocks.end(),
                       [&](const SolmaraAddon::StartupBlock& block) { return block.name == name; });
}

std::string codeSiteNames() {
    std::string names;
    for (const SolmaraAddon::StartupBlock& block : SolmaraAddon::startupBlocks) {
        // The separator goes in front of a name once names holds text, so none trails.
        names += (names.empty() ? "" : ", ") + std::string(block.name);
    }
    return names;
}

} // namespace sandbox
