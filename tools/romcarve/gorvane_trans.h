// The folded records: one entry for each distinct pair of entry name and identifier, listed in
// the order of each pair's first record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace romcarve {

class GorvaneListing;

class GorvaneTrans {
 public:
  std::string Name;         // entry name, upper case
  int32_t id = 0;           // entries of the same Name listed before this one
  int32_t offset = 0;       // record position of the first record folded in
  std::string typey;        // kind text of that first record
  int32_t count = 0;        // records folded in
  int32_t identifyier = 0;  // 0 for flats and textures, else the sprite identifier

  // Folds one record into GorvaneList; always returns 0.
  static int add(const std::string& TMP_NAM, int32_t TMP_Offsety, const std::string& TMP_TEHTYPE,
                 int32_t dups);

  static GorvaneListing GorvaneList;
};

// Entries are only appended. The indexes answer what a walk over every entry would: the entry
// of a name and identifier, and how many entries carry a name.
class GorvaneListing {
 public:
  const std::vector<GorvaneTrans>& Entries() const { return entries_; }
  GorvaneTrans* Find(const std::string& name, int32_t identifier);
  const GorvaneTrans* Find(const std::string& name, int32_t identifier) const;
  int32_t NamedCount(const std::string& name) const;
  void Append(GorvaneTrans entry);

 private:
  std::vector<GorvaneTrans> entries_;
  std::map<std::pair<std::string, int32_t>, size_t> byKey_;
  std::map<std::string, int32_t> perName_;
};

}  // namespace romcarve
