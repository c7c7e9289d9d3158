#include "camera/camera_base.h"

#include "camera/angle_wrap.h"
#include "diagnostics/globals.h"

#include <cmath>
#include <limits>

namespace Tavo {

namespace {

// A movement step at most this large in size does not count as moving.
constexpr float movementThreshold = 1e-7f;

constexpr float smallestFieldOfView = 0.001f;

// Blends the input with the last step by the smoothing factor; with factor 1 the step is the input.
float smoothedStep(float input, float smoothing, float& lastStep) noexcept {
    const float step = (input - lastStep) * smoothing + lastStep;
    lastStep = step;
    return step;
}

// A NaN is raised too, so that the field of view is always at least the smallest one.
float raisedFieldOfView(float value) noexcept {
    return value >= smallestFieldOfView ? value : smallestFieldOfView;
}

// q ⊗ ((v, 0) ⊗ q*), in that grouping, with q as it is: a quaternion that is not of unit length also scales.
Quaternion rotated(Quaternion q, Vector3 v) noexcept {
    return hamiltonProduct(q, hamiltonProduct(Quaternion{v.x, v.y, v.z, 0.0f}, conjugate(q)));
}

// The products and sums stay in single precision; only the arc tangent is taken in double.
float arcTangent(float y, float x) noexcept {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

} // namespace

CameraBase::~CameraBase() = default;

void CameraBase::resetAngles() noexcept {
    yaw = 0.0f;
    pitch = 0.0f;
    roll = 0.0f;
}

void CameraBase::moveForward(float amount) noexcept {
    const float step =
        smoothedStep(amount * Globals::instance().movementSpeed, movementSmoothing, lastForwardStep);
    movementOffset.y = movementOffset.y + step;
    if (std::fabs(step) > movementThreshold) {
        moved = true;
    }
}

void CameraBase::moveRight(float amount) noexcept {
    const float step =
        smoothedStep(amount * Globals::instance().movementSpeed, movementSmoothing, lastRightStep);
    movementOffset.x = movementOffset.x + step;
    if (std::fabs(step) > movementThreshold) {
        moved = true;
    }
}

void CameraBase::moveUp(float amount) noexcept {
    const Globals& globals = Globals::instance();
    const float step = smoothedStep((amount * globals.movementSpeed) * globals.movementUpMultiplier,
                                    movementSmoothing, lastUpStep);
    movementOffset.z = movementOffset.z + step;
    if (std::fabs(step) > movementThreshold) {
        moved = true;
    }
}

// A positive amount turns the camera right, which lowers the yaw.
void CameraBase::yawBy(float amount) noexcept {
    const float step = smoothedStep(amount, rotationSmoothing, lastYawStep);
    yaw = wrapAngle(yaw - step * Globals::instance().rotationSpeed);
}

void CameraBase::pitchBy(float amount) noexcept {
    const float step = smoothedStep(amount, rotationSmoothing, lastPitchStep);
    pitch = wrapAngle(step * Globals::instance().rotationSpeed + pitch);
}

void CameraBase::rollBy(float amount) noexcept {
    const float step = smoothedStep(amount, rotationSmoothing, lastRollStep);
    roll = wrapAngle(step * Globals::instance().rotationSpeed + roll);
}

// While the stored field of view is at most π it is in radians, and the new value is taken as degrees;
// a larger stored value means the caller works in other units, and the value is kept as given.
void CameraBase::setFieldOfView(float value) noexcept {
    if (!(fieldOfView > pi)) {
        value = wrapAngle(value / 180.0f * pi);
    }
    fieldOfView = raisedFieldOfView(value);
}

void CameraBase::rollQuarterTurn(bool positive) noexcept {
    roll = positive ? wrapAngle(roll + halfPi) : wrapAngle(roll - halfPi);
}

float CameraBase::pitchFromQuaternion(Quaternion q) const noexcept {
    const float t = 2.0f * (q.y * q.z + q.x * q.w);
    if (std::fabs(static_cast<double>(t)) >= 1.0) {
        return std::copysign(halfPi, t); // looking straight up or down
    }
    return arcTangent(t, 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
}

float CameraBase::yawFromQuaternion(Quaternion q) const noexcept {
    return arcTangent(2.0f * (q.z * q.w + q.x * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
}

float CameraBase::rollFromQuaternion(Quaternion q) const noexcept {
    return arcTangent(2.0f * (q.x * q.z + q.y * q.w), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
}

void CameraBase::setPose(Vector3 newPosition, Quaternion newOrientation, float newFieldOfView) noexcept {
    position = newPosition;
    orientation = newOrientation;
    fieldOfView = raisedFieldOfView(newFieldOfView);
    pitch = pitchFromQuaternion(newOrientation);
    yaw = yawFromQuaternion(newOrientation);
}

Vector3 CameraBase::upVector() const noexcept {
    return {0.0f, 0.0f, 1.0f};
}

Vector3 CameraBase::rightVector() const noexcept {
    return {1.0f, 0.0f, 0.0f};
}

Vector3 CameraBase::forwardVector() const noexcept {
    return {0.0f, 1.0f, 0.0f};
}

// Applied to a vector, the roll acts first, then the pitch, then the yaw, each about the fixed axes.
Quaternion CameraBase::orientationFromAngles() const noexcept {
    const float halfPitch = pitch * 0.5f;
    const float halfRoll = roll * 0.5f;
    const float halfYaw = yaw * 0.5f;
    const Quaternion aboutPitch{std::sin(halfPitch), 0.0f, 0.0f, std::cos(halfPitch)};
    const Quaternion aboutRoll{0.0f, std::sin(halfRoll), 0.0f, std::cos(halfRoll)};
    const Quaternion aboutYaw{0.0f, 0.0f, std::sin(halfYaw), std::cos(halfYaw)};
    return hamiltonProduct(hamiltonProduct(aboutYaw, aboutPitch), aboutRoll);
}

Vector3 CameraBase::currentPosition() const noexcept {
    if (!moved) {
        return position;
    }
    const Quaternion offset = rotated(orientation, movementOffset);
    return {position.x + offset.x, position.y + offset.y, position.z + offset.z};
}

Vector4 CameraBase::rotateDirection(Vector3 v) const noexcept {
    const Quaternion r = rotated(orientation, v);
    const float lengthSquared = r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w;
    if (std::isinf(lengthSquared)) {
        constexpr float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan, nan, nan};
    }
    const float length = std::sqrt(lengthSquared);
    if (length == 0.0f) {
        return {0.0f, 0.0f, 0.0f, 0.0f};
    }
    return {r.x / length, r.y / length, r.z / length, r.w / length};
}

} // namespace Tavo
