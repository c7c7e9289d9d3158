#pragma once

// The picture settings in force. The start-up thread sets them from the settings file while the render
// thread may be drawing with them, so they are read and written whole, under a lock.

#include "platform/slim_lock.h"
#include "settings/picture_settings.h"

namespace SolmaraAddon {

class PublishedPictureSettings {
public:
    PictureSettings get() const;
    void set(const PictureSettings& settings);

private:
    mutable platform::SlimLock lock_;
    PictureSettings settings_; // the defaults until start-up has read the file
};

extern PublishedPictureSettings pictureSettings;

} // namespace SolmaraAddon
