/*
 * Defines the single instance that the start-up and render threads share.
 */
#include "settings/published_picture_settings.h"

namespace SolmaraAddon {

PublishedPictureSettings pictureSettings;

} // namespace SolmaraAddon
