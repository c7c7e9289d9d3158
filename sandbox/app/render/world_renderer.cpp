// The world's renderer (world_renderer.h): its shader (world.vert.glsl, world.frag.glsl) and its uniforms.
//
// Index of this file:
//   [SECTION] Compiling the shader
//   [SECTION] The lights as uniforms
//   [SECTION] Making and ending the renderer
//   [SECTION] Drawing a picture
//   [SECTION] Reading it back

#include "sandbox/app/render/world_renderer.h"

#include "sandbox/app/render/world_shader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace sandbox::app {
namespace {

// [SECTION] Compiling the shader
std::string shaderLog(const GlApi& gl, GLuint shader) {
    // The driver writes at most 2048 bytes here, the closing null among them, so the text itself
    // has at most 2047 characters. The length it reports leaves the null out, and the clamp in the
    // return keeps the string inside the buffer.
    std::array<char, 2048> text{};
    GLsizei length = 0;
    gl.getShaderInfoLog(shader, static_cast<GLsizei>(text.size()), &length, text.data());
    return std::string(text.data(), static_cast<std::size_t>(std::clamp<GLsizei>(length, 0, 2047)));
}

// On success the caller owns the shader object and has to delete it; on failure it is deleted here
// and the driver's log becomes the reason.
Result<GLuint> compile(const GlApi& gl, GLenum kind, const char* source) {
    const GLuint shader = gl.createShader(kind);
    gl.shaderSource(shader, 1, &source, nullptr);
    gl.compileShader(shader);
    GLint compiled = 0;
    gl.getShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == 0) {
        // The log belongs to the shader object, so it is copied out before the object is deleted.
        const std::string log = shaderLog(gl, shader);
        gl.deleteShader(shader);
        return failure("the world's shader does not compile: " + log);
    }
    return shader;
}

// [SECTION] The lights as uniforms
// Beyond any cosine: the cone of a spot whose angles light nothing lets no direction through.
constexpr float noCone = 2.0f;

float finiteOr(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

float nonNegative(float value) {
    return std::max(0.0f, finiteOr(value, 0.0f));
}

// The face of an area light as the add-on outlines it (lights/geometry/light_reach.h): the rectangle of
// side A across its X axis and side B up its Z axis, or, with the shape "Capsule", the capsule of its
// source radius around a segment of its capsule length along X. Its half width and half height (a capsule's
// whole extent), and a capsule's radius (0 for a rectangle).
struct AreaFace {
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
    float capsuleRadius = 0.0f;
};

AreaFace areaFace(const SceneLight& light) {
    constexpr float largest = 50.0f; // the shader's grid of points stays within a sensible face
    AreaFace face;
    if (light.shape == 1) {
        face.capsuleRadius = std::min(nonNegative(light.sourceRadius), largest);
        face.halfWidth = std::min(nonNegative(light.capsuleLength) * 0.5f, largest) + face.capsuleRadius;
        face.halfHeight = face.capsuleRadius;
    } else {
        face.halfWidth = std::min(nonNegative(light.sideA) * 0.5f, largest);
        face.halfHeight = std::min(nonNegative(light.sideB) * 0.5f, largest);
    }
    return face;
}

// The lights as the shader's uniform arrays hold them, four floats a light in each (world.frag.glsl).
struct LightUniforms {
    std::vector<float> position;
    std::vector<float> color;
    std::vector<float> forward;
    std::vector<float> right;
    std::vector<float> up;
    std::vector<float> area;
    std::vector<float> capsule;

    void add(const SceneLight& light) {
        const bool isArea = light.type == 2;
        const bool isSpot = light.type == 1;
        const Vec3 emitted = emittedColor(light); // tinted by its temperature
        const AreaFace face = areaFace(light);
        const bool cone = isSpot || (isArea && light.spotlightCapsule);
        // The cosines of the cone's half angles, as the add-on reads its angles.
        const float cosInner = light.cone ? static_cast<float>(std::cos(light.cone->inner)) : noCone;
        const float cosOuter = light.cone ? static_cast<float>(std::cos(light.cone->outer)) : noCone;
        position.insert(position.end(), {light.position.x, light.position.y, light.position.z,
                                         isArea   ? 2.0f
                                         : isSpot ? 1.0f
                                                  : 0.0f});
        color.insert(color.end(),
                     {emitted.x, emitted.y, emitted.z, std::max(0.0f, finiteOr(light.radius, 0.0f))});
        forward.insert(forward.end(), {light.forward.x, light.forward.y, light.forward.z, cosInner});
        right.insert(right.end(), {light.right.x, light.right.y, light.right.z, cosOuter});
        up.insert(up.end(), {light.up.x, light.up.y, light.up.z, light.inverseSquaredFalloff ? 0.0f : 1.0f});
        area.insert(area.end(),
                    {face.halfWidth, face.halfHeight, light.twoSided ? 1.0f : 0.0f, cone ? 1.0f : 0.0f});
        capsule.push_back(face.capsuleRadius);
    }
};

} // namespace

