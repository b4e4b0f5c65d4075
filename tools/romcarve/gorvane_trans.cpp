/*
 * Folds records into one static list shared by all callers. GorvaneTrans::add looks up the name
 * and identifier, then raises the found entry's count or appends a new entry, while two maps
 * beside the vector answer the lookups.
 */
#include "romcarve/gorvane_trans.h"

namespace romcarve {

GorvaneListing GorvaneTrans::GorvaneList;

int GorvaneTrans::add(const std::string& TMP_NAM, int32_t TMP_Offsety,
                      const std::string& TMP_TEHTYPE, int32_t dups) {
  // Every listed entry of this name either takes the record (same identifier, at most one)
  // or is a collision; the kind takes no part.
  int32_t collisons = GorvaneList.NamedCount(TMP_NAM);
  int exporttxt = 1;
  if (GorvaneTrans* same = GorvaneList.Find(TMP_NAM, dups)) {
    ++same->count;
    exporttxt = 0;
  }
  if (exporttxt == 1) {
    GorvaneTrans entry;
    entry.Name = TMP_NAM;
    // Records (A, 5), (A, 7), (A, 5) give two entries with ids 0 and 1, the first with count 2.
    entry.id = collisons;
    entry.offset = TMP_Offsety;
    entry.typey = TMP_TEHTYPE;
    entry.identifyier = dups;
    entry.count = 1;
    GorvaneList.Append(std::move(entry));
  }
  return 0;
}

const GorvaneTrans* GorvaneListing::Find(const std::string& name, int32_t identifier) const {
  auto hit = byKey_.find({name, identifier});
  return hit == byKey_.end() ? nullptr : &entries_[hit->second];
}

// The pointer lasts only until the next Append, which may move the entries.
GorvaneTrans* GorvaneListing::Find(const std::string& name, int32_t identifier) {
  return const_cast<GorvaneTrans*>(std::as_const(*this).Find(name, identifier));
}

int32_t GorvaneListing::NamedCount(const std::string& name) const {
  auto hit = perName_.find(name);
  return hit == perName_.end() ? 0 : hit->second;
}

void GorvaneListing::Append(GorvaneTrans entry) {
  // The size before push_back is the new entry's own position, and it stays right when the vector
  // grows. The entry is moved last because both maps still read its name.
  byKey_.emplace(std::make_pair(entry.Name, entry.identifyier), entries_.size());
  ++perName_[entry.Name];
  entries_.push_back(std::move(entry));
}

}  // namespace romcarve
