// The eleven lists, the record allocator behind them, parent links and the common walk end.
//
// Records come from a pool of fixed blocks that live for the whole run, so a freed record's
// memory stays readable for one purpose only: its generation, which tells a stale parent link
// that the record it pointed to is gone. Under AddressSanitizer everything else in a free record
// is poisoned, so any other read through a dangling pointer is reported.
#include "objects/object.h"

#include <cstdlib>
#include <memory>
#include <vector>

#if defined(__has_include)
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace tav {

ObjectList bosses;
ObjectList enemies;
ObjectList ground_objects;
ObjectList bullets;
ObjectList child_bullets;
ObjectList bombs;
ObjectList effects;
ObjectList items;
ObjectList popups;
ObjectList scenery;
ObjectList player_list;

std::int32_t field_half_w = 240;
std::int32_t field_half_h = 240;

namespace {

constexpr int records_per_block = 256;
using RecordBlock = std::array<GameObject, records_per_block>;

// Bytes of a record before its generation: the part that is poisoned while the record is free.
constexpr std::size_t game_bytes = offsetof(GameObject, generation);

struct RecordPool {
  std::vector<std::unique_ptr<RecordBlock>> blocks;
  // Blocks handed out so far. A restored snapshot may lower it; the blocks above stay allocated
  // (records of later snapshots point into them) and are handed out again, fresh, in order.
  std::size_t blocks_used = 0;
  std::vector<GameObject*> free_records;  // last in, first out: reuse order is deterministic
  int in_use = 0;
};

RecordPool& pool() {
  static RecordPool records;
  return records;
}

void add_block(RecordPool& records) {
  if (records.blocks_used == records.blocks.size()) records.blocks.emplace_back(std::make_unique<RecordBlock>());
  auto& block = records.blocks[records.blocks_used++];
  ASAN_UNPOISON_MEMORY_REGION(block.get(), sizeof(RecordBlock));
  *block = RecordBlock{};
  for (int i = records_per_block - 1; i >= 0; --i) {
    GameObject& record = (*block)[i];
    ASAN_POISON_MEMORY_REGION(&record, game_bytes);
    records.free_records.push_back(&record);
  }
}

GameObject& allocate_record() {
  RecordPool& records = pool();
  if (records.free_records.empty()) add_block(records);
  GameObject* record = records.free_records.back();
  records.free_records.pop_back();
  records.in_use += 1;
  ASAN_UNPOISON_MEMORY_REGION(record, game_bytes);
  init_object(*record);
  return *record;
}

void free_record(GameObject& record) {
  RecordPool& records = pool();
  record.generation += 1;
  ASAN_POISON_MEMORY_REGION(&record, game_bytes);
  records.free_records.push_back(&record);
  records.in_use -= 1;
}

GameObject& record_at(const RecordPool& records, std::size_t slot) {
  return (*records.blocks[slot / records_per_block])[slot % records_per_block];
}

std::size_t slot_of(const RecordPool& records, const GameObject* record) {
  for (std::size_t b = 0; b < records.blocks_used; ++b) {
    const GameObject* first = records.blocks[b]->data();
    if (record >= first && record < first + records_per_block)
      return b * records_per_block + static_cast<std::size_t>(record - first);
  }
  std::abort();  // a free record outside the pool: the pool's own bookkeeping is broken
}

}  // namespace

PoolSnapshot save_pool() {
  const RecordPool& records = pool();
  PoolSnapshot snap;
  const std::size_t slots = records.blocks_used * records_per_block;
  snap.blocks_used = records.blocks_used;
  snap.in_use = records.in_use;
  snap.free_slots.reserve(records.free_records.size());
  std::vector<bool> free(slots, false);
  for (const GameObject* record : records.free_records) {
    const std::size_t slot = slot_of(records, record);
    snap.free_slots.push_back(static_cast<std::uint32_t>(slot));
    free[slot] = true;
  }
  snap.generations.reserve(slots);
  for (std::size_t slot = 0; slot < slots; ++slot) {
    const GameObject& record = record_at(records, slot);
    snap.generations.push_back(record.generation);
    if (!free[slot]) snap.live.push_back({static_cast<std::uint32_t>(slot), record});
  }
  return snap;
}

void restore_pool(const PoolSnapshot& snap) {
  RecordPool& records = pool();
  while (records.blocks_used < snap.blocks_used) add_block(records);
  records.blocks_used = snap.blocks_used;
  const std::size_t slots = snap.blocks_used * records_per_block;
  for (std::size_t slot = 0; slot < slots; ++slot) {
    GameObject& record = record_at(records, slot);
    ASAN_POISON_MEMORY_REGION(&record, game_bytes);
    record.generation = snap.generations[slot];
  }
  for (const auto& [slot, saved] : snap.live) {
    GameObject& record = record_at(records, slot);
    ASAN_UNPOISON_MEMORY_REGION(&record, game_bytes);
    record = saved;
  }
  records.free_records.clear();
  for (std::uint32_t slot : snap.free_slots) records.free_records.push_back(&record_at(records, slot));
  records.in_use = snap.in_use;
}

std::size_t PoolSnapshot::bytes() const {
  return sizeof(*this) + live.size() * sizeof(live[0]) + generations.size() * sizeof(std::uint32_t) +
         free_slots.size() * sizeof(std::uint32_t);
}

void init_object(GameObject& object) {
  const std::uint32_t generation = object.generation;
  object = GameObject{};
  object.generation = generation;
  object.score_mult = 1;
}

void clear_list(ObjectList& list) {
  init_object(list.master);
  GameObject* record = list.first;
  while (record != nullptr) {
    GameObject* next = record->next;
    free_record(*record);
    record = next;
  }
  list.first = nullptr;
  list.last = nullptr;
}

GameObject* append_object(ObjectList& list) {
  GameObject& record = allocate_record();
  record.prev = list.last;
  record.next = nullptr;
  if (list.last != nullptr)
    list.last->next = &record;
  else
    list.first = &record;
  list.last = &record;
  return &record;
}

GameObject* unlink_object(ObjectList& list, GameObject& object) {
  GameObject* next = object.next;
  if (object.prev != nullptr)
    object.prev->next = object.next;
  else
    list.first = object.next;
  if (object.next != nullptr)
    object.next->prev = object.prev;
  else
    list.last = object.prev;
  free_record(object);
  return next;
}

int list_length(const ObjectList& list) {
  int count = 0;
  for (const GameObject* record = list.first; record != nullptr; record = record->next) ++count;
  return count;
}

int live_object_count() { return pool().in_use; }

bool has_parent(const GameObject& object) { return object.parent.is_set(); }

GameObject* parent_of(const GameObject& object) {
  const ObjectRef& link = object.parent;
  if (link.record == nullptr || link.record->generation != link.generation) return nullptr;
  return link.record;
}

int parent_state(const GameObject& object) {
  const GameObject* parent = parent_of(object);
  return parent != nullptr ? parent->state : 0;
}

void apply_parent_rule(GameObject& object) {
  if (!has_parent(object) || object.state >= 3) return;
  const int parent = parent_state(object);
  if (parent == 0 || parent == 3) object.state = 3;
}

bool outside_field(const GameObject& object, int margin_px) {
  if (margin_px == never_culled) return false;
  const long long limit_x = (static_cast<long long>(field_half_w) + margin_px) * 1024;
  const long long limit_y = (static_cast<long long>(field_half_h) + margin_px) * 1024;
  return std::llabs(object.x) > limit_x || std::llabs(object.y) > limit_y;
}

GameObject* finish_walk_step(ObjectList& list, GameObject& object, int margin_px) {
  apply_parent_rule(object);
  if (object.state == 0) return unlink_object(list, object);
  if (outside_field(object, margin_px)) object.state = 0;
  return object.next;
}

}  // namespace tav
