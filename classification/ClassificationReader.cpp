/*
 * Parses the text of a classification file into the shared category model and collects faults as
 * text entries. Reader walks the lines once. Header lines are kept verbatim, category lines create
 * TKatZaw records in Categories, field lines fill one field of the latest record, and other lines
 * extend the last field. ReadClassificationText then runs the file-wide checks over the finished
 * list, works out levels and indents, and matches the categories against the scale list.
 * ReadClassification hands the result to Reject or Accept, and only those two touch the window.
 */
#include "classification/ClassificationReader.h"

#include <exception>
#include <memory>

#include "classification/ClassificationModel.h"
#include "classification/IndexWindow.h"
#include "common/ClassificationFormat.h"
#include "common/u063skaleZaw.h"
#include "platform/AnsiString.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

namespace classification {

// Filled only through AddClassificationError. Each fault adds a blank separator entry before its
// text, and a line fault also echoes the offending line.
std::vector<std::string> ClassificationErrors;

void AddClassificationError(const std::string& entry) { ClassificationErrors.push_back(entry); }

namespace {

using common::TLineKind;

// Message tails for the three field kinds; LineFault puts them after the line number.
struct FieldTexts {
  const char* empty;
  const char* uninitialised;
  const char* repeated;  // the code and " category" follow
};

// Any kind other than Name and ShortLabel gets the description texts; only field kinds reach here,
// through FieldLine.
const FieldTexts& TextsOf(TLineKind kind) {
  static const FieldTexts name{": an empty name of occupational category.",
                               ": a name definition requires an initialization of the "
                               "occupational category before.",
                               ": repeated name definition in "};
  static const FieldTexts shortLabel{": an empty short label in occupational category.",
                                     ": a short label requires an initialization of the "
                                     "occupational category before.",
                                     ": repeated short label definition in "};
  static const FieldTexts description{": an empty description of occupational category.",
                                      ": a category description requires an initialization of "
                                      "the occupational category before.",
                                      ": repeated starting line of the category description in "};
  return kind == TLineKind::Name ? name : kind == TLineKind::ShortLabel ? shortLabel : description;
}

std::string& FieldOf(TKatZaw& c, TLineKind kind) {
  return kind == TLineKind::Name         ? c.Name
         : kind == TLineKind::ShortLabel ? c.ShortLabel
                                         : c.Description;
}

class Reader {
 public:
  bool failed = false;

  // Adds three entries: a blank, the line number with the message tail, and the trimmed line
  // itself.
  void LineFault(const std::string& text) {
    std::string n = plat::IntToStr(lineNo_);
    AddClassificationError(" ");
    AddClassificationError("*** Error in line " + n + text);
    AddClassificationError("     Line(" + n + ")='" + line_ + "'");
    failed = true;
  }

  void FileFault(const std::string& entry) {
    AddClassificationError(" ");
    AddClassificationError(entry);
    failed = true;
  }

  // The header runs up to the first line for which EndsHeader holds. That line is not kept in
  // HeaderLines; it falls through and is classified as a body line.
  void Line(std::string_view raw) {
    ++lineNo_;
    line_ = plat::Trim(raw);
    if (inHeader_) {
      if (!common::EndsHeader(line_)) {
        HeaderLines.push_back(line_);
        return;
      }
      inHeader_ = false;
    }
    TLineKind kind = common::BodyLineKind(line_);
    // Blank lines leave open_ as it is, so a field's text may continue after them.
    if (kind == TLineKind::Empty) return;
    // A category or field line closes the open field. Any other line joins the open field after
    // one blank, so 'first part' followed by 'second part' gives 'first part second part'. When no
    // field is open, as right after a category line, such a line is dropped.
    if (kind == TLineKind::Category) {
      open_ = nullptr;
      CategoryLine();
    } else if (common::IsFieldLine(kind)) {
      open_ = nullptr;
      FieldLine(kind);
    } else if (open_) {
      *open_ += ' ';
      *open_ += line_;
    }
  }

