// Writes a classification version file for the index builder's benchmarks: every 4-digit code
// (10,000 categories; those ending in 0 are groups of the next one), the lowest-level ones
// with descriptions of about 200,000 words in all, drawn from 50,000 distinct words, with
// key words, bracketed stems, braced additions and punctuation. 9998 is the missing-data
// category, 9999 the not-applicable one.
//
// Usage: gen_classification FILE [--seed N]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <string>
#include <vector>

#include "common/u063skaleZaw.h"
#include "platform/TextFile.h"

namespace {

constexpr int kDistinct = 50000;
constexpr int kWordsPerDescription = 22;  // 9,000 descriptions

// Distinct lower-case words of three syllables (consonant and vowel), some with national
// letters of the code page: word i is number i * 7919 in base 180, three digits.
std::vector<std::string> Vocabulary() {
  const std::string consonants = "bcdfghjklmnprstwz\xB3\x9C\xBF";  // ł ś ż
  const std::string vowels = "aeiouy\xB9\xEA\xF3";                 // ą ę ó
  const uint64_t base = consonants.size() * vowels.size();
  std::vector<std::string> v;
  v.reserve(kDistinct);
  for (uint64_t i = 0; i < kDistinct; ++i) {
    uint64_t n = i * 7919 % (base * base * base);  // 7919 is prime: every i a word of its own
    std::string w;
    for (int s = 0; s < 3; ++s, n /= base) {
      w += consonants[n % base / vowels.size()];
      w += vowels[n % base % vowels.size()];
    }
    v.push_back(w);
  }
  return v;
}

std::string Description(const std::vector<std::string>& vocab, int& next, std::mt19937_64& rng) {
  std::uniform_int_distribution<int> pick(0, kDistinct - 1), percent(0, 99);
  std::string d;
  for (int w = 0; w < kWordsPerDescription; ++w) {
    // Every word of the vocabulary once, in turn, then random ones.
    const std::string& word = next < kDistinct ? vocab[next++] : vocab[pick(rng)];
    if (!d.empty()) d += ' ';
    int p = percent(rng);
    if (p < 7) d += '[';
    if (p < 5) {
      d.append(word, 0, 4);
      d += ']';
      d.append(word, 4);
    } else {
      d += word;
      if (p < 7) d += ']';
    }
    p = percent(rng);
    if (p < 12)
      d += ',';
    else if (p < 18)
      d += ';';
  }
  if (percent(rng) < 10) d += " {[" + vocab[pick(rng)] + "]}";
  d[0] = static_cast<char>(d[0] >= 'a' && d[0] <= 'z' ? d[0] - 32 : d[0]);
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: gen_classification FILE [--seed N]\n");
    return 2;
  }
  unsigned long long seed = 2009;
  for (int i = 2; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
  try {
    std::mt19937_64 rng(seed);
    const std::vector<std::string> vocab = Vocabulary();
    plat::AtomicTextFile f(argv[1]);
    f.WriteLine(
        "Klasyfikacja QVR-2009: plik do test\xF3w szybko\x9C"
        "ci");
    f.WriteLine("");
    int next = 0, words = 0;
    for (int i = 0; i < 10000; ++i) {
      char code[5];
      std::snprintf(code, sizeof code, "%04d", i);
      f.WriteLine("");
      f.WriteLine(std::string(i == 9998 ? "#cm=" : i == 9999 ? "#cn=" : "#c=") + code);
      f.WriteLine("");
      common::WriteTaggedField(f, "n", std::string("Kategoria ") + code);
      if (i % 7 == 0) {
        f.WriteLine("");
        common::WriteTaggedField(f, "s", std::string("kat. ") + code);
      }
      if (i % 10 != 0) {
        f.WriteLine("");
        common::WriteTaggedField(f, "d", Description(vocab, next, rng));
        words += kWordsPerDescription;
      }
    }
    f.Commit();
    std::printf("%s: 10000 categories, %d description words drawn from %d distinct words\n",
                argv[1], words, kDistinct);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gen_classification: %s\n", e.what());
    return 1;
  }
  return 0;
}
