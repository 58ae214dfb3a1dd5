// Game objects: the one record every moving thing of a stage uses, the eleven lists that own
// those records, and the spawn operations that create them.
// Must stay true: a list owns its records from their spawn until the walk step (or clear_list)
// that frees them; a `parent` link is only ever read through parent_of()/parent_state(), which
// see a freed parent as gone and never follow the link into reused memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tav {

struct GameObject;

// A link to another record that notices when that record has been freed. It remembers the
// record's generation, which the allocator bumps on every free, so a stale link reads as "gone"
// instead of reaching whatever now lives in that memory.
struct ObjectRef {
  GameObject* record = nullptr;
  std::uint32_t generation = 0;

  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(GameObject* target);  // implicit on purpose: `part.parent = &carrier;`

  bool is_set() const { return record != nullptr; }
};

// Positions and velocities in sub-pixels (1024 per pixel, field centred, y down), angles in
// 1/1024 turn. Field order and widths are fixed: the state hash and the drawing rely on them.
struct GameObject {
  GameObject* prev = nullptr;  // list links, owned by the list code
  GameObject* next = nullptr;
  ObjectRef parent;            // read through parent_of() / parent_state()
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t rel_x = 0;      // offset from the parent, or a remembered origin
  std::int32_t rel_y = 0;
  std::int32_t vx = 0;
  std::int32_t vy = 0;
  std::array<std::int32_t, 4> box_x{};  // hit boxes, whole pixels from the pixel position
  std::array<std::int32_t, 4> box_y{};
  std::array<std::int32_t, 4> box_w{};  // half-width or radius; 0 = no box
  std::array<std::int32_t, 4> box_h{};
  std::uint8_t box_rect = 0;   // 1 = square boxes stay rectangles
  std::int32_t layer = 0;      // 98 ground, 99 touchable ground, 100 air
  std::int32_t state = 0;      // 0 dead, 1 created, 2 active, 3 destroyed, more per kind
  std::int32_t state_time = 0;
  std::int32_t age = 0;
  std::int32_t aux = 0;
  std::int32_t hp = 0;
  std::int32_t hp_max = 0;
  std::int32_t drop = 0;
  std::int32_t score = 0;
  std::int32_t kind = 0;
  std::int32_t angle = 0;
  std::int32_t angle2 = 0;
  std::int32_t anim_tick = 0;
  std::int32_t anim_frame = 0;
  std::int32_t anim_steps = 0;
  std::int32_t tag = 0;
  std::int32_t speed = 0;
  std::int32_t timer = 0;
  std::int32_t score_mult = 0;
  std::int16_t flash = 0;      // hit flash 0..255
  std::int16_t hidden = 0;     // 10000 = not drawn
  std::int32_t reg0 = 0;
  std::int32_t reg1 = 0;
  std::int32_t reg2 = 0;
  std::int32_t reg3 = 0;
  std::int32_t reg4 = 0;
  std::int32_t reg5 = 0;
  std::int32_t reg6 = 0;
  std::array<std::int16_t, 20> marks{};  // e.g. which boss parts are still attached
  std::int16_t variant = 0;    // spawn parameter: part slot, debris code, second look
  std::array<std::int32_t, 4> part_image{};  // extra sprites: image set, 0 none
  std::array<std::int32_t, 4> part_frame{};
  std::array<std::int32_t, 4> part_angle{};
  std::array<std::int32_t, 4> part_x{};      // sub-pixel offsets from x, y
  std::array<std::int32_t, 4> part_y{};

  // Allocator bookkeeping, not game state: bumped each time the record is freed, kept by
  // init_object, so links taken before a free can tell.
  alignas(8) std::uint32_t generation = 0;
};

inline ObjectRef::ObjectRef(GameObject* target)
    : record(target), generation(target != nullptr ? target->generation : 0) {}

// A doubly linked list of records plus one embedded record (the ship, for `player_list`).
struct ObjectList {
  GameObject* first = nullptr;
  GameObject* last = nullptr;
  GameObject master;

  ObjectList() = default;
  ObjectList(const ObjectList&) = delete;  // a list owns its records
  ObjectList& operator=(const ObjectList&) = delete;
};

extern ObjectList bosses;
extern ObjectList enemies;
extern ObjectList ground_objects;
extern ObjectList bullets;
extern ObjectList child_bullets;
extern ObjectList bombs;
extern ObjectList effects;
extern ObjectList items;
extern ObjectList popups;
extern ObjectList scenery;
extern ObjectList player_list;  // no records; `master` is the ship

