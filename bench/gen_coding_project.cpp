// Writes a coding project for the benchmarks into a folder:
//   bench.zpa            coding parameters: 4 occupation variables of 13 information fields,
//                        the first with a 14-group variable and six scales
//   bench.dat            survey data, fixed columns, 334 bytes a record (CR LF included)
//   bench.zda            working file with every answer coded
//   classification.z00   10,000 categories (every 4-digit code) with about 100,000 key words
//   queries.txt          one- and two-word key-word queries ("1<TAB>word", "2<TAB>word word")
//   read_data.sps        PSPP syntax reading the same columns of bench.dat and bench.zda
//
// Usage: gen_coding_project FOLDER [--records N] [--seed N]
// The default is 1,000,000 records; tests and quick runs pass a small count.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/u063skaleZaw.h"
#include "platform/TextFile.h"

namespace {

// Layout of one record: the ID, then per variable a filter column and 13 information fields.
constexpr int kVariables = 4;
constexpr int kIdWidth = 8;
constexpr int kFieldCount = 13;
constexpr int kFieldWidth[kFieldCount + 1] = {0, 30, 20, 10, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
constexpr int kVariableWidth = 1 + 30 + 20 + 10 + 10 * 2;  // 81 columns
constexpr int kRecordWidth = kIdWidth + kVariables * kVariableWidth;

constexpr int kCategories = 10000;  // every 4-digit code
constexpr const char* kMissingCode = "9998";
constexpr const char* kNotApplicableCode = "9999";

class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed) {}
  uint64_t Next() {  // splitmix64
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  uint32_t Below(uint32_t n) { return static_cast<uint32_t>(Next() % n); }
  bool Chance(uint32_t percent) { return Below(100) < percent; }

 private:
  uint64_t s_;
};

// Pseudo-Polish words of 5 to 12 letters, some with national letters of the code page.
std::vector<std::string> MakeVocabulary(size_t count, Rng& rng) {
  static const char* const syllables[] = {
      "ka", "ro", "mie", "sz", "cz", "ta", "pra", "co", "wni", "ko", "le", "na", "dy",
      "rz", "bu", "dow", "la", "ne", "\xB3o", "\xBF" "e", "\xF3w", "ni", "\xB9", "ar",
      "te", "mo", "\x9C" "ci", "gr", "st", "ow", "\xE6", "\xEA" "t", "po", "si", "\xF1"};
  constexpr size_t n = sizeof(syllables) / sizeof(syllables[0]);
  std::vector<std::string> words;
  words.reserve(count);
  while (words.size() < count) {
    std::string w;
    size_t len = 5 + rng.Below(8);
    while (w.size() < len) w += syllables[rng.Below(n)];
    w.resize(len);
    words.push_back(std::move(w));
  }
  return words;
}

std::string Code4(int i) {
  char b[8];
  std::snprintf(b, sizeof b, "%04d", i);
  return b;
}

// Every code ending in "0" is followed by a code within it, so it is a group; every other code
// is of the lowest level and carries the description.
bool IsLowestCode(int i) { return i % 10 != 0 || i == kCategories - 1; }

struct Project {
  std::vector<std::string> words;
  std::vector<std::vector<uint32_t>> keyWords;  // per category, the vocabulary entries marked
  std::vector<std::string> codedCodes;          // lowest-level codes other than the standard two
};

// A key word drawn for a description: mostly from a long tail, often from a few hundred
// common words that many categories share.
uint32_t DrawKeyWord(Rng& rng, size_t vocabulary) {
  constexpr uint32_t common = 500;
  return rng.Chance(30) ? rng.Below(common) : common + rng.Below(static_cast<uint32_t>(vocabulary - common));
}

std::string Capitalised(std::string w) {
  if (!w.empty() && w[0] >= 'a' && w[0] <= 'z') w[0] = static_cast<char>(w[0] - 'a' + 'A');
  return w;
}

void WriteClassification(const std::string& path, Project& p, Rng& rng, size_t& keyWordCount) {
  plat::AtomicTextFile f(path);
  f.WriteLine("QVR-2009 classification for the coder's benchmarks");
  f.WriteLine("Every 4-digit code; descriptions on the lowest level only");
  p.keyWords.assign(kCategories, {});
  keyWordCount = 0;
  static const char* const fillers[] = {"and", "or", "in", "of", "the", "other", "workers",
                                        "not", "elsewhere", "classified", "including"};
  for (int i = 0; i < kCategories; ++i) {
    const std::string code = Code4(i);
    const bool missing = code == kMissingCode, notApplicable = code == kNotApplicableCode;
    f.WriteLine("");
    f.WriteLine(std::string("#c") + (missing ? "m" : notApplicable ? "n" : "") + "=" + code);
    f.WriteLine("");
    std::string name;
    if (missing) {
      name = "Missing data";
    } else if (notApplicable) {
      name = "Not applicable";
    } else {
      int n = 2 + static_cast<int>(rng.Below(3));
      for (int k = 0; k < n; ++k)
        name += (k ? " " : "") + (k ? p.words[rng.Below(p.words.size())]
                                    : Capitalised(p.words[rng.Below(p.words.size())]));
    }
    common::WriteTaggedField(f, "n", name);
    if (!missing && !notApplicable && rng.Chance(30)) {
      f.WriteLine("");
      common::WriteTaggedField(f, "s", Capitalised(p.words[rng.Below(p.words.size())]));
    }
    if (!IsLowestCode(i)) continue;
    if (!missing && !notApplicable) p.codedCodes.push_back(code);
    // About eleven key words: most marked whole, some as a stem inside a longer word, one in
    // a hidden part; plain words and punctuation between them.
    std::string d;
    int marks = 7 + static_cast<int>(rng.Below(7));
    for (int k = 0; k < marks; ++k) {
      uint32_t w = DrawKeyWord(rng, p.words.size());
      p.keyWords[i].push_back(w);
      const std::string& word = p.words[w];
      if (!d.empty()) d += rng.Chance(20) ? ", " : " ";
      if (rng.Chance(20) && word.size() > 6)
        d += "[" + word.substr(0, word.size() - 2) + "]" + word.substr(word.size() - 2);
      else
        d += "[" + word + "]";
      if (rng.Chance(50)) d += std::string(" ") + fillers[rng.Below(11)];
    }
    uint32_t hidden = DrawKeyWord(rng, p.words.size());
    p.keyWords[i].push_back(hidden);
    d += ". {[" + p.words[hidden] + "]}";
    keyWordCount += p.keyWords[i].size();
    f.WriteLine("");
    common::WriteTaggedField(f, "d", d);
  }
  f.Commit();
}

void WriteParameters(const std::string& path) {
  static const char* const fieldNames[kFieldCount + 1] = {
      "", "Occupation as described", "Workplace", "Branch", "Employment status", "Position",
      "Item 6", "Item 7", "Item 8", "Item 9", "Item 10", "Item 11", "Item 12", "Item 13"};
  plat::AtomicTextFile f(path);
  f.WriteLine("Benchmark coding project: 4 occupation variables of 13 information fields");
  f.WriteLine("#R 1-" + std::to_string(kIdWidth) + " 'Respondent number'");
  for (int v = 0; v < kVariables; ++v) {
    int col = kIdWidth + 1 + v * kVariableWidth;
    f.WriteLine("#J OCC" + std::to_string(v + 1) + " 'Occupation " + std::to_string(v + 1) + "'");
    f.WriteLine("#F " + std::to_string(col) + "-" + std::to_string(col) + " 1-1");
    ++col;
    for (int n = 1; n <= kFieldCount; ++n) {
      int stop = col + kFieldWidth[n] - 1;
      f.WriteLine("#I" + std::to_string(n) + " " + std::to_string(col) + "-" + std::to_string(stop) +
                  " '" + fieldNames[n] + "'");
      if (n == 4) {
        f.WriteLine("#T 1 'Employee'");
        f.WriteLine("#T 2 'Self-employed'");
        f.WriteLine("#T 3 'Helping family member'");
        f.WriteLine("#T 4 'Other'");
      } else if (n == 5) {
        for (int t = 1; t <= 9; ++t)
          f.WriteLine("#T " + std::to_string(t) + " 'Position level " + std::to_string(t) + "'");
      }
      col = stop + 1;
    }
    if (v == 0) {
      f.WriteLine("#X14 G 'Occupation group'");
      for (int g = 1; g <= 14; ++g)
        f.WriteLine("#T " + std::to_string(g) + " 'Group " + std::to_string(g) + "'");
      for (int s = 1; s <= 6; ++s)
        f.WriteLine("#S" + std::to_string(s) + " S" + std::to_string(s) + " 'Scale " +
                    std::to_string(s) + "'");
    }
  }
  f.Commit();
}

// Puts text into the field at col (0-based), cut or padded with blanks to width.
void PutField(std::string& line, int col, int width, std::string_view text) {
  size_t n = std::min<size_t>(text.size(), static_cast<size_t>(width));
  line.replace(static_cast<size_t>(col), n, text.substr(0, n));
}

std::string Words(const Project& p, Rng& rng, int count) {
  std::string s;
  for (int k = 0; k < count; ++k) {
    if (k) s += ' ';
    s += p.words[rng.Below(static_cast<uint32_t>(p.words.size()))];
  }
  return s;
}

// The data file and the working file, record by record.
void WriteData(const std::string& dataPath, const std::string& workPath, long records,
               const Project& p, Rng& rng) {
  plat::AtomicTextFile data(dataPath), work(workPath);
  std::string line, wline;
  char id[16];
  for (long r = 1; r <= records; ++r) {
    line.assign(kRecordWidth, ' ');
    std::snprintf(id, sizeof id, "%08ld", r % 100000000);
    PutField(line, 0, kIdWidth, id);
    wline.assign(id, kIdWidth);
    for (int v = 0; v < kVariables; ++v) {
      int col = kIdWidth + v * kVariableWidth;
      uint32_t f = rng.Below(100);
      bool applicable = f < 85;
      line[static_cast<size_t>(col)] = applicable ? '1' : f < 95 ? '2' : ' ';
      ++col;
      PutField(line, col, 30, Words(p, rng, 2 + static_cast<int>(rng.Below(3))));
      PutField(line, col + 30, 20, Words(p, rng, 1 + static_cast<int>(rng.Below(2))));
      PutField(line, col + 50, 10, p.words[rng.Below(static_cast<uint32_t>(p.words.size()))]);
      for (int n = 4; n <= kFieldCount; ++n) {
        int at = col + 60 + (n - 4) * 2;
        uint32_t value = rng.Below(14);  // 0 = blank
        if (value) {
          char b[16];
          std::snprintf(b, sizeof b, "%2u", static_cast<unsigned>(value));
          PutField(line, at, 2, b);
        }
      }
      if (!applicable)
        wline += kNotApplicableCode;
      else if (rng.Chance(2))
        wline += kMissingCode;
      else
        wline += p.codedCodes[rng.Below(static_cast<uint32_t>(p.codedCodes.size()))];
    }
    data.WriteLine(line);
    work.WriteLine(wline);
  }
  data.Commit();
  work.Commit();
}

// Queries as a coder types them: a word, a word with an ending that the search shortens away,
// a rare word, a code prefix; and pairs of key words that one category carries together.
void WriteQueries(const std::string& path, const Project& p, Rng& rng) {
  // The key words of a random lowest-level category.
  auto keyWordsOfSome = [&]() -> const std::vector<uint32_t>& {
    const std::string& code = p.codedCodes[rng.Below(static_cast<uint32_t>(p.codedCodes.size()))];
    return p.keyWords[static_cast<size_t>(std::stoi(code))];
  };
  plat::AtomicTextFile f(path);
  for (int q = 0; q < 200; ++q) {
    const auto& kw = keyWordsOfSome();
    std::string w = p.words[kw[rng.Below(static_cast<uint32_t>(kw.size()))]];
    switch (q % 4) {
      case 0: w = p.words[rng.Below(500)]; break;  // a common word
      case 1: w += "ami"; break;                    // shortened back to the key
      case 2: break;                                // a word of one category
      case 3: w = Code4(static_cast<int>(rng.Below(kCategories))).substr(0, 3); break;
    }
    f.WriteLine("1\t" + w);
  }
  for (int q = 0; q < 200; ++q) {
    const auto& kw = keyWordsOfSome();
    std::string a = p.words[kw[0]];
    std::string b = p.words[kw[1 + rng.Below(static_cast<uint32_t>(kw.size() - 1))]];
    if (q % 2) a += "y";
    f.WriteLine("2\t" + a + " " + b);
  }
  f.Commit();
}

// PSPP reading the same columns of the data file, then of the working file.
void WritePsppReader(const std::string& path, const std::string& dataPath,
                     const std::string& workPath) {
  plat::AtomicTextFile f(path);
  f.WriteLine("DATA LIST FIXED FILE='" + dataPath + "' RECORDS=1");
  f.WriteLine(" /REC_ID 1-" + std::to_string(kIdWidth) + " (A)");
  for (int v = 0; v < kVariables; ++v) {
    int col = kIdWidth + 1 + v * kVariableWidth;
    std::string stem = "V" + std::to_string(v + 1);
    f.WriteLine("  " + stem + "F " + std::to_string(col) + " (A)");
    ++col;
    for (int n = 1; n <= kFieldCount; ++n) {
      int stop = col + kFieldWidth[n] - 1;
      f.WriteLine("  " + stem + "I" + std::to_string(n) + " " + std::to_string(col) + "-" +
                  std::to_string(stop) + " (A)");
      col = stop + 1;
    }
  }
  f.WriteLine(".");
  f.WriteLine("EXECUTE.");
  f.WriteLine("DATA LIST FIXED FILE='" + workPath + "' RECORDS=1");
  f.WriteLine(" /REC_ID 1-" + std::to_string(kIdWidth) + " (A)");
  for (int v = 0; v < kVariables; ++v) {
    int col = kIdWidth + 1 + v * 4;
    f.WriteLine("  C" + std::to_string(v + 1) + " " + std::to_string(col) + "-" +
                std::to_string(col + 3) + " (A)");
  }
  f.WriteLine(".");
  f.WriteLine("EXECUTE.");
  f.Commit();
}

int Usage() {
  std::fprintf(stderr, "usage: gen_coding_project FOLDER [--records N] [--seed N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string folder = argv[1];
  long records = 1000000;
  uint64_t seed = 2009;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return Usage();
    char* end = nullptr;
    long long v = std::strtoll(argv[++i], &end, 10);
    if (!end || *end || v < 0) return Usage();
    if (a == "--records")
      records = static_cast<long>(v);
    else if (a == "--seed")
      seed = static_cast<uint64_t>(v);
    else
      return Usage();
  }
  try {
    std::filesystem::create_directories(folder);
    folder = std::filesystem::absolute(folder).lexically_normal().string();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    Rng rng(seed);
    Project p;
    p.words = MakeVocabulary(25000, rng);
    size_t keyWords = 0;
    WriteParameters(folder + "bench.zpa");
    WriteClassification(folder + "classification.z00", p, rng, keyWords);
    WriteData(folder + "bench.dat", folder + "bench.zda", records, p, rng);
    WriteQueries(folder + "queries.txt", p, rng);
    WritePsppReader(folder + "read_data.sps", folder + "bench.dat", folder + "bench.zda");
    std::printf("%s: %ld records of %d columns, %d categories with %zu key words\n",
                folder.c_str(), records, kRecordWidth, kCategories, keyWords);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gen_coding_project: %s\n", e.what());
    return 1;
  }
  return 0;
}
