/*
 * Places a setup in stages, so that a failure is found before lightList changes. placeStudioSetup
 * checks the camera and the factor, has subjectPlace find the centre, computes every position and
 * makes every component, and only then appends the lights, fills them in, aims them and joins them
 * into a rig. Positions are worked out in the game's steps: metres divided by the coordinate
 * factor give steps, and steps multiplied by it give metres.
 */
#include "lights/model/studio_placement.h"

#include "game/game_objects.h"
#include "lights/geometry/light_position.h"
#include "lights/geometry/studio_geometry.h"
#include "lights/model/aim_at_camera.h"
#include "lights/model/follow_at_its_place.h"
#include "lights/model/light_editor_fields.h"
#include "lights/model/light_list.h"
#include "lights/model/light_messages.h"
#include "lights/model/light_name.h"
#include "lights/model/light_operations.h"
#include "lights/model/light_rigs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace SolmaraAddon {
namespace {

// The editor's largest "Intensity".
constexpr float largestIntensity = 100000.0f;

void tell(const std::string& text) {
    reportLightMessage("Solmara Addon: " + text);
}

WorldVector inSteps(const FixedPointPosition& position) {
    return {static_cast<double>(position[0]), static_cast<double>(position[1]),
            static_cast<double>(position[2])};
}

double length(const WorldVector& v) {
    return std::hypot(v[0], v[1], v[2]);
}

// "2.0": metres with one decimal, as the settings page shows them.
std::string metresText(double metres) {
    char text[32];
    const int written = std::snprintf(text, sizeof text, "%.1f", metres);
    return written > 0 ? std::string(text) : std::string("?");
}

// Where the subject is in steps, or the reason there is none that a setup can stand around.
struct SubjectPlace {
    // Empty means that the player has already been told why, so the caller returns without a
    // message of its own.
    std::optional<WorldVector> steps;
    std::string label; // "Light 2", or "the point 2.0 m in front of the camera"
};

SubjectPlace subjectPlace(const SetupSubject& subject, const GamePose& camera, const UnitQuaternion& view,
                          double coordinateFactor, const std::string& setupName) {
    SubjectPlace place;
    const WorldVector lens = inSteps(camera.position);
    // A given light that is no longer listed, or that has no component, falls through to the point
    // in front of the camera.
    if (subject.light) {
        const std::optional<std::size_t> listed = placeOfLight(*subject.light);
        if (listed && lightList[*listed].component != nullptr) {
            const LightRecord& record = lightList[*listed];
            place.label = lightLabel(record);
            const WorldVector at = inSteps(readLightPosition(*record.component));
            const WorldVector fromLens = {at[0] - lens[0], at[1] - lens[1], at[2] - lens[2]};
            // Written as a negated >= so that a NaN distance is refused as well.
            if (!(length(fromLens) * coordinateFactor >= nearestSubject)) {
                tell(place.label + ", the subject, stands at the camera, so " + setupName +
                     " has no room around it; nothing was placed.");
                return place;
            }
            place.steps = at;
            return place;
        }
    }
    const double metres = subject.distanceInFront;
    // The first test refuses NaN along with short distances, the second infinity.
    if (!(metres >= nearestSubject) || !std::isfinite(metres)) {
        tell("The subject is at the camera (Subject distance " + metresText(metres) + " m), so " + setupName +
             " has no room around it; nothing was placed.");
        return place;
    }
    // The camera looks along its local +Y axis. With a factor of 0.5, a subject 2.0 m away is 4
    // steps along it.
    const WorldVector forward = rotate(view, {0.0, 1.0, 0.0});
    const double steps = metres / coordinateFactor;
    place.steps =
        WorldVector{lens[0] + forward[0] * steps, lens[1] + forward[1] * steps, lens[2] + forward[2] * steps};
    place.label = "the point " + metresText(metres) + " m in front of the camera";
    return place;
}

struct PlannedLight {
    // Points into the setup's own lights, so a plan must not outlive them.
    const SetupLight* light;
    FixedPointPosition position;
    WorldVector towardSubject;
};

std::string listed(const std::vector<PlannedLight>& planned) {
    std::string names;
    for (std::size_t i = 0; i < planned.size(); ++i) {
        // Three names read "Key light, Fill light and Back light"; two are joined by "and" alone.
        names += i == 0 ? "" : (i + 1 == planned.size() ? " and " : ", ");
        names += planned[i].light->name;
    }
    return names;
}

} // namespace

