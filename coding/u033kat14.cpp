/*
 * Maps a category code to its two-character group through a fixed list of inclusive four-digit
 * ranges, compared bytewise as text. On first use the ranges are expanded once into two
 * 10000-entry tables: one for texts equal to a four-digit code, one for texts that sort strictly
 * between two consecutive codes. RuleFor counts how many four-digit codes sort before the text and
 * reads the matching table entry. CodeToGroup14 handles a blank code and the two special codes
 * first, and falls back to GroupMissing when no rule holds.
 */
#include "coding/u033kat14.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "coding/CodingProject.h"
#include "common/u063skaleZaw.h"

namespace coding {
namespace {

// Rules in their order of trial; bounds of four digits, both included. None overlap.
struct Rule {
  std::string_view lo;
  std::string_view hi;
  std::string_view group;
};

constexpr Rule kRules[] = {
    // 01
    {"0100", "0100", "01"},
    {"0110", "0112", "01"},
    {"0170", "0172", "01"},
    {"0180", "0180", "01"},
    {"0290", "0292", "01"},
    {"0294", "0294", "01"},
    {"0296", "0296", "01"},
    // 02
    {"0293", "0293", "02"},
    {"1100", "1100", "02"},
    {"1110", "1110", "02"},
    {"1112", "1124", "02"},
    {"1133", "1134", "02"},
    {"1136", "1136", "02"},
    {"1140", "1142", "02"},
    {"1144", "1147", "02"},
    {"1149", "1150", "02"},
    {"1153", "1158", "02"},
    {"1160", "1163", "02"},
    {"1165", "1165", "02"},
    {"1169", "1169", "02"},
    {"1170", "1170", "02"},
    {"1173", "1175", "02"},
    {"1190", "1192", "02"},
    {"3151", "3151", "02"},
    {"3161", "3161", "02"},
    // 03
    {"0295", "0295", "03"},
    {"0312", "0312", "03"},
    {"1180", "1180", "03"},
    {"1185", "1187", "03"},
    {"1200", "1200", "03"},
    {"1220", "1227", "03"},
    {"1229", "1232", "03"},
    {"1234", "1238", "03"},
    {"1240", "1242", "03"},
    {"1249", "1249", "03"},
    // 04
    {"0310", "0311", "04"},
    {"0313", "0313", "04"},
    {"2100", "2100", "04"},
    {"2120", "2127", "04"},
    {"2129", "2140", "04"},
    {"2144", "2145", "04"},
    {"2147", "2147", "04"},
    {"3132", "3132", "04"},
    {"3140", "3140", "04"},
    {"3142", "3143", "04"},
    {"3149", "3149", "04"},
    {"3120", "3124", "04"},
    {"3126", "3126", "04"},
    {"3128", "3129", "04"},
    // 05
    {"0320", "0321", "05"},
    {"0322", "0322", "05"},
    {"1130", "1130", "05"},
    {"1135", "1135", "05"},
    {"2300", "2300", "05"},
    {"2320", "2328", "05"},
    {"2330", "2333", "05"},
    {"2339", "2339", "05"},
    {"3100", "3100", "05"},
    {"3110", "3110", "05"},
    {"3112", "3114", "05"},
    {"3116", "3116", "05"},
    {"3119", "3119", "05"},
    {"3130", "3131", "05"},
    {"3150", "3150", "05"},
    {"3152", "3157", "05"},
    {"3159", "3160", "05"},
    {"3162", "3163", "05"},
    {"3169", "3170", "05"},
    // 06
    {"3200", "3200", "06"},
    {"3210", "3214", "06"},
    {"3220", "3220", "06"},
    {"3230", "3234", "06"},
    {"3239", "3240", "06"},
    // 07
    {"0323", "0323", "07"},
    {"0340", "0340", "07"},
    {"3300", "3300", "07"},
    {"3310", "3310", "07"},
    {"3320", "3320", "07"},
    {"3330", "3330", "07"},
    {"3400", "3400", "07"},
    {"3410", "3410", "07"},
    {"3420", "3420", "07"},
    {"4000", "4000", "07"},
    {"4100", "4100", "07"},
    {"4130", "4135", "07"},
    {"4200", "4200", "07"},
    {"4210", "4212", "07"},
    {"4220", "4222", "07"},
    {"4229", "4229", "07"},
    {"4300", "4300", "07"},
    {"4310", "4312", "07"},
    {"4320", "4322", "07"},
    {"4330", "4332", "07"},
    {"4334", "4335", "07"},
    {"4339", "4339", "07"},
    {"4400", "4400", "07"},
    {"4410", "4410", "07"},
    {"4420", "4420", "07"},
    {"4500", "4500", "07"},
    {"4510", "4510", "07"},
    {"4600", "4600", "07"},
    {"4610", "4612", "07"},
    // 08
    {"5100", "5100", "08"},
    {"5160", "5164", "08"},
    // 09
    {"5200", "5200", "09"},
    {"5210", "5213", "09"},
    {"5220", "5227", "09"},
    {"5230", "5236", "09"},
    {"5240", "5255", "09"},
    {"5260", "5264", "09"},
    {"5270", "5272", "09"},
    {"5274", "5276", "09"},
    {"5279", "5281", "09"},
    {"5283", "5285", "09"},
    {"5290", "5293", "09"},
    {"5299", "5299", "09"},
    // 10
    {"6100", "6100", "10"},
    {"6150", "6154", "10"},
    {"6159", "6159", "10"},
    // 11
    {"6314", "6314", "11"},
    {"6400", "6400", "11"},
    {"6410", "6416", "11"},
    {"6420", "6422", "11"},
    {"6430", "6432", "11"},
    {"6440", "6440", "11"},
    {"6450", "6453", "11"},
    {"6460", "6460", "11"},
    // 12
    {"5165", "5165", "12"},
    {"5300", "5300", "12"},
    {"5310", "5310", "12"},
    {"5320", "5320", "12"},
    {"5330", "5332", "12"},
    {"6300", "6300", "12"},
    {"6310", "6311", "12"},
    {"6313", "6313", "12"},
    // 13
    {"7100", "7100", "13"},
    {"7110", "7110", "13"},
    {"7120", "7120", "13"},
    // 14
    {"7300", "7300", "14"},
    {"8000", "8000", "14"},
    {"8100", "8100", "14"},
    {"8110", "8110", "14"},
    {"8112", "8114", "14"},
    {"8116", "8116", "14"},
    {"8118", "8118", "14"},
    {"8400", "8400", "14"},
    {"8410", "8419", "14"},
    {"8600", "8600", "14"},
    // 98
    {"9000", "9000", "98"},
    {"9100", "9100", "98"},
};
// The build fails when a rule is added or removed without changing this count. Rule indices are
// stored as int16_t, so the count must stay below 32768.
static_assert(std::size(kRules) == 150);

constexpr int kCodes = 10000;  // the four-digit codes 0000 to 9999

// Only ever applied to rule bounds, which are four digits, so no character is checked. For
// example, "0293" gives 293.
int CodeNumber(std::string_view code) {
  int n = 0;
  for (char c : code) n = n * 10 + (c - '0');
  return n;
}

// The rules turned into a table once, so a look-up costs the same for every code. A text
// equal to a four-digit code takes the rule holding that code; any other text sorts
// between two neighbouring codes d and d + 1 (bytewise) and lies within exactly the range
// rules that hold both of them.
struct Group14Table {
  // Holds the rule whose range contains code d, for example atCode[1112] for the text "1112".
  std::array<int16_t, kCodes> atCode;     // rule index, -1 for none
  // afterCode[d] holds the rule whose range contains both d and d + 1, so that it also contains
  // every text sorting between them, such as "1112x".
  std::array<int16_t, kCodes> afterCode;  // for texts between code d and d + 1
};

// For the rule {"1112", "1124"}, atCode[1112..1124] and afterCode[1112..1123] get its index.
// afterCode[1124] stays -1, because "1124x" sorts above that rule's top bound. The "< 0" tests
// keep the first rule in trial order.
Group14Table BuildTable() {
  Group14Table t;
  t.atCode.fill(-1);
  t.afterCode.fill(-1);
  for (int r = 0; r < static_cast<int>(std::size(kRules)); ++r) {
    int lo = CodeNumber(kRules[r].lo);
    int hi = CodeNumber(kRules[r].hi);
    for (int d = lo; d <= hi; ++d) {
      if (t.atCode[d] < 0) t.atCode[d] = static_cast<int16_t>(r);
      if (d < hi && t.afterCode[d] < 0) t.afterCode[d] = static_cast<int16_t>(r);
    }
  }
  return t;
}

// The static local is built on the first call only; later calls share it.
const Group14Table& Table() {
  static const Group14Table table = BuildTable();
  return table;
}

// Index of the rule that holds for code, or -1.
int RuleFor(std::string_view code) {
  // Position weights of the four leading characters, which are compared bytewise against
  // four-digit codes.
  constexpr int kWeight[4] = {1000, 100, 10, 1};
  // below := how many four-digit codes sort before code.
  int below = 0;
  size_t digits = 0;
  // A digit adds its weight. A byte above '9', read as unsigned so bytes of 128 and up count too,
  // adds all ten values at that position. A byte below '0' adds nothing. Either of the last two
  // ends the scan. For example, "12A" gives 1000 + 200 + 100 = 1300, because codes 0000 to 1299
  // sort before it.
  for (; digits < 4 && digits < code.size(); ++digits) {
    auto ch = static_cast<unsigned char>(code[digits]);
    if (ch >= '0' && ch <= '9') {
      below += (ch - '0') * kWeight[digits];
      continue;
    }
    if (ch > '9') below += 10 * kWeight[digits];
    break;
  }
  const Group14Table& t = Table();
  // Only four leading digits can make the text equal a code. For example, "1234" reads
  // atCode[1234].
  if (digits == 4) {
    if (code.size() == 4) return t.atCode[below];
    // For example, "12345" gives 1235, so the gap is 1234, between "1234" and "1235".
    ++below;  // the four-digit prefix itself sorts before the longer text
  }
  // The text lies after code below - 1 and before code below. For example, "12" gives 1200 and the
  // gap 1199. An empty text, or one starting below '0', gives 0, so no rule holds. The largest
  // possible value of below is 10000, so the gap stays inside the table.
  int gap = below - 1;
  return gap < 0 ? -1 : t.afterCode[gap];
}

}  // namespace

// The order of tests matters. A blank or empty code returns two blanks before any other test. The
// two special codes are matched exactly before the rules, so no rule range can claim them.
std::string CodeToGroup14(const std::string& code) {
  if (common::IsBlank(code)) return "  ";
  if (code == NotApplicableCode) return std::string(GroupNotApplicable);
  if (code == MissingCode) return std::string(GroupMissing);
  int r = RuleFor(code);
  return r < 0 ? std::string(GroupMissing) : std::string(kRules[r].group);
}

}  // namespace coding
