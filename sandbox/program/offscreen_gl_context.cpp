/*
 * Makes an OSMesa context for OpenGL 3.3 core that draws into memory the object owns. create()
 * makes the context, wraps it and binds it to the buffer on the calling thread, giving null when a
 * step fails; the destructor frees the context.
 */
#include "sandbox/program/offscreen_gl_context.h"

#include <GL/osmesa.h>

#include <cstddef>

namespace sandbox::program {

std::unique_ptr<OffscreenGlContext> OffscreenGlContext::create(int width, int height) {
    // The upper limit keeps the buffer at 8192 * 8192 * 4 = 268435456 elements or fewer.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        return nullptr;
    }
    const int attributes[] = {OSMESA_FORMAT,
                              OSMESA_RGBA,
                              OSMESA_DEPTH_BITS,
                              24,
                              OSMESA_PROFILE,
                              OSMESA_CORE_PROFILE,
                              OSMESA_CONTEXT_MAJOR_VERSION,
                              3,
                              OSMESA_CONTEXT_MINOR_VERSION,
                              3,
                              0};
    OSMesaContext context = OSMesaCreateContextAttribs(attributes, nullptr);
    if (context == nullptr) {
        return nullptr;
    }
    // Wrapped before it is made current, so the failure return below destroys the context through
    // the destructor.
    std::unique_ptr<OffscreenGlContext> made(new OffscreenGlContext(context, width, height));
    if (!OSMesaMakeCurrent(context, made->buffer_.data(), GL_UNSIGNED_BYTE, width, height)) {
        return nullptr;
    }
    return made;
}

OffscreenGlContext::OffscreenGlContext(void* context, int width, int height)
    : context_(context), width_(width), height_(height),
      buffer_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {}

OffscreenGlContext::~OffscreenGlContext() {
    OSMesaDestroyContext(static_cast<OSMesaContext>(context_));
}

GlProcLookup OffscreenGlContext::lookup() noexcept {
    return [](const char* name) -> GlProc { return OSMesaGetProcAddress(name); };
}

} // namespace sandbox::program
