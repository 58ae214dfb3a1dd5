// The words of the story scenes: one entry per text panel of each scene's text sheet, in sheet
// order, and the speakers' name plates. The picture baker renders the panels from these texts; the
// game draws the pictures, never the text. Keep each row within 36 characters and each panel within
// 4 rows: the baker then keeps the rows as written; otherwise it flows the words anew to fit the
// 300 x 109 picture.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tav::story {

// The name plates, in sheet order. Plate 0 is the one the transformation shows.
enum Speaker : int {
  // Holds no index into plate_names: a page with plate nobody shows no name plate, and it is the
  // only negative value pages_are_sound lets through.
  nobody = -1,
  // Values count up from 0 in the order of plate_names and of the plate sheet, so inserting a
  // speaker shifts every later plate number that the page tables store.
  tavirna = 0,
  mel,
  brassmoor,
  ferrox,
  nimbra,
  tidewrack,
  cogsworth,
  morvane,
  oda,
  wren,
  children,
  herald,
  pip,
  lina,
  kell,
  tock,
  radio,
  townsfolk,
  stranger,
  // One past the last speaker, 19 here. It sizes plate_names and is the bound pages_are_sound
  // checks each page's plate against.
  speaker_count
};

// Indexed by Speaker value. The array has speaker_count slots, so a speaker added to the enum
// without a name here still compiles and leaves an empty view at its index. nobody must never be
// used as an index.
inline constexpr std::array<std::string_view, speaker_count> plate_names{
    "Tavirna",        "Mel",         "Captain Brassmoor",   "Marshal Ferrox",  "Admiral Nimbra",
    "Commodore Tidewrack", "Forgemaster Cogsworth", "Duke Morvane", "Harbourmaster Oda", "Granny Wren",
    "Children",       "Clockwork Herald", "Scout Pip",       "Skyherd Lina",    "Bosun Kell",
    "Apprentice Tock", "Harbour Radio", "Townsfolk",        "???",
};

// The opening: the red star, the harbour, the brooch, the invasion, and the courier sets out.
inline constexpr std::array<std::string_view, 15> opening_text{
    "Far beyond the last lighthouse,\na red star woke in the night sky.\nNobody in Saltwind Harbour saw it.\nNobody but one small familiar.",
    "Mrrp? That star is ticking.\nStars are not supposed to tick.",
    "Mel... it's the middle of the night.\nStars don't tick. Go back to sleep.",
    "Good morning, Saltwind!\nCourier Tavirna, on her rounds!\nHold on to your ears, Mel!",
    "Forty parcels for the Cliff Road,\none for the lighthouse, and mind\nthe gulls this time!",
    "It's Tavirna! It's Tavirna!\nDo a loop! Do a loop!",
    "Thank you, dear. Now keep this old\nbrooch close today. The wind\nsmells of oil and brass.",
    "Your sky-guard brooch, Granny?\nIt's... warm. As if it were awake.",
    "At noon the red star opened like\na pocket watch, and out poured an\narmada of brass and steam.",
    "ATTENTION, SMALL WORLD. YOU ARE\nNOW THE PROPERTY OF DUKE MORVANE.\nPLEASE PANIC IN AN ORDERLY\nFASHION. THANK YOU.",
    "Everyone into the cellars!\nCouriers, stay on the ground!\nThat means you, Tavirna!",
    "The lighthouse...!\nGRANNY!",
    "I'm all right, dear, only singed.\nListen: the brooch has chosen you.\nThe old sky-guard's wings are\nyours now.",
    "Six commanders for six skies.\nSoon your little world will be\nwound up, ticking... and MINE.",
    "Mel, one more delivery today.\nSix commanders, returned to\nsender. Let's fly!",
};

// Stage 1: the harbour coast at dawn, and Captain Brassmoor's armada in the bay.
inline constexpr std::array<std::string_view, 8> stage1_text{
    "Dawn on the harbour coast. The\nGearwind Armada lies at anchor in\nthe bay, every cannon turned on\nthe town.",
    "Mrrp. That is a lot of ships.\nAre we sure about this?",
    "Sure as sunrise! A courier never\nleaves a parcel undelivered,\nor a harbour unfreed.",
    "A courier? Against my Armada?\nWind up the light gunships, lads.\nNo need to waste the good oil.",
    "Tick-tock, little courier! My\ntimetable says your flight ends\nat seven minutes past dawn!",
    "That stubborn girl...\nGo get them, Tavirna!",
    "Granny's brooch is singing.\nMel, it's time!",
    "Mrrrow! Ready when you are!",
};

