/*
 * Fills GlApi's function pointers by name through the given context's lookup.
 */
#include "sandbox/app/render/gl_api.h"

#include <cstring>

namespace sandbox::app {
namespace {

template <typename Entry>
bool lookUp(GlProcLookup lookup, const char* name, Entry& entry) noexcept {
    const GlProc proc = lookup(name);
    static_assert(sizeof proc == sizeof entry);
    // Copies the pointer's bytes into its real function type; the assertion keeps the sizes equal.
    std::memcpy(&entry, &proc, sizeof entry);
    return entry != nullptr;
}

} // namespace

bool GlApi::load(GlProcLookup lookup) noexcept {
    bool ok = true;
// &= does not short-circuit, so the remaining entries are still looked up after a miss.
#define SOLMARA_GL_FUNCTION(member, name, type) ok &= lookUp(lookup, #name, member);
#include "sandbox/app/render/gl_functions.h"
    return ok;
}

} // namespace sandbox::app
