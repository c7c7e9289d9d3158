/*
 * Holds the listed lights and the one component still waiting to be listed.
 */
#include "lights/light_list.h"

namespace SolmaraAddon {

std::vector<LightRecord> lightList;
REDEngine::entLightComponent* pendingComponent = nullptr;

} // namespace SolmaraAddon
