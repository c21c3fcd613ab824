#include "coding/CodingProject.h"

#include <utility>

namespace coding {

TTekstOdp::TTekstOdp(std::string code, std::string text)
    : Code(std::move(code)), Text(std::move(text)) {}

TDokumZaw::TDokumZaw(std::string mnemo, std::string name)
    : Name(std::move(name)), Mnemo(std::move(mnemo)) {}

std::string ProjectDir;
std::string ProjectName;
std::string DataFileName;
std::string DataFileExt;

bool ParamsLoaded = false;
bool ClassificationLoaded = false;
bool DataLoaded = false;
bool WorkingFileRead = false;
bool ResultsChanged = false;
bool WorkingFileSaved = false;
bool NotepadChanged = false;

plat::TDateTime SessionStart = 0;
plat::TDateTime SessionEnd = 0;
int32_t CodedAtStart = 0;
int32_t CodedCount = 0;
int32_t TotalToCode = 0;

int32_t RespIdStart = 0;
int32_t RespIdWidth = 0;
std::string RespIdMnemo;
std::string RespIdLabel;
plat::ObjectList<TDokumZaw> Variables;
bool Group14Declared = false;
plat::SortedStringList<TTekstOdp> AllGroup14Labels;
bool ScalesDeclared = false;
int32_t CodeWidth = 0;

std::string NotApplicableCode;
std::string MissingCode;
std::string NotApplicableLabel;
std::string MissingLabel;

int32_t ShowNotApplicable = 0;
int32_t NavigationMode = 0;

int32_t CurrentRecord = 0;
int32_t CurrentOccupation = 0;
int32_t SelectedCategory = -1;

std::string LastCode;
std::string LastCodeLabel;

void ResetSessionState() {
  ProjectDir.clear();
  ProjectName.clear();
  DataFileName.clear();
  DataFileExt.clear();
  ParamsLoaded = ClassificationLoaded = DataLoaded = false;
  WorkingFileRead = ResultsChanged = WorkingFileSaved = NotepadChanged = false;
  SessionStart = SessionEnd = 0;
  CodedAtStart = CodedCount = TotalToCode = 0;
  RespIdStart = RespIdWidth = 0;
  RespIdMnemo.clear();
  RespIdLabel.clear();
  Variables.clear();
  Group14Declared = false;
  AllGroup14Labels.Clear();
  ScalesDeclared = false;
  CodeWidth = 0;
  NotApplicableCode.clear();
  MissingCode.clear();
  NotApplicableLabel.clear();
  MissingLabel.clear();
  ShowNotApplicable = NavigationMode = 0;
  CurrentRecord = CurrentOccupation = 0;
  SelectedCategory = -1;
  LastCode.clear();
  LastCodeLabel.clear();
}

}  // namespace coding
