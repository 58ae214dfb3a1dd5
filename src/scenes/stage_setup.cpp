// Swapping the pictures of one stage for another's. The cut lists of each stage's sheets (which
// rectangle of which file fills which table slot) are shared with the asset baker; here they are
// only loaded and released.
#include "scenes/stage_setup.h"

#include <vector>

#include "platform/platform.h"
#include "scenes/scenes.h"
#include "stage/stage_profile.h"
#include "services/graphics.h"

namespace tav {


namespace {

std::vector<int> loaded_sheets;  // the sheets the loaded stage's cuts show parts of

}  // namespace

void release_stage_images() {
  for (const ImageCut& cut : stage_cuts(loaded_stage))
    if (int* slot = image_slot(cut.table, cut.index, cut.frame); slot != nullptr && !cut.whole) DeleteHandle(*slot);
  clear_cut_slots(stage_cuts(loaded_stage));
  for (int sheet : loaded_sheets) DeleteHandle(sheet);
  loaded_sheets.clear();
  loaded_stage = 0;
}

void setup_stage_images(int stage) {
  if (stage == loaded_stage) return;
  release_stage_images();
  load_cut_list(stage_cuts(stage), loaded_sheets);
  loaded_stage = stage;
}

}  // namespace tav
