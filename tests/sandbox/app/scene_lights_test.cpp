// The renderer's lights as it reads them from the game: a spot's cone with the reading of the cone angles
// that the add-on's settings hold, so that the pool it lights has the cone the add-on outlines; and the
// stand-in game's live lights in a world taken with that reading.

#include "lights/geometry/cone_angles.h"
#include "platform/virtual_slot.h"
#include "sandbox/app/render/scene_lights.h"
#include "sandbox/standins/game/stand_in_game.h"
#include "settings/published_picture_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numbers>

namespace {

using namespace sandbox::app;
using SolmaraAddon::ConeAngleReading;

double degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

REDEngine::entLightComponent spot(float inner, float outer) {
    REDEngine::entLightComponent component{};
    component.orientation[3] = 1.0f;
    component.lightType = 1;
    component.radius = 4.0f;
    component.intensity = 100.0f;
    component.innerAngle = inner;
    component.outerAngle = outer;
    return component;
}

TEST(SceneLights, ReadASpotsAnglesAsTheWholeOpeningOrItsHalfAsTheAddOnDoes) {
    const struct {
        float inner, outer;
        ConeAngleReading reading;
        double innerDegrees, outerDegrees; // the half angles from the axis
    } cases[] = {
        {30.0f, 50.0f, ConeAngleReading::fullOpening, 15.0, 25.0},
        {30.0f, 50.0f, ConeAngleReading::halfOpening, 30.0, 50.0},
        {60.0f, 40.0f, ConeAngleReading::fullOpening, 30.0, 30.0}, // the inner cone widens the outer one
        {0.0f, 179.0f, ConeAngleReading::fullOpening, 0.0, 89.5},
        {0.0f, 500.0f, ConeAngleReading::halfOpening, 0.0, 179.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outer);
        const SceneLight light = sceneLightOf(spot(c.inner, c.outer), 1.0f, c.reading);
        ASSERT_TRUE(light.cone);
        EXPECT_NEAR(degrees(light.cone->inner), c.innerDegrees, 1e-9);
        EXPECT_NEAR(degrees(light.cone->outer), c.outerDegrees, 1e-9);
    }
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(sceneLightOf(spot(0.0f, 0.0f), 1.0f, ConeAngleReading::fullOpening).cone)
        << "lights nothing";
    EXPECT_FALSE(sceneLightOf(spot(nan, 40.0f), 1.0f, ConeAngleReading::fullOpening).cone);
    EXPECT_FALSE(sceneLightOf(spot(20.0f, nan), 1.0f, ConeAngleReading::halfOpening).cone);
}

TEST(SceneLights, OfTheGameAreTakenWithTheReadingOfTheAddOnsSettings) {
    sandbox::StandInGame& game = sandbox::StandInGame::instance();
    game.reset();
    // Made as the add-on makes a light: a zero-filled block the class's construct slot fills.
    void* block = std::calloc(1, sandbox::StandInGame::lightInstanceSize);
    ASSERT_NE(block, nullptr);
    platform::callSlot<27, void(void*, void*)>(game.lightClass(), block);
    REDEngine::entLightComponent component = spot(30.0f, 50.0f);
    int world = 0;
    component.world = &world; // in a world: the game shows it
    component.vtable = static_cast<REDEngine::entLightComponent*>(block)->vtable;
    std::memcpy(block, &component, sizeof component);
    for (const ConeAngleReading reading : {ConeAngleReading::halfOpening, ConeAngleReading::fullOpening}) {
        SolmaraAddon::PictureSettings settings;
        settings.coneAngles = reading;
        SolmaraAddon::pictureSettings.set(settings);
        const std::vector<SceneLight> lights = liveSceneLights(game.coordinateFactor());
        ASSERT_EQ(lights.size(), 1u);
        ASSERT_TRUE(lights[0].cone);
        EXPECT_NEAR(degrees(lights[0].cone->outer), reading == ConeAngleReading::halfOpening ? 50.0 : 25.0,
                    1e-9);
    }
    SolmaraAddon::pictureSettings.set(SolmaraAddon::PictureSettings{});
    game.reset();
}

} // namespace
