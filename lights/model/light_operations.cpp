/*
 * Makes game light components and changes them, partly by writing their fields and partly through
 * virtual slots of the light class and of the component. A new light is allocated, constructed,
 * filled and placed, then updated and appended to lightList; copyLight runs that whole path.
 * Creation and destruction each load the light class pointer anew, and while it is null nothing is
 * created or destroyed, though records can still be removed. A light's rotation passes through its
 * record's camera: syncOrientation fills the angles, applyOrientationAngles writes them back.
 */
#include "lights/model/light_operations.h"

#include "camera/angle_wrap.h"
#include "game/game_objects.h"
#include "game/light_class.h"
#include "game/type_registry.h"
#include "lights/model/light_list.h"
#include "platform/virtual_slot.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace SolmaraAddon {
namespace {

REDEngine::LightClass* knownLightClass() {
    // With a release store on the other side, acquire makes the class's contents readable as soon
    // as its pointer is seen.
    return lightClass.load(std::memory_order_acquire);
}

void destroy(REDEngine::LightClass* cls, REDEngine::entLightComponent* component) {
    platform::callSlot<REDEngine::lightClassSlot::destroy, void(void*, void*)>(static_cast<void*>(cls),
                                                                               static_cast<void*>(component));
}

void setIntensity(REDEngine::entLightComponent* component, float intensity) {
    platform::callSlot<REDEngine::lightComponentSlot::setIntensity, void(void*, float)>(
        static_cast<void*>(component), intensity);
}

// Clamped first so that the conversion to an integer is defined for every float, NaN included.
std::uint8_t channelByte(float channel) {
    // Negated on purpose: NaN fails every comparison, so `channel <= 0.0f` would let it through to
    // the cast.
    if (!(channel > 0.0f)) {
        return 0;
    }
    if (channel >= 1.0f) {
        return 255;
    }
    // Truncation makes 0.5 into 127, from 127.5.
    return static_cast<std::uint8_t>(channel * 255.0f);
}

} // namespace

REDEngine::entLightComponent* createLightComponent() {
    REDEngine::LightClass* cls = knownLightClass();
    if (cls == nullptr) {
        return nullptr;
    }
    // Every field the add-on writes must lie inside the block, or each write would overrun it.
    const std::uint32_t instanceSize = cls->instanceSize;
    if (instanceSize < sizeof(REDEngine::entLightComponent)) {
        return nullptr;
    }
    // Zeroed, so a field the constructor leaves alone reads as zero bytes.
    void* block = std::calloc(1, instanceSize);
    if (block == nullptr) {
        return nullptr;
    }
    platform::callSlot<REDEngine::lightClassSlot::construct, void(void*, void*)>(static_cast<void*>(cls),
                                                                                 block);
    return static_cast<REDEngine::entLightComponent*>(block);
}

bool destroyLightComponent(REDEngine::entLightComponent* component) {
    REDEngine::LightClass* cls = knownLightClass();
    if (cls == nullptr || component == nullptr) {
        return false;
    }
    destroy(cls, component);
    return true;
}

void applyNewLightDefaults(REDEngine::entLightComponent* component) {
    if (component == nullptr) {
        return;
    }
    component->raytracingRadius = 0.0f;
    component->unk17C = 1;
    component->unk198 = 0;
    component->overrideGlobalIlluminationScaleForPathTracing = false;
}

void placeAtCamera(REDEngine::entLightComponent* component, const REDEngine::CameraSystem* cameraSystem) {
    if (component == nullptr || cameraSystem == nullptr) {
        return;
    }
    // The copies below take their size from the component, so a smaller array in the camera system
    // would be read past its end.
    static_assert(sizeof component->position == sizeof cameraSystem->position);
    static_assert(sizeof component->orientation == sizeof cameraSystem->orientation);
    std::memcpy(component->position, cameraSystem->position, sizeof component->position);
    std::memcpy(component->orientation, cameraSystem->orientation, sizeof component->orientation);
}

bool appendLight(REDEngine::entLightComponent* component) {
    if (component == nullptr) {
        return false;
    }
    LightRecord record;
    record.component = component;
    record.number = static_cast<std::int32_t>(lightList.size()) + 1;
    record.id = newLightId();
    // This may move the vector's storage, so a reference to a record in lightList taken before
    // appendLight or copyLight must not be used afterwards.
    lightList.push_back(record);
    return true;
}

REDEngine::entLightComponent* copyLight(const REDEngine::entLightComponent* source) {
    if (source == nullptr) {
        return nullptr;
    }
    REDEngine::entLightComponent* copy = createLightComponent();
    if (copy == nullptr) {
        return nullptr;
    }
    // Only the bytes from lightAspectsBegin up to, not including, lightAspectsEnd come from the
    // source; outside them the copy keeps what its own construction gave it.
    std::memcpy(reinterpret_cast<unsigned char*>(copy) + REDEngine::lightAspectsBegin,
                reinterpret_cast<const unsigned char*>(source) + REDEngine::lightAspectsBegin,
                REDEngine::lightAspectsEnd - REDEngine::lightAspectsBegin);
    copy->world = findWorld();
    // The copy stands at the camera, not on top of its source.
    placeAtCamera(copy, findCameraSystem());
    // Runs after the last field is written, so that one update covers the aspects, the world and
    // the place.
    update(copy);
    static_cast<void>(appendLight(copy)); // not null: made above
    return copy;
}

