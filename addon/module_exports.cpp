#include "addon/module_exports.h"

// Each definition says "extern": a const variable defined without it would be local to this file.
extern "C" {
SOLMARA_EXPORT extern const char* const NAME = "Solmara";
SOLMARA_EXPORT extern const char* const DESCRIPTION =
    "Add-on which allows you to create custom lights in Cyberpunk 2077. Requires Dorvik camera tools to "
    "function. Do not distribute. Available on https://solmara.example/";
}
