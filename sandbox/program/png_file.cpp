/*
 * Writes an RGBA image as a PNG file through stb_image_write, compiled in here as static
 * functions.
 */
#include "sandbox/program/png_file.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace sandbox::program {

bool writePng(const std::string& path, const Image& image) {
    // stb gets no buffer length, so the size must match: 2 by 3 pixels need 24 bytes.
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) *
                                                  static_cast<std::size_t>(image.height) * 4) {
        return false;
    }
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) !=
           0;
}

} // namespace sandbox::program