void toggleLight(LightRecord& record) {
    if (record.component == nullptr) {
        return;
    }
    if (!record.switchedOff) {
        // Read before the zero is set, or there would be nothing to restore. An intensity of 800
        // is saved, replaced by 0 and set again at the next toggle; one given to the component in
        // between is overwritten by the saved 800.
        record.savedIntensity = record.component->intensity;
        setIntensity(record.component, 0.0f);
    } else {
        setIntensity(record.component, record.savedIntensity);
    }
    record.switchedOff = !record.switchedOff;
    update(record.component);
}

void removeLight(const LightRecord& record) {
    // The record may be one of the list's own elements: keep its component before erasing.
    REDEngine::entLightComponent* const component = record.component;
    const auto found = std::find_if(lightList.begin(), lightList.end(),
                                    [component](const LightRecord& r) { return r.component == component; });
    if (found == lightList.end()) {
        return;
    }
    // Without a known class the component is left in the game, and its record still goes.
    if (REDEngine::LightClass* cls = knownLightClass(); component != nullptr && cls != nullptr) {
        destroy(cls, component);
    }
    // The later records move down one place, so a `record` that referred into the list must not be
    // read from here on.
    lightList.erase(found);
}

void clearLights() {
    if (REDEngine::LightClass* cls = knownLightClass(); cls != nullptr) {
        for (const LightRecord& record : lightList) {
            if (record.component != nullptr) {
                destroy(cls, record.component);
            }
        }
    }
    lightList.clear();
}

// Once filled, the angles do not follow the component. After its orientation is changed elsewhere,
// as by placeAtCamera, the caller has to force a sync, or the next applyOrientationAngles turns
// the light back to the old angles.
void syncOrientation(LightRecord& record, bool force) {
    if ((record.orientationSynced && !force) || record.component == nullptr) {
        return;
    }
    Tavo::GameSpecific::Camera& camera = record.orientationCamera;
    camera.movementOffset = {0.0f, 0.0f, 0.0f};
    camera.moved = false;
    camera.resetAngles();
    camera.lastRightStep = 0.0f;
    camera.lastForwardStep = 0.0f;
    camera.lastUpStep = 0.0f;
    camera.lastPitchStep = 0.0f;
    camera.lastYawStep = 0.0f;
    camera.lastRollStep = 0.0f;
    camera.movementSmoothing = 1.0f;
    camera.rotationSmoothing = 1.0f;
    camera.position = {0.0f, 0.0f, 0.0f};
    if (camera.fieldOfView < 0.001f) {
        camera.fieldOfView = 0.001f;
    }
    const float* q = record.component->orientation;
    camera.orientation = {q[0], q[1], q[2], q[3]};
    // The three angles are worked out from the orientation just stored, so that assignment has to
    // come first.
    camera.pitch = camera.pitchFromQuaternion(camera.orientation);
    camera.yaw = camera.yawFromQuaternion(camera.orientation);
    camera.roll = Tavo::wrapAngle(camera.rollFromQuaternion(camera.orientation));
    record.orientationSynced = true;
}

// Needs a syncOrientation before the first call: the quaternion is built from the camera's angles
// alone, whatever the component holds.
void applyOrientationAngles(LightRecord& record) {
    if (record.component == nullptr) {
        return;
    }
    Tavo::GameSpecific::Camera& camera = record.orientationCamera;
    const Tavo::Quaternion q = camera.orientationFromAngles();
    camera.orientation = q;
    camera.position = camera.currentPosition();
    camera.moved = false;
    camera.movementOffset = Tavo::Vector3{0.0f, 0.0f, 0.0f};
    // The component keeps its quaternion in the order x, y, z, w.
    record.component->orientation[0] = q.x;
    record.component->orientation[1] = q.y;
    record.component->orientation[2] = q.z;
    record.component->orientation[3] = q.w;
}

void update(REDEngine::entLightComponent* component) {
    if (component == nullptr) {
        return;
    }
    platform::callSlot<REDEngine::lightComponentSlot::update, void(void*)>(static_cast<void*>(component));
}

ColorChannels colorToChannels(const REDEngine::entLightComponent& component) {
    // A byte of 51 is shown as 0.2.
    return {static_cast<float>(component.color[0]) / 255.0f, static_cast<float>(component.color[1]) / 255.0f,
            static_cast<float>(component.color[2]) / 255.0f};
}

void storeColor(REDEngine::entLightComponent& component, const ColorChannels& channels) {
    component.color[0] = channelByte(channels[0]);
    component.color[1] = channelByte(channels[1]);
    component.color[2] = channelByte(channels[2]);
    component.color[3] = 255;
}

} // namespace SolmaraAddon