// Stage 2: the fortress plateau and Marshal Ferrox's iron walls.
inline constexpr std::array<std::string_view, 16> stage2_text{
    "Beyond the harbour rise the red\ncliffs of the plateau, where an old\nfortress guards the only road\ninland.",
    "Brassmoor squeaked out the name\nbefore he fell to bits: Marshal\nFerrox. He's waiting up there.",
    "Mrrp! Walking cannons! Why does\neverything in this invasion\nhave legs?",
    "Psst! Courier! Down here!\nScout Pip, Plateau Militia.\nWell... what's left of it.",
    "Ferrox took the fortress in one\nnight. Iron walls, iron walkers,\nand an iron temper.",
    "Then I'll deliver something he's\nnever had before: a surprise.",
    "Marshal Ferrox to all batteries.\nOne enemy craft approaches from\nthe coast. Small. Irritating.",
    "Brassmoor loved his paint. I love\nonly discipline. Walls: raise.\nCannons: load.",
    "Mel, you watch the hatches on the\nleft. I'll take the ones on the\nright!",
    "Mrrow! I'm the size of a teacup!",
    "Bunkers three to nine, fire in\nsequence. Walkers, march.\nMARCH!",
    "Everyone up! The courier's here!\nPlateau Militia... FORWARD!",
    "Enough! If my walls cannot hold\nyou, I shall crush you MYSELF!",
    "That is a very big walker.\nMel, remind me to ask Oda\nfor a raise.",
    "The brooch is singing again!\nReady when you are!",
    "Wings of the courier... spread!",
};

// Stage 3: the cloud canyon and Admiral Nimbra's vain formations.
inline constexpr std::array<std::string_view, 14> stage3_text{
    "Past the plateau the land drops\ninto the Cloud Canyon: white\ntowers of mist over a violet\nabyss.",
    "A courier! Oh, please, have you\nseen my cloud-sheep? The bombers\nscattered the whole flock!",
    "Fluffy, white, about the size of\na cottage? I'll keep an eye out.",
    "Mirror, mirror, on my wing: who\nflies the finest formations in\nall the skies? Me. Obviously.",
    "A courier? In MY canyon? With\nTHAT hairstyle? Squadrons, arrange\nyourselves. Beautifully.",
    "Mrrp... they're flying in the\nshape of her face.",
    "Bold. I'll give her that. Let's\nrearrange her formation a bit.",
    "The ring carrier! It's been\nsucking up my sheep like a\nvacuum cleaner!",
    "Those are NOT your sheep,\nAdmiral!",
    "You scuffed my carrier! Do you\nknow how long it takes to polish\na ring that size?",
    "All bombers: drop everything!\nYes, EVERYTHING!",
    "Mrrow! Lina is counting on us!",
    "Then let's show the Admiral a\nformation she'll never forget!",
    "Wings of the courier... spread!",
};

// Stage 4: the fleet at sea and Commodore Tidewrack's battleship.
inline constexpr std::array<std::string_view, 12> stage4_text{
    "Beyond the canyon lies the open\nsea, and on it the Iron Fleet:\na city of steel that never drops\nanchor.",
    "Ahoy, courier! Fifty years old\nKell has fished these waters.\nNever caught anything this ugly.",
    "That's Tidewrack's battleship.\nWalls on both sides, guns on\nevery inch. Nobody gets close.",
    "Nobody ever tried to deliver it\na parcel, either.",
    "Harrumph. So you're the gnat that\nbothered my colleagues. Brassmoor,\nFerrox, Nimbra. Amateurs.",
    "War is fought at sea, girl. Steel\nand salt! Raise the side walls!\nMan the turrets!",
    "Mrrp... there's a walker on the\ndeck. A walker. On a boat.",
    "He must get seasick.\nLet's make it worse.",
    "Fishermen of the coast! Light\nthe flares! Show the courier\nthe way!",
    "Broadside! Every gun... FIRE!",
    "Hold tight, Mel!\nWe're going through the spray!",
    "Mrrrow! Wings of the courier...\nspread!",
};

// Stage 5: the clockwork foundry and Forgemaster Cogsworth.
inline constexpr std::array<std::string_view, 16> stage5_text{
    "Beyond the sea, smoke stains the\nsky orange. In the great Foundry\nthe invasion builds its machines.",
    "So this is where all the gears\ncome from. It smells like a\nburnt kettle.",
    "Mrrp! Those crates are ticking.\nEverything here ticks!",
    "Hello! Apprentice Tock, Foundry\nGrade Nine! Please do not explode\nanything. The Forgemaster hates\nmess.",
    "A clockwork that says hello?\nYou're the politest thing I've met\nin this whole invasion.",
    "The Forgemaster says politeness\nwastes oil. I... do not agree\nwith the Forgemaster.",
    "TOCK! Who is that? Why is she\nunregistered? Why is she not on\nmy CLIPBOARD?!",
    "Intruder! Release the crates! The\nones that regrow! The bouncy ones!\nALL the ones!",
    "Courier! Through the coolant\nduct! It leads straight to the\nmain furnace!",
    "Tock, you're a hero. Come and\nfind me when this is over. The\ncourier post needs good hands.",
    "Carriers, launch! Bombs, tick!\nApprentice, you are DEMOTED to\ngrade TEN!",
    "...Worth it.",
    "My masterpiece awakens!\nBehold the Grand Engine!",
    "Mrrow... it's the size of the\nwhole foundry.",
    "Then it's a big parcel.\nWe deliver big parcels too.",
    "Wings of the courier... spread!",
};

