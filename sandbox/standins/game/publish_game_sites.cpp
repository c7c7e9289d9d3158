/*
 * Walks the add-on's own block list rather than the game's sites, so a block the game never plants
 * is also answered as missing.
 */
#include "sandbox/standins/game/publish_game_sites.h"

#include "addresses/address_table.h"
#include "addresses/startup_blocks.h"

#include <optional>
#include <string>

namespace sandbox {

std::vector<std::string_view> publishGameSites(const StandInGame& game) {
    std::vector<std::string_view> missing;
    for (const auto& block : SolmaraAddon::startupBlocks) {
        if (const std::optional<PlantedSite> site = game.site(block.name)) {
            SolmaraAddon::addressTable.insertIfAbsent(std::string(block.name), site->tableValue);
        } else {
            missing.push_back(block.name);
        }
    }
    // Publishes even when blocks are missing, so the caller must check the answer.
    SolmaraAddon::addressTable.publish();
    return missing;
}

} // namespace sandbox
