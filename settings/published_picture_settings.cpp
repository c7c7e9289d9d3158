/*
 * Copies the picture settings in and out under one lock, so a reader never gets fields from two
 * different calls.
 */
#include "settings/published_picture_settings.h"

#include <mutex>

namespace SolmaraAddon {

PublishedPictureSettings pictureSettings;

PictureSettings PublishedPictureSettings::get() const {
    std::lock_guard guard(lock_);
    return settings_;
}

void PublishedPictureSettings::set(const PictureSettings& settings) {
    std::lock_guard guard(lock_);
    settings_ = settings;
}

} // namespace SolmaraAddon