// Stage 6: the demon's citadel. The story turns dark here.
inline constexpr std::array<std::string_view, 20> stage6_text{
    "The red star hangs low now. Under\nit floats the Citadel: black\nspires, crimson windows, and a\nsickly green glow.",
    "Five commanders down. One Duke to\ngo. Mel... are you shaking?",
    "Mrrp... nothing here is clockwork.\nIt's alive. And it's hungry.",
    "Welcome, little courier. You have\nbeen so very busy, winding down\nall my toys.",
    "Brassmoor. Ferrox. Nimbra.\nTidewrack. Cogsworth. Every gear\nthey turned wound MY spring.",
    "When the last gear turns, your\nworld stops. Forever still.\nForever quiet. Forever mine.",
    "I've met grumpy customers, Duke.\nYou're the first one who wanted\nto stop time.",
    "Saltwind Harbour to Tavirna!\nCan you hear us? The whole coast\nis listening!",
    "Pip's militia, Lina's flock,\nKell's fishermen, even little\nTock. We're all with you!",
    "The lighthouse is lit again,\ndear. Follow the beam home when\nyou're done.",
    "...Thank you, everyone.\nMel, we have a delivery to finish.",
    "Then come! Look upon my three\nfaces, and despair at each\nof them!",
    "Mrrow! Three faces, and not one\nnice one!",
    "Deep in the Citadel the darkness\ngathers into one shape, older\nthan the clockwork and hungrier.",
    "No more toys, courier.\nOnly you, and me, and the dark.",
    "...the brooch has chosen you.\nThe old sky-guard's wings\nare yours...",
    "Granny... Mel... everyone.\nI'm not afraid of the dark.",
    "Mrrp. Me neither. Well, a little.\nBut not together.",
    "Duke Morvane! Special delivery:\none sunrise. No signature needed!",
    "Wings of the courier... SPREAD!",
};

// The epilogue: home again.
// The sheet holds fourteen panels for thirteen pages; the last is the closing card, kept on the sheet.
inline constexpr std::array<std::string_view, 14> epilogue_text{
    "The Duke's last cry rolled across\nthe sky, and the red star cracked\nlike an old watch glass.",
    "Gear by gear the Citadel came\napart, and fell away into the\nmorning like autumn leaves.",
    "Mrrp... Tavirna?\nIs it over?",
    "It's over, Mel. Let's go home.\nI'm starving.",
    "There she is! Three cheers for\nthe fastest courier on the coast!",
    "Welcome home, dear. The brooch\nsuits you. Keep it.",
    "The Plateau Militia salutes you!\n...All nine of us!",
    "Every last cloud-sheep came home!\nEven the grumpy one!",
    "Apprentice Tock, Courier Post,\nGrade One! I have sorted forty\nparcels. Politely.",
    "And the commanders? Without the\nDuke's spring, they found they\nrather liked this little world.",
    "Harrumph! The harbour ferry runs\non MY timetable now. Tick-tock,\neveryone aboard!",
    "Well, Mel. Same time tomorrow?\nForty parcels for the Cliff Road.",
    "Mrrp! And mind the gulls.",
    "The sky is clear over the harbour.\nThe Courier Post is open.\nThank you for flying with us!",
};

// Scene s here pairs with story_cuts::text_counts[s] and with scenes[s] in story_pages.h: opening,
// stages 1 to 6, then the epilogue. pages_are_sound checks that each span's length equals that
// scene's text count, so adding a line to a sheet needs both to change together.
inline constexpr std::array<std::span<const std::string_view>, 8> scene_text{{
    opening_text, stage1_text, stage2_text, stage3_text, stage4_text, stage5_text, stage6_text, epilogue_text,
}};

// The words of the transformation, under plate 0.
inline constexpr std::string_view transformation_text =
    "Wind of the harbour, light of home:\ncourier's wings, SPREAD!\nSky-guard Tavirna, taking flight!";

// Measures rows in chars, not glyphs, so a multi-byte character counts once per byte. The
// transformation line "Wind of the harbour, light of home:" is 35 chars over 3 rows, so it passes.
consteval bool fits_panel(std::string_view text) {
  // A text without any newline is still one row, and the empty string counts as one row of length
  // 0, so it fits.
  int rows = 1, row_length = 0;
  for (char c : text) {
    if (c == '\n') {
      rows += 1;
      // Each newline starts a fresh count, so a trailing newline adds an empty row that still
      // counts toward the limit of four.
      row_length = 0;
    } else if (++row_length > 36) {
      return false;
    }
  }
  // Three newlines give four rows and pass. A fourth newline fails even if every row is short.
  return rows <= 4;
}
// Walks every panel of every scene in scene_text, then the transformation line. The first text
// that does not fit makes the whole check false.
consteval bool story_text_fits() {
  for (std::span<const std::string_view> panels : scene_text)
    for (std::string_view text : panels)
      if (!fits_panel(text)) return false;
  // The transformation text is not part of scene_text, so it needs its own check here.
  return fits_panel(transformation_text);
}
// Any overlong row or fifth row becomes a compile error, so such text never reaches the baker's
// reflow.
static_assert(story_text_fits());

}  // namespace tav::story
