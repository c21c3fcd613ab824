// The coder's classification reader, then searches with words of the input.
// Input: a classification file.
// Properties: a rejected file puts its heading and every error entry on the error page; an
// accepted one gives its records in code order, listed in the full category list, with their
// descriptions cleaned; its key-word index holds exactly the keys that taking every bracketed
// word and each shortening of it down to 3 characters, and every code prefix, one by one gives;
// and every search lists what the search over those keys lists, or changes nothing when that
// one finds nothing.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "coding/Categories.h"
#include "coding/ClassificationReader.h"
#include "coding/CodingProject.h"
#include "coding/cat_RecordingCategoryWindow.h"
#include "common/ClassificationFormat.h"
#include "common/u063skaleZaw.h"
#include "platform/AnsiString.h"
#include "platform/TextFile.h"

namespace {

using namespace coding;
using common::TLineKind;

struct Record {
  std::string code, name, description;
};

// The records of an accepted file, read by the format alone: it has no faulty line, so every
// category line opens a record and every field line fills its field.
std::vector<Record> Records(std::string_view data) {
  std::vector<Record> out;
  bool header = true;
  std::string ignored;
  std::string* open = nullptr;
  plat::ForEachLine(data, [&](std::string_view raw) {
    const std::string line = plat::Trim(raw);
    if (header) {
      if (!common::EndsHeader(line)) return;
      header = false;
    }
    const TLineKind kind = common::BodyLineKind(line);
    if (kind == TLineKind::Empty) return;
    if (kind == TLineKind::Category) {
      out.push_back({common::ParseCategoryLine(line).Code, {}, {}});
      open = nullptr;
    } else if (common::IsFieldLine(kind) && !out.empty()) {
      open = kind == TLineKind::Name ? &out.back().name : kind == TLineKind::Description ? &out.back().description : &ignored;
      *open = common::FieldLineValue(line);
    } else if (open) {
      *open += ' ';
      *open += line;
    }
  });
  return out;
}

// The key index as a sorted list of every key would hold it: key (by the locale's comparison)
// to the categories met under it, once per time. Empty (and false) when it would be too big.
using KeyMap = std::map<std::string, std::vector<int32_t>>;
bool ReferenceKeys(const std::vector<Record>& records, KeyMap& keys) {
  size_t cost = 0;
  std::vector<std::pair<std::string, int32_t>> words;
  for (size_t i = 0; i < records.size(); ++i) {
    std::string copy = common::PunctuationToSpaces(records[i].description);
    for (;;) {
      size_t p = copy.find('['), q = copy.find(']');
      if (p == std::string::npos || q == std::string::npos || q < p + 2) break;
      std::string word = plat::AnsiUpperCase(copy.substr(p + 1, q - p - 1));
      copy.erase(q, 1);
      copy.erase(p, 1);
      cost += word.size() * word.size() / 2;
      if (cost > (size_t{16} << 20)) return false;
      words.emplace_back(std::move(word), static_cast<int32_t>(i));
    }
  }
  for (size_t i = 0; i < records.size(); ++i) words.emplace_back(records[i].code, static_cast<int32_t>(i));
  for (auto& [word, category] : words)
    for (size_t len = word.size(); len >= 3; --len) keys[plat::CollationKey(word.substr(0, len))].push_back(category);
  return true;
}

const std::vector<int32_t>* FindShortened(const KeyMap& keys, std::string w) {
  if (w.empty()) return nullptr;
  for (;;) {
    auto it = keys.find(plat::CollationKey(w));
    if (it != keys.end()) return &it->second;
    if (w.size() <= 3) return nullptr;
    w.pop_back();
  }
}

// What the search lists for query, or false when it changes nothing.
bool ExpectedSearch(const KeyMap& keys, const std::string& query, std::vector<int32_t>& listed) {
  const std::string q = plat::AnsiUpperCase(plat::Trim(query));
  std::string w1 = q, w2;
  if (size_t blank = q.find(' '); blank != std::string::npos) {
    w1 = plat::Trim(q.substr(0, blank));
    w2 = plat::Trim(q.substr(blank + 1));
  }
  if (w1.empty() && w2.empty()) return false;
  const std::vector<int32_t>* k1 = FindShortened(keys, w1);
  const std::vector<int32_t>* k2 = FindShortened(keys, w2);
  if (!k1 && !k2) return false;
  std::set<int32_t> chosen;
  if (k1 && k2) {
    std::set<int32_t> first(k1->begin(), k1->end());
    for (int32_t c : *k2)
      if (first.count(c)) chosen.insert(c);
  } else if (k1) {
    chosen.insert(k1->begin(), k1->end());
  }
  listed.assign(chosen.begin(), chosen.end());
  return true;
}

// Words of the input as a user might type or select them: as written, without marks, in pairs.
std::vector<std::string> Queries(std::string_view data) {
  std::vector<std::string> tokens;
  std::string t;
  for (char c : data) {
    if (static_cast<unsigned char>(c) <= 32) {
      if (!t.empty()) tokens.push_back(t);
      t.clear();
    } else {
      t += c;
    }
  }
  if (!t.empty()) tokens.push_back(t);
  std::vector<std::string> picked;
  const size_t step = std::max<size_t>(1, tokens.size() / 12);
  for (size_t i = 0; i < tokens.size() && picked.size() < 12; i += (i < 4 ? 1 : step)) picked.push_back(tokens[i]);
  std::vector<std::string> queries = picked;
  for (const std::string& p : picked) {
    std::string bare;
    for (char c : p)
      if (std::string_view("[]{}.,;=#").find(c) == std::string_view::npos) bare += c;
    queries.push_back(bare);
  }
  for (size_t i = 0; i + 1 < picked.size(); i += 2) queries.push_back(queries[picked.size() + i] + " " + queries[picked.size() + i + 1]);
  return queries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  ResetSessionState();
  CodeWidth = 4;
  const std::string file = fuzz::Scratch() + "qvr.clf";
  fuzz::WriteFile(file, input);
  coding::RecordingMessageSink sink;
  cat_test::RecordingCategoryWindow window;
  if (!ReadClassificationFile(file, sink, window)) {
    FUZZ_CHECK(!ClassificationErrors.empty());
    FUZZ_CHECK(sink.ErrorLines.size() == ClassificationErrors.size() + 1);
    FUZZ_CHECK(sink.ErrorLines[0] == "Errors detected during opening the classification file '" + file + "'");
    FUZZ_CHECK(std::equal(ClassificationErrors.begin(), ClassificationErrors.end(), sink.ErrorLines.begin() + 1));
    FUZZ_CHECK(window.Calls.empty());
    return 0;
  }
  FUZZ_CHECK(ClassificationErrors.empty() && sink.ErrorLines.empty());
  const std::vector<Record> records = Records(input);
  FUZZ_CHECK(static_cast<int>(records.size()) == Categories.Count());
  FUZZ_CHECK(window.CategoryLines.size() == records.size());
  for (size_t i = 0; i < records.size(); ++i) {
    const TKat& k = *Categories.Objects(static_cast<int>(i));
    FUZZ_CHECK(k.Code == records[i].code && k.Name == records[i].name, k.Code);
    FUZZ_CHECK(i == 0 || Categories.Objects(static_cast<int>(i) - 1)->Code < k.Code);
    FUZZ_CHECK(window.CategoryLines[i] == k.DisplayText && k.DisplayText.ends_with(": " + k.Name));
    FUZZ_CHECK(k.Description.find_first_of("[]{") == std::string::npos && k.Description.find("  ") == std::string::npos,
               k.Description);
  }

  KeyMap keys;
  if (!ReferenceKeys(records, keys)) return 0;
  FUZZ_CHECK(static_cast<size_t>(KeyWordIndex.Count()) == keys.size());
  KeyWordIndex.ForEachKey([&](const TKatKlucz& key) {
    auto it = keys.find(plat::CollationKey(key.Key));
    FUZZ_CHECK(it != keys.end(), std::string(key.Key));
    std::vector<int32_t> have, want = it->second;
    for (const TIndeks& r : key.Refs) have.push_back(r.CategoryIndex);
    std::sort(have.begin(), have.end());
    std::sort(want.begin(), want.end());
    FUZZ_CHECK(have == want, std::string(key.Key));
  });

  for (const std::string& query : Queries(input)) {
    std::vector<int32_t> expected;
    const bool changes = ExpectedSearch(keys, query, expected);
    const std::vector<TIndeks> before = PreSelected;
    cat_test::RecordingCategoryWindow w;
    SearchKeyWords(query, w);
    if (!changes) {
      FUZZ_CHECK(w.Calls.empty() && PreSelected.size() == before.size(), query);
      continue;
    }
    FUZZ_CHECK(PreSelected.size() == expected.size() && w.PreSelectedLines.size() == expected.size(), query);
    for (size_t i = 0; i < expected.size(); ++i) {
      const TKat& k = *Categories.Objects(expected[i]);
      FUZZ_CHECK(PreSelected[i].CategoryIndex == expected[i] && w.PreSelectedLines[i] == k.Code + " " + k.Name, query);
    }
  }
  return 0;
}