// [SECTION] Making and ending the renderer
Result<std::unique_ptr<WorldRenderer>> WorldRenderer::create(GlProcLookup lookup) {
    // The constructor is private, which rules out std::make_unique. From here on the renderer owns
    // the program and the vertex array, so an early return frees them through the destructor.
    std::unique_ptr<WorldRenderer> renderer(new WorldRenderer());
    GlApi& gl = renderer->gl_;
    // No other entry point may be called before this succeeds. On failure both ids are still 0, so
    // the destructor makes no OpenGL call.
    if (!gl.load(lookup)) {
        return failure("the OpenGL context lacks entry points the world's shader needs");
    }
    const Result<GLuint> vertex = compile(gl, GL_VERTEX_SHADER, worldVertexShader());
    if (!vertex) {
        return failure(vertex.error());
    }
    const Result<GLuint> fragment = compile(gl, GL_FRAGMENT_SHADER, worldFragmentShader());
    if (!fragment) {
        // The renderer does not own the single shaders, so the vertex shader has to be deleted by
        // hand here.
        gl.deleteShader(*vertex);
        return failure(fragment.error());
    }
    renderer->program_ = gl.createProgram();
    gl.attachShader(renderer->program_, *vertex);
    gl.attachShader(renderer->program_, *fragment);
    gl.linkProgram(renderer->program_);
    // A deleted shader that is still attached lives on until its program is deleted, so linking
    // has to come first but its result need not be known yet.
    gl.deleteShader(*vertex);
    gl.deleteShader(*fragment);
    GLint linked = 0;
    gl.getProgramiv(renderer->program_, GL_LINK_STATUS, &linked);
    if (linked == 0) {
        return failure("the world's shader does not link");
    }
    gl.genVertexArrays(1, &renderer->vertexArray_); // a core context draws nothing without one
    return renderer;
}

// The context the renderer was made in has to be current here, so the renderer must be destroyed
// before that context, as the replay does.
WorldRenderer::~WorldRenderer() {
    if (vertexArray_ != 0) {
        gl_.deleteVertexArrays(1, &vertexArray_);
    }
    if (program_ != 0) {
        gl_.deleteProgram(program_);
    }
}

// A name the linked program does not use gives -1, which the glUniform calls ignore without an
// error.
int WorldRenderer::uniform(const char* name) const {
    return gl_.getUniformLocation(program_, name);
}

// [SECTION] Drawing a picture
void WorldRenderer::draw(const WorldScene& world, const ViewPose& pose, const Lens& lens,
                         const std::vector<SceneLight>& lights) {
    const GlApi& gl = gl_;
    gl.viewport(0, 0, lens.width, lens.height);
    // Other drawing in the same context, such as Dear ImGui's, may have left these on. The one
    // triangle has to cover every pixel unblended and unclipped.
    gl.disable(GL_BLEND);
    gl.disable(GL_SCISSOR_TEST);
    gl.disable(GL_DEPTH_TEST);
    gl.disable(GL_CULL_FACE);
    // The glUniform calls write to the program in use, so this comes before the three setters.
    gl.useProgram(program_);
    setCamera(pose, lens);
    setScene(world);
    setLights(lights);
    gl.bindVertexArray(vertexArray_);
    // No vertex buffer is set up, so the vertex shader has to make the three corners by itself.
    gl.drawArrays(GL_TRIANGLES, 0, 3);
    gl.bindVertexArray(0);
    gl.useProgram(0);
}

void WorldRenderer::setCamera(const ViewPose& pose, const Lens& lens) const {
    const auto put3 = [&](const char* name, Vec3 v) {
        const float values[3] = {v.x, v.y, v.z};
        gl_.uniform3fv(uniform(name), 1, values);
    };
    gl_.uniform2f(uniform("uResolution"), static_cast<float>(lens.width), static_cast<float>(lens.height));
    put3("uEye", pose.position);
    put3("uRight", pose.right());
    put3("uForward", pose.forward());
    put3("uUp", pose.up());
    // The angle is in radians: the replay's 1.0471976 (60 degrees) gives the tangent of 30
    // degrees, about 0.577.
    gl_.uniform1f(uniform("uTanHalfFov"), std::tan(lens.verticalFieldOfView * 0.5f));
}

