#pragma once

// Draws the world seen from the game camera and lit by the live lights, into the current context's
// framebuffer. Each light glows in its colour tinted by its temperature, as temperature_tint.h states the
// model, at its intensity (scene_lights.h). What a light reaches ends where the add-on's outline of it ends:
// nothing is lit beyond its radius, a spot's pool fades from its inner cone to a third of its light at its
// outer cone and stops there, and an area light glows on the rectangle or capsule its outline draws.

#include "sandbox/app/render/gl_api.h"
#include "sandbox/app/render/image.h"
#include "sandbox/app/render/scene_lights.h"
#include "sandbox/app/render/world_scene.h"
#include "sandbox/standins/result.h"
#include "sandbox/standins/world/view_pose.h"

#include <memory>
#include <string>
#include <vector>

namespace sandbox::app {

class WorldRenderer {
public:
    // Compiles the shader in the current context; the reason when it cannot.
    static Result<std::unique_ptr<WorldRenderer>> create(GlProcLookup lookup);
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Lights beyond the shader's limit are left out.
    void draw(const WorldScene& world, const ViewPose& pose, const Lens& lens,
              const std::vector<SceneLight>& lights);
    // What the framebuffer holds now, rows from the top.
    Image readPixels(int width, int height);

private:
    WorldRenderer() = default;
    int uniform(const char* name) const;
    // The parts of a picture's uniforms.
    void setCamera(const ViewPose& pose, const Lens& lens) const;
    void setScene(const WorldScene& world) const;
    void setLights(const std::vector<SceneLight>& lights) const;

    GlApi gl_;
    unsigned program_ = 0;
    unsigned vertexArray_ = 0;
};

} // namespace sandbox::app
