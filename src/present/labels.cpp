// Labels (score multipliers, hit marks, banners) live a fixed number of frames; scenery pieces
// fall through the field at their own pace and go once they are below it. Nothing else removes
// records from these two lists.
#include "objects/fixed_math.h"
#include "objects/object.h"
#include "present/present.h"

namespace tav {

namespace {

constexpr int first_scenery_kind = 101;
constexpr int long_lived_label_kind = 45;

// Falling speed of a scenery piece, sub-pixels per frame (0 for kinds that stay put).
int scenery_fall_speed(int kind) {
  switch (kind) {
    case 101:
    case 102: return 1024;
    case 103:
    case 104: return 1280;
    case 105:
    case 106: return 1536;
    case 107:
    case 108: return 3584;
    default: return 0;
  }
}

// One record's frame; false when it is spent.
bool age_label(GameObject& record) {
  record.age += 1;
  if (record.kind >= first_scenery_kind) {
    record.y += scenery_fall_speed(record.kind);
    return record.y <= half_field_subpixels;
  }
  if ((record.kind == 2 || record.kind == 3) && record.age % 4 == 0) record.kind = 5 - record.kind;  // blink
  const int lifetime = record.kind < long_lived_label_kind ? 60 : 100;
  return record.age <= lifetime;
}

}  // namespace

void update_labels(ObjectList& list) {
  GameObject* record = list.first;
  while (record != nullptr) {
    record = age_label(*record) ? record->next : unlink_object(list, *record);
  }
}

}  // namespace tav
