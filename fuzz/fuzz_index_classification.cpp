// The index builder's reader, then, for a file it accepts, the word index, the writer and a
// second read of what was written, and the coder's reader of the same file.
// Input: a classification version file.
// Properties: a rejected file gets its error listing and its error page; an accepted one gets
// a word index of every word of its lowest-level categories; the version written from it is
// accepted again with the same header, codes, marks, names, short labels (where written) and
// descriptions, but for the blanks the line breaks add or join, with the same key words, and
// it is accepted by the coder's reader as well, unless its braces break the coder's rule,
// which the index builder does not check.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "classification/ClassificationModel.h"
#include "classification/ClassificationReader.h"
#include "classification/ClassificationWriter.h"
#include "classification/FakeIndexWindow.h"
#include "classification/WordIndex.h"
#include "coding/Categories.h"
#include "coding/ClassificationReader.h"
#include "coding/CodingProject.h"
#include "coding/cat_RecordingCategoryWindow.h"
#include "common/u063skaleZaw.h"
#include "platform/TextFile.h"

namespace {

using namespace classification;

struct Snapshot {
  std::vector<std::string> header;
  struct Cat {
    std::string code, name, shortLabel, description;
    bool missing, notApplicable;
    std::vector<std::string> keyWords;
  };
  std::vector<Cat> cats;
};

std::vector<std::string> All(const WordList& l) {
  std::vector<std::string> v;
  for (int i = 0; i < l.Count(); ++i) v.emplace_back(l.Strings(i));
  return v;
}

Snapshot Take() {
  Snapshot s{HeaderLines, {}};
  for (const auto& e : Categories) {
    const TKatZaw& c = *e.object;
    s.cats.push_back({c.Code, c.Name, c.ShortLabel, c.Description, c.IsMissing, c.IsNotApplicable, All(c.KeyWords)});
  }
  return s;
}


// The coder's rule for braces: the first "{" and the first "}" that remain pair up, with
// something between them.
bool BracesPairUp(std::string d) {
  for (;;) {
    size_t p = d.find('{');
    if (p == std::string::npos) return true;
    size_t q = d.find('}');
    if (q == std::string::npos || q < p + 2) return false;
    d.erase(p, q - p + 1);
  }
}

void CheckRejection(const std::string& file, const classification_testing::FakeIndexWindow& w,
                    const fuzz::AnyDialogs& d) {
  const std::string heading = "Errors detected during opening the classification file 'klas.z07'";
  FUZZ_CHECK(!ClassificationErrors.empty());
  std::vector<std::string> listing = plat::ReadAllLines(fuzz::Scratch() + "klas.i07");
  FUZZ_CHECK(listing.size() == ClassificationErrors.size() + 2 && listing[0] == heading && listing[1].empty());
  FUZZ_CHECK(std::equal(ClassificationErrors.begin(), ClassificationErrors.end(), listing.begin() + 2));
  FUZZ_CHECK(w.errorPage.size() == ClassificationErrors.size() + 2 && w.errorPage[0] == heading);
  FUZZ_CHECK(d.Boxes.size() == 1 && d.Boxes[0].find(file) != std::string::npos);
}

void CheckWordIndex(const classification_testing::FakeIndexWindow& w) {
  FUZZ_CHECK(static_cast<int>(w.wordIndexRows.size()) == WordIndex.Count());
  FUZZ_CHECK(w.label2 == "List of all words and key-words (" + std::to_string(WordIndex.Count()) + " items)");
  size_t refs = 0;
  for (const TSlowo& e : WordIndex) {
    FUZZ_CHECK(e.Refs.Count() > 0, e.Word);
    for (int i = 1; i < e.Refs.Count(); ++i) FUZZ_CHECK(e.Refs.Strings(i - 1) < e.Refs.Strings(i), e.Word);
    refs += static_cast<size_t>(e.Refs.Count());
  }
  // Every word of a lowest-level category stands in the index, under its key, with the category.
  size_t expected = 0;
  for (int i = 0; i < Categories.Count(); ++i) {
    const TKatZaw& c = *Categories.Objects(i);
    if (!c.IsLowest) {
      FUZZ_CHECK(c.Words.Count() == 0);
      continue;
    }
    std::vector<common::TWordKey> keys;
    for (int k = 0; k < c.Words.Count(); ++k) {
      common::TWordKey key = common::WordIndexKeyParts(c.Words.Strings(k));
      int at = WordIndex.IndexOf(key);
      FUZZ_CHECK(at >= 0, std::string(c.Words.Strings(k)));
      FUZZ_CHECK(WordIndex.Objects(at)->Refs.IndexOf(c.Code) >= 0, std::string(c.Words.Strings(k)));
      if (std::none_of(keys.begin(), keys.end(), [&](const common::TWordKey& o) {
            return o.Word == key.Word && o.Marked == key.Marked;
          }))
        keys.push_back(key);
    }
    expected += keys.size();
  }
  FUZZ_CHECK(refs == expected);
}

void CheckReadBack(const Snapshot& before, const Snapshot& after) {
  std::vector<std::string> header = before.header;
  if (!header.empty() && header.back().empty()) header.pop_back();
  header.push_back("");
  FUZZ_CHECK(after.header == header);
  FUZZ_CHECK(after.cats.size() == before.cats.size());
  for (size_t i = 0; i < before.cats.size(); ++i) {
    const Snapshot::Cat &b = before.cats[i], &a = after.cats[i];
    FUZZ_CHECK(a.code == b.code && a.missing == b.missing && a.notApplicable == b.notApplicable, b.code);
    FUZZ_CHECK(fuzz::Visible(a.name) == fuzz::Visible(b.name), b.code + " name");
    const std::string label = b.shortLabel == b.name ? std::string() : b.shortLabel;
    FUZZ_CHECK(fuzz::Visible(a.shortLabel) == fuzz::Visible(label), b.code + " short label");
    FUZZ_CHECK(fuzz::Visible(a.description) == fuzz::Visible(b.description), b.code + " description");
    FUZZ_CHECK(a.keyWords == b.keyWords, b.description);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = fuzz::Scratch();
  const std::string file = folder + "klas.z07";
  fuzz::WriteFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
  fuzz::Remove(folder + "klas.i07");
  BaseName = folder + "klas";
  Version = 7;
  classification_testing::FakeIndexWindow w;
  fuzz::AnyDialogs d;
  if (!ReadClassification(file, w, d)) {
    CheckRejection(file, w, d);
    return 0;
  }
  FUZZ_CHECK(d.Boxes.empty() && !fuzz::Exists(folder + "klas.i07"));
  RebuildWordIndex(w);
  CheckWordIndex(w);

  const Snapshot before = Take();
  const std::string next = folder + "klas.z08";
  WriteClassification(next, d);
  for (const std::string& line : plat::ReadAllLines(next)) FUZZ_CHECK(line == plat::Trim(line), line);
  classification_testing::FakeIndexWindow w2;
  fuzz::AnyDialogs d2;
  Version = 8;
  const bool again = ReadClassification(next, w2, d2);
  FUZZ_CHECK(again, ClassificationErrors.size() > 1 ? ClassificationErrors[1] : std::string());
  CheckReadBack(before, Take());

  bool braces = true;
  for (const auto& c : before.cats) braces = braces && BracesPairUp(c.description);
  coding::ResetSessionState();
  coding::CodeWidth = 4;
  coding::RecordingMessageSink sink;
  cat_test::RecordingCategoryWindow cw;
  const bool coder = coding::ReadClassificationFile(next, sink, cw);
  FUZZ_CHECK(coder == braces, sink.ErrorLines.size() > 2 ? sink.ErrorLines[2] : std::string());
  if (coder) FUZZ_CHECK(coding::Categories.Count() == static_cast<int>(before.cats.size()));
  return 0;
}