 private:
  void CategoryLine() {
    common::TCategoryLine cl = common::ParseCategoryLine(line_, std::string::npos);
    // Until a category line passes these checks, current_ stays on the previous category, so field
    // lines after a faulty code line land there.
    if (cl.Code.empty()) return LineFault(": a category code missing.");
    if (cl.Code.size() != 4) return LineFault(": length of an occupational code differs from 4.");
    if (!common::IsDigitsOnly(cl.Code))
      return LineFault(": an occupational code contains characters other than digits.");
    int at;
    // For a repeated code the existing record becomes current, so later field lines for it meet
    // the repeated-definition faults wherever a field is already filled.
    if (Categories.Find(cl.Code, at)) {
      current_ = Categories.Objects(at);
      return LineFault(": repeated initialization of " + cl.Code + " occupational category.");
    }
    auto c = std::make_unique<TKatZaw>(cl.Code);
    c->IsMissing = cl.Mark == common::TCategoryMark::Missing;
    c->IsNotApplicable = cl.Mark == common::TCategoryMark::NotApplicable;
    // After the move Categories owns the record, but its address does not change, so current_ and
    // open_ stay valid.
    current_ = c.get();
    // Add places the code by sort order, so an index other than the last means the code came after
    // a larger one. The category is kept either way and stays current.
    if (Categories.Add(cl.Code, std::move(c)) != Categories.Count() - 1)
      LineFault(": a category code not in proper ordering of all categories codes.");
  }

  void FieldLine(TLineKind kind) {
    const FieldTexts& texts = TextsOf(kind);
    std::string value = common::FieldLineValue(line_);
    if (value.empty()) return LineFault(texts.empty);
    if (!current_) return LineFault(texts.uninitialised);
    std::string& field = FieldOf(*current_, kind);
    if (!field.empty()) return LineFault(texts.repeated + current_->Code + " category");
    field = std::move(value);
    open_ = &field;
  }

