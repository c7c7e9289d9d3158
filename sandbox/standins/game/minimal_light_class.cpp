/*
 * Fills static tables with three plain functions, then hands the add-on a class and a camera
 * through its global pointers; each light made here keeps pointing at componentTable.
 */
#include "sandbox/standins/game/minimal_light_class.h"

#include "camera/game_camera.h"
#include "game/light_class.h"
#include "game/light_component.h"
#include "game/type_registry.h"
#include "platform/function_address.h"
#include "sandbox/standins/game/light_defaults.h"

#include <array>
#include <cstdlib>
#include <cstring>

namespace sandbox {
namespace {

std::array<void*, 96> componentTable{};
std::array<void*, 32> classTable{};
REDEngine::LightClass minimalLightClass{};
Tavo::GameSpecific::Camera camera;

void construct(void*, void* block) {
    REDEngine::entLightComponent light = lightConstructorDefaults();
    light.vtable = componentTable.data();
    std::memcpy(block, &light, sizeof light);
}

// The block given to construct must come from malloc or calloc, since it ends in std::free here.
void destroy(void*, void* component) {
    std::free(component);
}

void update(void*) {}

} // namespace

void installMinimalLightClass() {
    // Slots not set here stay null, setIntensity among them, so they must not be called.
    classTable[REDEngine::lightClassSlot::construct] = platform::functionAddress(&construct);
    classTable[REDEngine::lightClassSlot::destroy] = platform::functionAddress(&destroy);
    componentTable[REDEngine::lightComponentSlot::update] = platform::functionAddress(&update);
    minimalLightClass.vtable = classTable.data();
    minimalLightClass.instanceSize = sizeof(REDEngine::entLightComponent);
    // Stored after the tables and size are set, so the pointer leads to a complete class.
    SolmaraAddon::lightClass.store(&minimalLightClass);
    // A raw position of 131072 becomes 1.0 world unit.
    camera.coordinateFactor = 1.0f / 131072.0f; // the game's
    SolmaraAddon::gameCamera.store(&camera);
}

} // namespace sandbox
