#pragma once

#include "camera/vector_types.h"

namespace Tavo {

// The framework's camera: a position, an orientation held both as yaw, pitch and roll and as a quaternion,
// a field of view and a movement offset in camera space (X right, Y forward, Z up), with smoothed movement
// and rotation steps. Angles are radians. The camera only computes; it never touches game memory.
//
// The virtual operations are declared in their fixed slot order, destructor first; the fields are public
// because the light editor writes some of them directly.
class CameraBase {
public:
    CameraBase() noexcept = default;
    CameraBase(const CameraBase&) noexcept = default;
    CameraBase& operator=(const CameraBase&) noexcept = default;

    virtual ~CameraBase();                                          // slot 0
    virtual void resetAngles() noexcept;                            // slot 1
    virtual void moveForward(float amount) noexcept;                // slot 2
    virtual void moveRight(float amount) noexcept;                  // slot 3
    virtual void moveUp(float amount) noexcept;                     // slot 4
    virtual void yawBy(float amount) noexcept;                      // slot 5
    virtual void pitchBy(float amount) noexcept;                    // slot 6
    virtual void rollBy(float amount) noexcept;                     // slot 7
    virtual void setFieldOfView(float value) noexcept;              // slot 8
    virtual void rollQuarterTurn(bool positive) noexcept;           // slot 9
    virtual float pitchFromQuaternion(Quaternion q) const noexcept; // slot 10
    virtual float yawFromQuaternion(Quaternion q) const noexcept;   // slot 11
    virtual float rollFromQuaternion(Quaternion q) const noexcept;  // slot 12
    virtual void setPose(Vector3 newPosition, Quaternion newOrientation,
                         float newFieldOfView) noexcept;       // slot 13
    virtual Vector3 upVector() const noexcept;                 // slot 14
    virtual Vector3 rightVector() const noexcept;              // slot 15
    virtual Vector3 forwardVector() const noexcept;            // slot 16
    virtual Quaternion orientationFromAngles() const noexcept; // slot 17
    virtual Vector3 currentPosition() const noexcept;          // slot 18
    virtual Vector4 rotateDirection(Vector3 v) const noexcept; // slot 19

    Vector3 movementOffset{}; // collected by the movement steps: x right, y forward, z up
    Vector3 position{};       // world units
    Quaternion orientation{}; // all zero at first, not the identity
    float fieldOfView = 0.0f; // radians
    float yaw = 0.0f;         // about the up axis Z
    float pitch = 0.0f;       // about the right axis X
    float roll = 0.0f;        // about the forward axis Y
    float movementSmoothing = 1.0f;
    float rotationSmoothing = 1.0f;
    float lastRightStep = 0.0f;
    float lastForwardStep = 0.0f;
    float lastUpStep = 0.0f;
    float lastPitchStep = 0.0f;
    float lastYawStep = 0.0f;
    float lastRollStep = 0.0f;
    bool moved = false; // movementOffset changed since the flag was last cleared
};

} // namespace Tavo
