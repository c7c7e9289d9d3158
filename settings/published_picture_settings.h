#pragma once

// The picture settings in force. The start-up thread sets them from the settings file while the render
// thread may be drawing with them, so they are read and written whole, under a lock; the defaults until
// start-up has read the file.

#include "platform/locked_value.h"
#include "settings/picture_settings.h"

namespace SolmaraAddon {

using PublishedPictureSettings = platform::LockedValue<PictureSettings>;

extern PublishedPictureSettings pictureSettings;

} // namespace SolmaraAddon