  int lineNo_ = 0;
  std::string line_;
  bool inHeader_ = true;
  TKatZaw* current_ = nullptr;
  std::string* open_ = nullptr;  // the field that text lines continue
};

// When the write fails, the 'also listed' line is left out and the message box is skipped, because
// the rethrow comes first.
void Reject(const std::string& fileName, IndexWindow& window, plat::IDialogs& dialogs) {
  const std::string listing = BaseName + ".i" + common::ZeroPadLeft(plat::IntToStr(Version), 2);
  const std::string heading =
      "Errors detected during opening the classification file '" + FileNameOnly(fileName) + "'";
  // A listing that cannot be written is reported only once the errors are on the error page.
  std::exception_ptr listingFailed;
  try {
    plat::AtomicTextFile f(listing);
    f.WriteLine(heading);
    f.WriteLine("");
    for (const auto& e : ClassificationErrors) f.WriteLine(e);
    f.Commit();
  } catch (const plat::IOError&) {
    listingFailed = std::current_exception();
  }
  window.ShowPanel(Panel::Panel1);
  window.ShowPanel(Panel::PageControl1);
  window.SetTabVisible(Tab::TabSheet1, false);
  window.SetTabVisible(Tab::TabSheet2, false);
  window.SetTabVisible(Tab::TabSheet3, true);
  window.ClearErrorPage();
  window.AppendErrorLine(heading);
  if (!listingFailed)
    window.AppendErrorLine("(the errors were also listed into '" + FileNameOnly(listing) + "' file)");
  for (const auto& e : ClassificationErrors) window.AppendErrorLine(e);
  if (listingFailed) {
    window.ActivateTab(Tab::TabSheet3);
    std::rethrow_exception(listingFailed);
  }
  dialogs.ShowMessage("Some errors were found during opening the classification file '" + fileName +
                      "'" + " Correct the errors and open the classification file once again.");
  window.ActivateTab(Tab::TabSheet3);
}

// Call once per clean read: each call appends ': ' and the name again to the DisplayText that
// ReadClassificationText built, so '  1200' becomes '  1200: Name'.
void Accept(IndexWindow& window) {
  for (const auto& e : Categories) e.object->DisplayText += ": " + e.object->Name;
  window.ShowPanel(Panel::Panel1);
  window.ShowPanel(Panel::Panel3);
  window.ShowPanel(Panel::PageControl1);
  window.SetTabVisible(Tab::TabSheet1, true);
  window.SetTabVisible(Tab::TabSheet2, true);
  window.SetTabVisible(Tab::TabSheet3, false);
}

}  // namespace

bool ReadClassificationText(std::string_view data) {
  ClassificationErrors.clear();
  CreateClassificationLists();
  Reader r;
  plat::ForEachLine(data, [&r](std::string_view line) { r.Line(line); });

  // What a field line cannot hold at the value's start goes before anything is checked, so
  // that a file accepted here is written and read back the same.
  for (const auto& e : Categories) {
    common::TidyFieldValue(e.object->Name);
    common::TidyFieldValue(e.object->ShortLabel);
    common::TidyFieldValue(e.object->Description);
  }

  // Hierarchy and the standard categories.
  TKatZaw* missing = nullptr;
  TKatZaw* notApplicable = nullptr;
  for (int i = 0; i < Categories.Count(); ++i) {
    TKatZaw& c = *Categories.Objects(i);
    // Codes are in sorted order, so only neighbours are compared: when CodeWithin holds for the
    // previous code and this one, the previous category stops being lowest.
    if (i > 0 && common::CodeWithin(Categories.Objects(i - 1)->Code, c.Code, 4))
      Categories.Objects(i - 1)->IsLowest = false;
    if (c.IsMissing) {
      // A second mark of either kind is reported at the repeating category, and the later one
      // replaces the earlier.
      if (missing)
        r.FileFault("*** Error in category " + c.Code +
                    ": repeated declaration of standard 'missing data' code");
      missing = &c;
    }
    if (c.IsNotApplicable) {
      if (notApplicable)
        r.FileFault("*** Error in category " + c.Code +
                    ": repeated declaration of standard 'not applicable' code");
      notApplicable = &c;
    }
  }
  if (!missing)
    r.FileFault(
        "*** Error in classification file: no category declared as a standard 'missing data' code");
  if (!notApplicable)
    r.FileFault(
        "*** Error in classification file: no category declared as a standard 'not "
        "applicable' code");
  if (missing && notApplicable) {
    MissingCode = missing->Code;
    NotApplicableCode = notApplicable->Code;
  }

  for (const auto& e : Categories) {
    const TKatZaw& c = *e.object;
    // IsLowest is final only after the loop above, so the description rule needs its own pass.
    if (c.IsLowest && c.Description.empty())
      r.FileFault("*** Error in category " + c.Code +
                  ": a description is missing for the lowest level category");
    if (!c.IsLowest && !c.Description.empty())
      r.FileFault("*** Error in category " + c.Code +
                  ": a description available for category which is not the lowest level one");
  }

  for (const auto& e : Categories) {
    TKatZaw& c = *e.object;
    c.Level = 4;
    // The first zero among the second to fourth digits fixes the level, since the later iterations
    // test earlier positions: '1234' is level 4, '1200' level 2 and '1020' level 1.
    for (int pos = 4; pos >= 2; --pos)
      if (c.Code[pos - 1] == '0') c.Level = static_cast<uint16_t>(pos - 1);
    // Two blanks per level below the first: level 3 gives four blanks before the code.
    c.DisplayText.assign(2 * (c.Level - 1), ' ');
    c.DisplayText += c.Code;
  }

  common::BuildScaleList();
  for (const auto& e : Categories)
    if (common::TSkalaKat* row = common::FindScaleRow(e.object->Code)) row->Defined = true;
  for (const auto& row : common::ScaleList)
    if (!row.object->Defined) r.FileFault("*** Category " + row.object->Code + " is missing.");

  for (const auto& e : Categories) {
    TKatZaw& c = *e.object;
    // Non-lowest descriptions were already required empty, so only lowest ones are split and
    // checked for bracket patterns.
    if (!c.IsLowest) continue;
    c.SplitDescription();
    std::string bad;
    c.CheckKeyWords(bad);
    if (!bad.empty())
      r.FileFault("*** Error in category " + c.Code + ": square brackets [ ] in word '" + bad +
                  "' do not follow the required patterns");
  }

  return !r.failed;
}

bool ReadClassification(const std::string& fileName, IndexWindow& window, plat::IDialogs& dialogs) {
  bool clean;
  {
    // The file's bytes live only in this block, so they are freed before the window is updated; a
    // read error propagates before that point.
    const std::string data = plat::ReadFileBytes(fileName);
    clean = ReadClassificationText(data);
  }
  if (!clean) {
    Reject(fileName, window, dialogs);
    return false;
  }
  Accept(window);
  return true;
}

}  // namespace classification
