#include "sandbox/app/render/gl_api.h"

#include <cstring>

namespace sandbox::app {
namespace {

template <typename Entry>
bool lookUp(GlProcLookup lookup, const char* name, Entry& entry) noexcept {
    const GlProc proc = lookup(name);
    static_assert(sizeof proc == sizeof entry);
    std::memcpy(&entry, &proc, sizeof entry);
    return entry != nullptr;
}

} // namespace

bool GlApi::load(GlProcLookup lookup) noexcept {
    bool ok = true;
    ok &= lookUp(lookup, "glCreateShader", createShader);
    ok &= lookUp(lookup, "glShaderSource", shaderSource);
    ok &= lookUp(lookup, "glCompileShader", compileShader);
    ok &= lookUp(lookup, "glGetShaderiv", getShaderiv);
    ok &= lookUp(lookup, "glGetShaderInfoLog", getShaderInfoLog);
    ok &= lookUp(lookup, "glDeleteShader", deleteShader);
    ok &= lookUp(lookup, "glCreateProgram", createProgram);
    ok &= lookUp(lookup, "glAttachShader", attachShader);
    ok &= lookUp(lookup, "glLinkProgram", linkProgram);
    ok &= lookUp(lookup, "glGetProgramiv", getProgramiv);
    ok &= lookUp(lookup, "glGetProgramInfoLog", getProgramInfoLog);
    ok &= lookUp(lookup, "glDeleteProgram", deleteProgram);
    ok &= lookUp(lookup, "glUseProgram", useProgram);
    ok &= lookUp(lookup, "glGetUniformLocation", getUniformLocation);
    ok &= lookUp(lookup, "glUniform1i", uniform1i);
    ok &= lookUp(lookup, "glUniform1f", uniform1f);
    ok &= lookUp(lookup, "glUniform2f", uniform2f);
    ok &= lookUp(lookup, "glUniform3fv", uniform3fv);
    ok &= lookUp(lookup, "glUniform4fv", uniform4fv);
    ok &= lookUp(lookup, "glGenVertexArrays", genVertexArrays);
    ok &= lookUp(lookup, "glBindVertexArray", bindVertexArray);
    ok &= lookUp(lookup, "glDeleteVertexArrays", deleteVertexArrays);
    ok &= lookUp(lookup, "glDrawArrays", drawArrays);
    ok &= lookUp(lookup, "glViewport", viewport);
    ok &= lookUp(lookup, "glClearColor", clearColor);
    ok &= lookUp(lookup, "glClear", clear);
    ok &= lookUp(lookup, "glDisable", disable);
    ok &= lookUp(lookup, "glPixelStorei", pixelStorei);
    ok &= lookUp(lookup, "glReadPixels", readPixels);
    ok &= lookUp(lookup, "glFinish", finish);
    ok &= lookUp(lookup, "glGetString", getString);
    return ok;
}

} // namespace sandbox::app
