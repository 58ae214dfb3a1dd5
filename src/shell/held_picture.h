// The last drawn frame kept as a picture, shown again on frames that run nothing (a paused
// theatre, half speed): the game's own picture, not a redraw.
#pragma once

#include "platform/platform.h"

namespace tav {

class HeldPicture {
 public:
  void grab() {
    release();
    handle_ = GrabScreen();
  }
  void draw() const {
    if (handle_ >= 0) DrawImage(0, 0, handle_, 0);
  }
  void release() {
    if (handle_ >= 0) DeleteHandle(handle_);
    handle_ = -1;
  }

 private:
  int handle_ = -1;
};

}  // namespace tav
