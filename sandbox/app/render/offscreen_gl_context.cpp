#include "sandbox/app/render/offscreen_gl_context.h"

#include <GL/osmesa.h>

#include <cstddef>
#include <cstdlib>

namespace sandbox::app {

namespace {

// Mesa's software rasteriser splits each frame over one worker thread per core, and its shader cache writes
// to disk from a thread of its own. Mesa is not built with ThreadSanitizer, so those threads' own locking
// looks like races to our sanitizer runs, and only on some core counts. Rendering on the calling thread
// without the cache gives the same pixels on any machine and leaves nothing behind in the user's cache
// folder. Mesa reads both settings when the first context makes its screen, so they are set before that,
// once.
void renderOnTheCallingThread() {
    static const bool set =
        setenv("LP_NUM_THREADS", "0", 1) == 0 && setenv("MESA_SHADER_CACHE_DISABLE", "true", 1) == 0;
    static_cast<void>(set);
}

} // namespace

std::unique_ptr<OffscreenGlContext> OffscreenGlContext::create(int width, int height) {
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
    renderOnTheCallingThread();
    OSMesaContext context = OSMesaCreateContextAttribs(attributes, nullptr);
    if (context == nullptr) {
        return nullptr;
    }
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

} // namespace sandbox::app
