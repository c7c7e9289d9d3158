/*
 * Encodes a picture as PNG in memory, then writes the finished bytes, so an encoding failure
 * leaves the file untouched.
 */
#include "sandbox/app/render/png_file.h"

#include "sandbox/app/file_output.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO // the file is ours to write, so that its failure has a reason
#include <stb/stb_image_write.h>

namespace sandbox::app {

Result<> writePng(const std::string& path, const Image& image) {
    // The size must match exactly, 16 bytes for a 2 by 2 picture, because the encoder trusts the
    // dimensions it is given.
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) *
                                                  static_cast<std::size_t>(image.height) * 4) {
        return failure("the picture is empty");
    }
    std::string encoded;
    // Captures nothing, so that it converts to the plain function pointer stb expects; the string
    // travels as the context.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    if (stbi_write_png_to_func(append, &encoded, image.width, image.height, 4, image.rgba.data(),
                               image.width * 4) == 0) {
        return failure("the picture cannot be encoded");
    }
    return writeFile(path, encoded);
}

} // namespace sandbox::app
