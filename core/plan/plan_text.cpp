/*
 * Keeps a cache of the plan's JSON text, one entry per top-level key. The first write builds every
 * entry from toJson. Later writes rebuild only the fields named stale, through writtenField,
 * rejoin lists whose items were spliced, and glue the entries together in map order. markChanged
 * and spliceList only record changes between writes, and they do nothing before the first build,
 * which covers everything anyway.
 */
#include "plan/plan_text.h"

#include <cstddef>
#include <iterator>
#include <tuple>

#include "plan/json_fields.h"
#include "plan/record_schemas.h"

namespace tovrika::plan {
namespace {

std::string compact(const Json& value) {
  // No indentation and no ASCII escaping; bad UTF-8 is replaced instead of throwing.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// One top-level field as the whole plan's JSON holds it; nothing when it is left out. A
// field this version does not know is written only where no known field of that name is.
std::optional<Json> writtenField(const Plan& plan, const std::string& name) {
  Json holder = Json::object();
  std::apply(
      [&](auto... f) {
        ((name == f.name ? fields::putField(holder, f.name, plan.*(f.member)) : void()), ...);
      },
      fields::Schema<Plan>::all());
  // Unknown fields fill in only where no known field wrote the name, matching recordJson.
  if (!holder.contains(name) && plan.extra.is_object() && plan.extra.contains(name)) {
    holder[name] = plan.extra[name];
  }
  if (!holder.contains(name)) return std::nullopt;
  return std::move(holder[name]);
}

}  // namespace

void PlanText::reset() {
  built_ = false;
  entries_.clear();
  stale_.clear();
}

void PlanText::markChanged(const std::string& field) {
  if (built_) stale_.insert(field);
}

void PlanText::spliceList(const std::string& field, const Json& splice) {
  // A stale field is rewritten whole, so its splice adds nothing.
  if (!built_ || stale_.count(field) != 0) return;
  auto found = entries_.find(field);
  const Json* items = splice.contains("items") ? &splice["items"] : nullptr;
  if (found == entries_.end() || !found->second.items || !items || !items->is_array() ||
      !splice.value("from", Json()).is_number_unsigned() ||
      !splice.value("to", Json()).is_number_unsigned()) {
    // Any malformed splice, or an entry that is not a list, falls back to rewriting the whole
    // field.
    markChanged(field);
    return;
  }
  auto& list = *found->second.items;
  const auto from = splice["from"].get<std::size_t>();
  const auto to = splice["to"].get<std::size_t>();
  // E.g. a cached list of 5 with from 2, to 3 and two items loses index 2 and gains two texts
  // there, leaving 6; a range past the cache means the cache no longer matches.
  if (from > to || to > list.size()) {
    markChanged(field);
    return;
  }
  std::vector<std::string> texts;
  texts.reserve(items->size());
  for (const auto& item : *items) texts.push_back(compact(item));
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from),
             list.begin() + static_cast<std::ptrdiff_t>(to));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(from),
              std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end()));
  // The list's text is rejoined lazily at the next write.
  found->second.joined = false;
}

PlanText::Entry PlanText::entryOf(const Json& value) {
  Entry entry;
  // Only arrays keep per-item texts, since only lists are spliced.
  if (!value.is_array()) {
    entry.text = compact(value);
    return entry;
  }
  entry.items.emplace();
  entry.items->reserve(value.size());
  for (const auto& item : value) entry.items->push_back(compact(item));
  join(entry);
  return entry;
}

void PlanText::join(Entry& entry) {
  std::size_t size = 2;
  for (const auto& item : *entry.items) size += item.size() + 1;
  entry.text.clear();
  entry.text.reserve(size);
  entry.text += '[';
  for (std::size_t i = 0; i < entry.items->size(); ++i) {
    if (i != 0) entry.text += ',';
    entry.text += (*entry.items)[i];
  }
  entry.text += ']';
  entry.joined = true;
}

std::string PlanText::write(const Plan& plan) {
  if (!built_) {
    entries_.clear();
    const Json whole = toJson(plan);
    for (const auto& [key, value] : whole.items()) entries_[key] = entryOf(value);
    stale_.clear();
    built_ = true;
  }
  for (const auto& name : stale_) {
    if (auto value = writtenField(plan, name)) {
      entries_[name] = entryOf(*value);
    } else {
      // A field that no longer writes anything, such as a cleared optional, drops its key.
      entries_.erase(name);
    }
  }
  stale_.clear();
  std::size_t size = 2;
  for (auto& [key, entry] : entries_) {
    if (!entry.joined) join(entry);
    // Eight per entry covers the quotes, colon and comma with room to spare; the reserve only
    // avoids regrowth.
    size += key.size() + entry.text.size() + 8;
  }
  std::string out;
  out.reserve(size);
  out += '{';
  bool first = true;
  for (const auto& [key, entry] : entries_) {
    if (!first) out += ',';
    first = false;
    // Keys are quoted through the JSON writer so their escapes match toJson's.
    out += compact(Json(key));
    out += ':';
    out += entry.text;
  }
  out += '}';
  return out;
}

}  // namespace tovrika::plan
