#pragma once

// An OpenGL 3.3 core context without a display: Mesa's offscreen rendering into memory of ours, for the
// headless replay and the tests.

#include "sandbox/app/render/gl_api.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace sandbox::app {

class OffscreenGlContext {
public:
    // A context of this size, current on the calling thread; nothing (see error()) when Mesa refuses.
    [[nodiscard]] static std::unique_ptr<OffscreenGlContext> create(int width, int height);
    ~OffscreenGlContext();
    OffscreenGlContext(const OffscreenGlContext&) = delete;
    OffscreenGlContext& operator=(const OffscreenGlContext&) = delete;

    static GlProcLookup lookup() noexcept;
    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }

private:
    OffscreenGlContext(void* context, int width, int height);

    void* context_; // OSMesaContext
    int width_;
    int height_;
    std::vector<std::uint8_t> buffer_; // the colour buffer Mesa draws into
};

} // namespace sandbox::app