PlacedSetup placeStudioSetup(const StudioSetup& setup, const SetupSubject& subject, float keyIntensity,
                             const REDEngine::CameraSystem* cameraSystem, float coordinateFactor) {
    PlacedSetup placed;
    const std::string setupName = setup.name;
    if (cameraSystem == nullptr) {
        tell("The game camera is not found, so " + setupName + " cannot be placed.");
        return placed;
    }
    if (!(coordinateFactor > 0.0f) || !std::isfinite(coordinateFactor)) {
        tell("The game's coordinate factor is not known yet, so " + setupName + " cannot be placed.");
        return placed;
    }
    const GamePose camera = poseOf(*cameraSystem);
    const std::optional<UnitQuaternion> view = unitQuaternion(camera.orientation);
    const std::optional<WorldVector> heading = cameraHeadingOnTheGround(camera.orientation);
    if (!view || !heading) {
        tell("The game camera's orientation cannot be read, so " + setupName +
             " has no side to face; nothing was placed.");
        return placed;
    }
    const double factor = coordinateFactor;
    const SubjectPlace around = subjectPlace(subject, camera, *view, factor, setupName);
    if (!around.steps) {
        return placed;
    }

    // Every place first: a setup is placed whole or not at all.
    std::vector<PlannedLight> planned;
    planned.reserve(setup.lights.size());
    for (const SetupLight& light : setup.lights) {
        // The distance goes in as steps, the unit of the subject's place.
        const WorldVector at = placeAroundTheSubject(
            *around.steps, *heading, {light.azimuthDegrees, light.elevationDegrees, light.distance / factor});
        const std::optional<FixedPointPosition> position = toFixedPointPosition(at);
        if (!position) {
            tell(std::string(light.name) + " of " + setupName +
                 " would stand outside the game's world; nothing was placed.");
            return placed;
        }
        // The aim starts from the fixed-point position the light will really have, not from the
        // computed one.
        const WorldVector stands = inSteps(*position);
        planned.push_back({&light,
                           *position,
                           {(*around.steps)[0] - stands[0], (*around.steps)[1] - stands[1],
                            (*around.steps)[2] - stands[2]}});
    }
    std::vector<REDEngine::entLightComponent*> components;
    for (std::size_t i = 0; i < planned.size(); ++i) {
        REDEngine::entLightComponent* component = createLightComponent();
        if (component == nullptr) {
            // None of these is in lightList yet, so the components are all there is to take back.
            for (REDEngine::entLightComponent* made : components) {
                static_cast<void>(destroyLightComponent(made));
            }
            tell("The game's lights cannot be made now, so " + setupName + " was not placed.");
            return placed;
        }
        components.push_back(component);
    }

    // A NaN, infinite, zero or negative key intensity becomes 0; the lights are still placed, with
    // intensity 0.
    const float key = std::isfinite(keyIntensity) && keyIntensity > 0.0f ? keyIntensity : 0.0f;
    for (std::size_t i = 0; i < planned.size(); ++i) {
        const PlannedLight& plan = planned[i];
        REDEngine::entLightComponent* component = components[i];
        // Defaults come first, so that the setup's values below replace them and are not
        // overwritten.
        applyNewLightDefaults(component);
        component->lightType = plan.light->type;
        // Capped for each light after its ratio: a key of 150000 gives 100000 at ratio 1 but 75000
        // at ratio 0.5.
        component->intensity = std::min(key * plan.light->intensityRatio, largestIntensity);
        component->temperature = plan.light->temperature;
        component->world = findWorld();
        writeLightPosition(*component, plan.position);
        static_cast<void>(appendLight(component)); // not null: made above
        // The light just appended is the last record; the reference is used only until the next
        // append.
        LightRecord& record = lightList.back();
        static_cast<void>(setLightName(record, plan.light->name));
        if (plan.light->type == spotLightType || plan.light->type == areaLightType) {
            // Never at the subject: the setup's distances are a metre and more.
            static_cast<void>(turnToShineAlong(record, plan.towardSubject));
        }
        // Comes after the fields, the name and the aim are set, so that one update covers them.
        update(component);
        placed.lights.push_back(record.id);
    }
    // When a rig named "Split" is already listed, the next one becomes "Split 2".
    placed.rig = makeRig(placed.lights, freeRigName(setupName));
    // The last record is a light of this setup, so its rigName is the name the rig really got. A
    // setup of one light makes no rig, and the message then falls back to the setup's name.
    tell("Placed " + setupName + " around " + around.label + ": " + listed(planned) + ", as the rig " +
         (placed.rig != noRigId ? lightList.back().rigName : setupName) + ".");
    return placed;
}

} // namespace SolmaraAddon
