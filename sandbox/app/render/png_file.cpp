/*
 * Converts between Image and PNG by way of a buffer in memory: stb only encodes and decodes, while
 * the file access around it is done here and in writeFile. Both directions use four bytes a pixel
 * with no padding between rows. The stb code is compiled into this file with internal linkage, so
 * its names cannot clash with another copy in the program.
 */
#include "sandbox/app/render/png_file.h"

#include "sandbox/app/file_output.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO // the file is ours to write, so that its failure has a reason
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO // the file is ours to read, for the same reason
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>

namespace sandbox::app {

Result<> writePng(const std::string& path, const Image& image) {
    // The encoder trusts the sizes it is given and would read past a shorter buffer; a picture of
    // 2 by 3 pixels must hold exactly 24 bytes.
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) *
                                                  static_cast<std::size_t>(image.height) * 4) {
        return failure("the picture is empty");
    }
    std::string encoded;
    // Captures nothing, because stb takes a plain function pointer; the string arrives through
    // context instead.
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

Result<Image> readPng(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        return failure("cannot read \"" + path + "\": " + systemReason(errno));
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // stb takes the length as an int, so a larger file is refused before the cast below could
    // change its size.
    if (file.bad() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        return failure("cannot read \"" + path + "\" whole");
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb deliver four channels whatever the file has; channels receives the
    // file's own count and is not used. The deleter frees the pixels on each way out.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &width, &height, &channels, 4),
        &stbi_image_free);
    if (!pixels) {
        return failure("\"" + path + "\" is not a PNG picture: " + stbi_failure_reason());
    }
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels.get(),
                      pixels.get() + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    return image;
}

} // namespace sandbox::app
