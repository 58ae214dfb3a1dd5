// Stage 6's dialogue: one entry per line picture of the stage's dialogue sheet, in sheet order.
// Lines 0..10 are the talk at the citadel's turn (3..7 are the visions the Duke shows, laid over
// the five extra pictures), 11..14 the talk before the giant, and the last entry the victory line.
#pragma once

#include <array>

#include "services/dialogue_voice.h"

namespace tav {

// Stage 6, the demon's citadel: the lord behind the clockwork invasion.
inline constexpr std::string_view stage6_commander = "Duke Morvane";

// voice, text
inline constexpr std::array<DialogueText, 16> stage6_dialogue_text{{
    {Voice::commander, "So the little courier climbs my stair.\nYou broke five of my toys, child.\nI had grown fond of them."},
    {Voice::commander, "Brassmoor, Ferrox, Cogsworth... all\nwound by my hand. And your familiar?\nThat, too, is mine."},
    {Voice::heroine, "Mel is nobody's toy! Mel, tell him--\nMel? Why are your eyes green?"},
    {Voice::picture, "A red moon rose over the citadel on\nthe night the Duke's heart was split."},
    {Voice::picture, "His commanders danced on strings of\nbrass. Every gear was wound by him."},
    {Voice::picture, "One spark of his power fell from the\ntower, small and warm, and was lost."},
    {Voice::picture, "It woke in a courier's satchel and\nchose a name: Mel."},
    {Voice::picture, "Come home, little spark. Leave her\nalone in the dark."},
    {Voice::heroine, "...Mel. You came back from the dark\nonce already. Come back again."},
    {Voice::heroine, "Mel chose me! And now it burns gold!\nYour own spark is aimed at your heart,\nDuke!"},
    {Voice::heroine, "Heavy gun, armed. Open the gate, Mel.\nWe have one more delivery to make."},
    {Voice::commander, "Then be crushed by the citadel itself.\nRise, my giant. Leave nothing of her\nbut a stamp on the stones."},
    {Voice::heroine, "A giant? I have seen bigger\nweather. I fly through storms\nfor a living."},
    {Voice::heroine, "Every sky you stole, every harbour\nyou burned... it all comes back\nto sender today."},
    {Voice::heroine, "Mel, full power! This is the last\nparcel, and it is marked URGENT!"},
    {Voice::heroine, "The citadel falls silent. The skies\nare ours again. Let's go home, Mel."},
}};

// Two dialogues in one script: the mid-stage one (lines 0..10), then the boss's (11..14). At her
// turn the heroine faces the other way, and the stage portrait slides off while she answers.
inline constexpr DialogueScript stage6_dialogue_script{
    .line_count = 15,
    .speakers = {1, 1, 0, 9, 10, 11, 12, 13, 0, 0, 0, 1, 0, 0, 0},
    .poses = {6, 6, 6, 6, 6, 6, 6, 6, 5, 7, 8, 8, 8, 8, 8, 8},
    .mid_line_count = 11,
    .boss_first_line = 11,
    .turn_pose = 7,
    .portrait_slides_away = {2, 10}};
static_assert(dialogue_rows_fit(stage6_dialogue_text));

}  // namespace tav
