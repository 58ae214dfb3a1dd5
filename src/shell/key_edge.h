// A key's fresh press: true on the frame it goes down, not while it stays held.
#pragma once

namespace tav {

struct KeyEdge {
  bool held = false;
  bool pressed(bool now) {
    const bool edge = now && !held;
    held = now;
    return edge;
  }
};

}  // namespace tav
