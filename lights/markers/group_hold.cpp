/*
 * Keeps the picked lights together as one group from grab to release. begin gathers their poses
 * and hands them to a GroupDrag; follow reads the live poses, asks the drag for new ones and
 * passes these to write, which putBack also uses to restore the first poses. letGo compares the
 * live poses with the first ones and records a single history step if they differ. Lights are
 * looked up again by id, while last_, originalPlaces_ and the drag's lists share one order, so an
 * index means the same light in each.
 */
#include "lights/markers/group_hold.h"

#include "game/game_objects.h"
#include "lights/geometry/light_position.h"
#include "lights/history/light_history.h"
#include "lights/markers/light_selection.h"
#include "lights/model/follow_at_its_place.h"
#include "lights/model/light_list.h"
#include "lights/model/light_operations.h"

#include <cstring>
#include <string>

namespace SolmaraAddon {
namespace {

bool followsAtItsPlace(const LightRecord& record) {
    return record.stickToCamera && record.followAtItsPlace;
}

// A light that moves with the others: one not stuck to the camera, or one that follows it at its place,
// whose place beside the camera moves with it; a light in the lens sits there whatever the drag.
LightRecord* movableLight(LightId id) {
    // Looked up afresh by id because a light can leave the list during a drag. The result points
    // into lightList, so it is used at once and not kept between frames.
    const std::optional<std::size_t> place = placeOfLight(id);
    LightRecord* record = place ? &lightList[*place] : nullptr;
    const bool movable = record != nullptr && record->component != nullptr &&
                         (!record->stickToCamera || record->followAtItsPlace);
    return movable ? record : nullptr;
}

// Needs a record with a component; the callers here get theirs from movableLight, which has
// checked that.
GroupLight poseOf(const LightRecord& record) {
    GroupLight light;
    light.light = record.id;
    light.position = readLightPosition(*record.component);
    std::memcpy(light.orientation.data(), record.component->orientation, sizeof light.orientation);
    return light;
}

} // namespace

std::optional<GroupHold> GroupHold::begin(const LightRecord& held, const PictureView& view,
                                          PicturePoint mouse, DragMotion motion, bool turning) {
    if (movableLight(held.id) == nullptr || !isPickedLight(held)) {
        return std::nullopt;
    }
    std::vector<GroupLight> lights;
    std::optional<std::size_t> dragged;
    for (const LightId id : pickedLights()) {
        if (const LightRecord* record = movableLight(id)) {
            if (id == held.id) {
                // The index counts the gathered lights, not the picked ones: with three picked,
                // the first stuck in the lens and the third held, dragged is 1.
                dragged = lights.size();
            }
            lights.push_back(poseOf(*record));
        }
    }
    if (lights.size() < 2 || !dragged) {
        return std::nullopt;
    }
    // The drag gets a copy, as the list is still needed below for the places and for last_.
    std::optional<GroupDrag> drag = GroupDrag::begin(view, lights, *dragged, mouse, motion, turning);
    if (!drag) {
        return std::nullopt;
    }
    GroupHold hold(std::move(*drag));
    for (const GroupLight& light : lights) {
        // One entry for each light, even one that does not follow the camera, so that write and
        // letGo can use the drag's index here.
        hold.originalPlaces_.push_back(movableLight(light.light)->cameraRelativePose);
    }
    hold.last_ = std::move(lights);
    return hold;
}

// Starts from last_ and overwrites only the lights still found, so size and order stay those of
// begin; letGo compares by index and relies on this.
std::vector<GroupLight> GroupHold::current() const {
    std::vector<GroupLight> lights = last_;
    for (GroupLight& light : lights) {
        if (const LightRecord* record = movableLight(light.light)) {
            light = poseOf(*record);
        }
    }
    return lights;
}

void GroupHold::write(std::span<const GroupLight> poses, bool back) {
    const REDEngine::CameraSystem* camera = findCameraSystem();
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const GroupLight& pose = poses[i];
        LightRecord* record = movableLight(pose.light);
        if (record == nullptr) {
            continue;
        }
        REDEngine::entLightComponent& light = *record->component;
        const GroupLight now = poseOf(*record);
        const bool moved = now.position != pose.position;
        // Compared byte for byte: a NaN with the same bits counts as unchanged, while 0.0 and -0.0
        // count as different.
        const bool turned =
            std::memcmp(now.orientation.data(), pose.orientation.data(), sizeof pose.orientation) != 0;
        if (!moved && !turned) {
            continue;
        }
        writeLightPosition(light, pose.position);
        std::memcpy(light.orientation, pose.orientation.data(), sizeof light.orientation);
        if (turned) {
            syncOrientation(*record, true); // its editor shows the new angles
        }
        update(&light);
        if (followsAtItsPlace(*record)) {
            // Its place is kept beside the camera: the drag moves that place, which the camera then carries.
            if (back) {
                // The saved place goes back as it was instead of being taken again from the
                // camera, which may have moved since the drag began.
                record->cameraRelativePose = originalPlaces_[i];
            } else {
                static_cast<void>(takeCameraRelativePose(*record, camera));
            }
        }
    }
    // Lights skipped above are included, so one that has left the list still has a pose for
    // current to fall back on.
    last_.assign(poses.begin(), poses.end());
}

void GroupHold::follow(const PictureView& view, PicturePoint mouse, DragMotion motion, bool turning,
                       float wheelNotches) {
    const std::vector<GroupLight> now = current();
    if (const std::optional<std::vector<GroupLight>> poses =
            drag_.follow(view, now, mouse, motion, turning, wheelNotches)) {
        write(*poses, false);
    }
}

void GroupHold::putBack() {
    write(drag_.original(), true);
}

bool GroupHold::letGo() {
    const std::vector<GroupLight> now = current();
    const std::vector<GroupLight>& original = drag_.original();
    bool away = false;
    for (std::size_t i = 0; i < original.size() && !away; ++i) {
        away = now[i].position != original[i].position ||
               std::memcmp(now[i].orientation.data(), original[i].orientation.data(),
                           sizeof original[i].orientation) != 0;
    }
    if (!away) {
        return false; // a click, or a drag that came back: no step
    }
    std::vector<LightsBefore::MovedLight> before;
    before.reserve(original.size());
    // Each light goes into the step, even one whose pose is unchanged or that has left the list.
    for (std::size_t i = 0; i < original.size(); ++i) {
        const LightRecord* record = movableLight(original[i].light);
        before.push_back({original[i].light, original[i].position, original[i].orientation,
                          record != nullptr && followsAtItsPlace(*record), originalPlaces_[i]});
    }
    // These flags cover the whole drag, not just its last motion: three lights moved and then
    // turned with Alt give "move and turn 3 lights".
    const bool turned = drag_.hasTurned();
    const bool moved = drag_.hasMoved();
    lightHistory.step(LightsBefore::ofMovedLights(before), [&] {
        return std::string(moved && turned ? "move and turn " : (turned ? "turn " : "move ")) +
               std::to_string(before.size()) + " lights";
    });
    return true;
}

} // namespace SolmaraAddon