// Play field half-sizes in pixels (240 each), set before every stage.
extern std::int32_t field_half_w;
extern std::int32_t field_half_h;

// ---- records and lists ----------------------------------------------------------------------

// Every field 0, then score_mult 1 (the generation is kept).
void init_object(GameObject& object);
// Resets the master, frees every record, leaves the list empty.
void clear_list(ObjectList& list);
// Allocates a record, applies init_object and links it at the tail.
GameObject* append_object(ObjectList& list);
// Unlinks and frees the record; returns the record that followed it.
GameObject* unlink_object(ObjectList& list, GameObject& object);

int list_length(const ObjectList& list);
// Records currently allocated across all lists (a leak shows as a count that never returns to 0).
int live_object_count();

// The pool exactly as it stands: which slots hold which records (links included, so list order
// and parent links come back as they were), every slot's generation and the free list's order.
// Restoring one makes the allocator hand out the same records in the same order again; the lists'
// heads and masters are saved by whoever saves the lists (they are plain globals).
struct PoolSnapshot {
  struct LiveRecord {
    std::uint32_t slot;
    GameObject record;
  };
  std::size_t blocks_used = 0;
  int in_use = 0;
  std::vector<LiveRecord> live;
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> free_slots;
  std::size_t bytes() const;  // memory held
};
PoolSnapshot save_pool();
void restore_pool(const PoolSnapshot& snap);

// ---- parent links -----------------------------------------------------------------------------

// True when a parent was given, whether or not it still exists.
bool has_parent(const GameObject& object);
// The parent if it still exists, nullptr when there is none or it has been freed.
GameObject* parent_of(const GameObject& object);
// The parent's state; a freed parent reads as 0 (dead). Only meaningful when has_parent().
int parent_state(const GameObject& object);

// ---- the common end of a walk step --------------------------------------------------------------

inline constexpr int never_culled = 10000;  // culling margin meaning "never leaves"

// A child whose parent is dead (0, or freed) or destroyed (3) is destroyed too, unless it is
// already at 3 or beyond.
void apply_parent_rule(GameObject& object);
// |x| or |y| beyond the field half-size plus margin pixels; never for margin never_culled.
bool outside_field(const GameObject& object, int margin_px);
// Parent rule, then unlink on state 0, then culling (state 0: freed by the next walk).
// Returns the next record to visit: take it from here, after the behaviour ran, so records
// appended during the walk are still reached.
GameObject* finish_walk_step(ObjectList& list, GameObject& object, int margin_px);

// ---- spawn operations ---------------------------------------------------------------------------
// Each returns the new record, or nullptr when it was refused. The gated ones refuse while
// boss_phase is 0 (the stage boss has been destroyed).

GameObject* spawn_object(int heading, ObjectList& list, int kind, int x, int y);
GameObject* spawn_scored(int heading, ObjectList& list, int kind, int x, int y);
GameObject* spawn_follower(ObjectList& list, GameObject& parent, int kind);
GameObject* attach_part(int heading, GameObject& parent, int kind, ObjectList& list, int dx_px,
                        int dy_px, int slot);
GameObject* spawn_bullet(int heading, int speed, ObjectList& list, int x, int y, int kind,
                         int parameter);
GameObject* spawn_bullet_at(int heading, int speed, ObjectList& list, int dx, int dy, int kind,
                            GameObject& parent);
GameObject* spawn_blast(ObjectList& list, int x, int y);
GameObject* spawn_item(int item, ObjectList& list, int x, int y);
GameObject* place_label(int dx_px, ObjectList& list, int x, int y, int kind, int dy_px);
// Multiplier sign plus one or two digits; returns the sign label, nullptr for m < 2.
GameObject* place_multiplier(int x, int y, ObjectList& list, int multiplier);
GameObject* place_scenery(ObjectList& list, int x, int kind);

// Pointer forms for callers holding a record pointer; a null parent is refused.
GameObject* spawn_follower(ObjectList& list, GameObject* parent, int kind);
GameObject* attach_part(int heading, GameObject* parent, int kind, ObjectList& list, int dx_px,
                        int dy_px, int slot);
GameObject* spawn_bullet_at(int heading, int speed, ObjectList& list, int dx, int dy, int kind,
                            GameObject* parent);

}  // namespace tav
