#pragma once

// Pictures as PNG files, written with stb_image_write.

#include "sandbox/app/render/image.h"

#include <string>

namespace sandbox::program {

// False, with the reason, when the picture is empty or the file cannot be written.
bool writePng(const std::string& path, const Image& image, std::string& reason);

} // namespace sandbox::program
