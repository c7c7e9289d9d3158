#pragma once

// Pictures as PNG files, written with stb_image_write.

#include "sandbox/app/render/image.h"
#include "sandbox/standins/result.h"

#include <string>

namespace sandbox::app {

// The reason when the picture is empty or the file cannot be written.
Result<> writePng(const std::string& path, const Image& image);

} // namespace sandbox::app
