#pragma once

// Pictures as PNG files, written with stb_image_write.

#include "sandbox/program/image.h"

#include <string>

namespace sandbox::program {

bool writePng(const std::string& path, const Image& image);

} // namespace sandbox::program
