#pragma once

// Pictures as PNG files, written with stb_image_write and read with stb_image.

#include "sandbox/app/render/image.h"
#include "sandbox/standins/result.h"

#include <string>

namespace sandbox::app {

// The reason when the picture is empty or the file cannot be written.
Result<> writePng(const std::string& path, const Image& image);
// The picture a PNG file holds, as four channels a pixel; the reason when it cannot be read or decoded.
Result<Image> readPng(const std::string& path);

} // namespace sandbox::app
