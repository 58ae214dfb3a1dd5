// The size a picture file of the game's data declares in its header (BMP, or DDS of the one layout
// the game reads), without reading its pixels.
#pragma once

#include <string>

namespace tav {

// False for a file that cannot be read, is neither kind, or declares no positive size.
bool read_picture_size(const std::string& file, int& w, int& h);

}  // namespace tav