void WorldRenderer::setScene(const WorldScene& world) const {
    const GlApi& gl = gl_;
    gl.uniform1f(uniform("uFloorHalfSize"), world.floorHalfSize);
    // Boxes past the limit are dropped from the end of the list: of 20, the first 16 are sent.
    const auto boxCount = static_cast<int>(std::min<std::size_t>(world.boxes.size(), maxBoxes));
    std::vector<float> boxMin;
    std::vector<float> boxMax;
    std::vector<float> boxAlbedo;
    for (int i = 0; i < boxCount; ++i) {
        const Box& box = world.boxes[static_cast<std::size_t>(i)];
        boxMin.insert(boxMin.end(), {box.min.x, box.min.y, box.min.z});
        boxMax.insert(boxMax.end(), {box.max.x, box.max.y, box.max.z});
        boxAlbedo.insert(boxAlbedo.end(), {box.albedo.x, box.albedo.y, box.albedo.z});
    }
    // Uniforms keep their values from one picture to the next, so the count is sent even when it
    // is 0; the arrays may then still hold an earlier scene's boxes.
    gl.uniform1i(uniform("uBoxCount"), boxCount);
    if (boxCount > 0) {
        gl.uniform3fv(uniform("uBoxMin"), boxCount, boxMin.data());
        gl.uniform3fv(uniform("uBoxMax"), boxCount, boxMax.data());
        gl.uniform3fv(uniform("uBoxAlbedo"), boxCount, boxAlbedo.data());
    }
    const auto columnCount = static_cast<int>(std::min<std::size_t>(world.columns.size(), maxColumns));
    std::vector<float> columns;
    std::vector<float> columnAlbedo;
    for (int i = 0; i < columnCount; ++i) {
        const Column& column = world.columns[static_cast<std::size_t>(i)];
        // The order x, y, radius, height is what uColumn carries; no base height is sent, as
        // columns stand on the floor.
        columns.insert(columns.end(), {column.x, column.y, column.radius, column.height});
        columnAlbedo.insert(columnAlbedo.end(), {column.albedo.x, column.albedo.y, column.albedo.z});
    }
    gl.uniform1i(uniform("uColumnCount"), columnCount);
    if (columnCount > 0) {
        gl.uniform4fv(uniform("uColumn"), columnCount, columns.data());
        gl.uniform3fv(uniform("uColumnAlbedo"), columnCount, columnAlbedo.data());
    }
}

void WorldRenderer::setLights(const std::vector<SceneLight>& lights) const {
    const auto lightCount = static_cast<int>(std::min<std::size_t>(lights.size(), maxLights));
    LightUniforms packed;
    for (int i = 0; i < lightCount; ++i) {
        packed.add(lights[static_cast<std::size_t>(i)]);
    }
    gl_.uniform1i(uniform("uLightCount"), lightCount);
    if (lightCount > 0) {
        gl_.uniform4fv(uniform("uLightPosition"), lightCount, packed.position.data());
        gl_.uniform4fv(uniform("uLightColor"), lightCount, packed.color.data());
        gl_.uniform4fv(uniform("uLightForward"), lightCount, packed.forward.data());
        gl_.uniform4fv(uniform("uLightRight"), lightCount, packed.right.data());
        gl_.uniform4fv(uniform("uLightUp"), lightCount, packed.up.data());
        gl_.uniform4fv(uniform("uLightArea"), lightCount, packed.area.data());
        gl_.uniform1fv(uniform("uLightCapsule"), lightCount, packed.capsule.data());
    }
}

// [SECTION] Reading it back
Image WorldRenderer::readPixels(int width, int height) {
    Image image;
    // A size of zero or less gives an empty image without touching OpenGL.
    if (width <= 0 || height <= 0) {
        return image;
    }
    image.width = width;
    image.height = height;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(height));
    gl_.finish();
    // Rows are read without padding. An alignment of 8, for instance, would pad a row of 3 pixels
    // from 12 bytes to 16 and run past the end of the buffer.
    gl_.pixelStorei(GL_PACK_ALIGNMENT, 1);
    gl_.readPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    // OpenGL's first row is the bottom one, so the rows are copied in reverse: with a height of 3,
    // row 0 of the image comes from row 2 of the buffer.
    for (int row = 0; row < height; ++row) {
        std::copy_n(bottomUp.begin() +
                        static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(height - 1 - row)),
                    rowBytes,
                    image.rgba.begin() +
                        static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(row)));
    }
    return image;
}

} // namespace sandbox::app
