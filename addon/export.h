#pragma once

// Marks what the add-on's module exports by its plain, undecorated name: the data exports the host reads
// and the functions the camera tools call. Use with extern "C".
#ifdef _WIN32
#define SOLMARA_EXPORT __declspec(dllexport)
#else
#define SOLMARA_EXPORT __attribute__((visibility("default")))
#endif
