// The pause of a running stage: the picture of the frame it began on, dimmed, with what resumes it.
// Nothing of the stage runs and no input is read for the stage while it lasts.
#pragma once

namespace tav {

// Runs the pause frames until P or Start is pressed and released again, Escape or Space ends the
// stage as in play, or the window closes.
void run_pause();

}  // namespace tav
