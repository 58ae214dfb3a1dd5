#include "scenes/scenes.h"

namespace tav {

// Story scenes come later: for now the opening and every stage introduction end at once.
int run_cut_scene(int) { return 0; }
void run_transformation() {}

}  // namespace tav
