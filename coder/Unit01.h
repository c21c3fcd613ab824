// The coder's main window Form1: a menu bar, a two-section status bar and five pages shown one
// at a time (coding, notepad, options, report, error messages). Its components carry their
// names; the layout is built in Unit01Layout.cpp, the texts are set by SetInterfaceTexts
// (Unit01Texts.cpp), and the window's operations and handlers are in Unit01.cpp.
#pragma once

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "coder/CoderWindow.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QTabWidget;

namespace plat {
class IDialogs;
namespace qt {
class LineListModel;
}
}  // namespace plat

namespace coder {

class CoderSession;
using plat::qt::LineListModel;
class RespondentModel;
class TAboutBox;
class TComboEdit;
class TListBox;
class TPanel;
class TRadioGroup;
class TTextBox;

// The fixed notice of status-bar section 0.
inline constexpr const char* FixedNotice = "QVR-2009 coder";

// Every handler is one call into the session logic (CoderSession), which sees the window
// through CoderWindow.
class TForm1 : public QMainWindow, public CoderWindow {
 public:
  // dialogs serves every message box and file dialog of the run.
  explicit TForm1(plat::IDialogs& dialogs, QWidget* parent = nullptr);
  ~TForm1() override;

  // The about box that "&Info" shows; the program creates it after the window.
  void SetAboutBox(TAboutBox* box) { aboutBox_ = box; }

  // ---- Pages and menu ----
  void ShowPage(Page page) override;
  void SetMenuItemVisible(MenuItem item, bool visible) override;

  // ---- Status bar and the report and error pages ----
  void ShowProgress(const std::string& Text) override;
  void ShowNotice(const std::string& Text) override;
  void ReportLine(const std::string& Text) override;
  void AddErrorLine(const std::string& Text) override;
  QString StatusText(int section) const;

  // ---- ComboBox1 ----
  void ShowRespondents(const std::vector<int32_t>& Listed) override;
  void SelectRespondentEntry(int32_t entry) override;
  int32_t SelectedRespondentEntry() const override;

  // ---- Options ----
  int RadioGroup1Index() const override;
  int RadioGroup2Index() const override;

  // ---- The current case ----
  void SetVariableName(const std::string& text) override;
  void SetCodeBox(const std::string& code) override;
  void SetLabelBox(const std::string& label) override;
  void ShowInfoBox(int n, const std::string& text, const std::string& label) override;
  void HideInfoBox(int n) override;
  void SetLastCode(const std::string& code, const std::string& label) override;

  // ---- Key words ----
  std::string Edit1Text() const override;
  void SetEdit1Text(const std::string& text) override;
  void SetEdit1Enabled(bool enabled) override;
  std::string Edit3Text() const override;
  void SetEdit3Text(const std::string& text) override;
  void SetEdit3Enabled(bool enabled) override;
  bool CheckBox1Checked() const override;
  void SetCheckBox1Checked(bool checked) override;

  // ---- Category lists ----
  void ClearPreSelectedList() override;
  void AppendPreSelectedLine(const std::string& line) override;
  void ClearPreSelectedDescription() override;
  void ClearCategoryList() override;
  void AppendCategoryLine(const std::string& line) override;
  void DeselectCategoryList() override;
  void ClearCategoryDescription() override;
  void ShowPreSelectedPage() override;
  int PreSelectedItem() const override;
  void SelectPreSelectedItem(int item) override;
  void ShowPreSelectedDescription(const std::string& text) override;
  int CategoryItem() const override;
  void SelectCategoryItem(int item) override;
  int CategoryListHeight() const override;
  void SetCategoryListTopRow(int row) override;
  void ShowCategoryDescription(const std::string& text) override;
  bool FullClassificationInFront() const override;

  // ---- Notepad and report page ----
  std::vector<std::string> NotepadLines() const override;
  void SetNotepadLines(const std::vector<std::string>& lines) override;
  std::vector<std::string> ReportPageLines() const override;

  // ---- Application ----
  // Ends the message loop without a close request; tests put a recorder in its place.
  void Terminate() override;
  std::function<void()> TerminateApplication;

  // ---- Components ----
  QAction* mainMenuKodowanie = nullptr;
  QAction* mainMenuNotatnik = nullptr;
  QAction* mainMenuRaport = nullptr;
  QAction* mainMenuDane = nullptr;
  QAction* mainMenuOpcje = nullptr;
  QAction* mainMenuZnajdz = nullptr;
  QAction* mainMenuZapisz = nullptr;
  QAction* mainMenuInfo = nullptr;
  QAction* mainMenuZakoncz = nullptr;

  QStatusBar* StatusBar1 = nullptr;
  std::array<QLabel*, 2> StatusSections{};

  QStackedWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;  // notepad
  QWidget* TabSheet2 = nullptr;  // error messages
  QWidget* TabSheet3 = nullptr;  // coding
  QWidget* TabSheet7 = nullptr;  // options
  QWidget* TabSheet8 = nullptr;  // report

  // Notepad page.
  QFrame* Panel13 = nullptr;
  QLabel* Label14 = nullptr;
  QLabel* Label15 = nullptr;
  QLabel* Label16 = nullptr;
  TTextBox* RichEdit13 = nullptr;

  // Coding page, left part.
  QFrame* Panel1 = nullptr;
  QFrame* Panel2 = nullptr;
  QLabel* Label27 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QPushButton* BitBtn4 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QFrame* Panel3 = nullptr;
  QFrame* Panel6 = nullptr;
  QLabel* Label12 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  TTextBox* RichEdit11 = nullptr;
  TTextBox* RichEdit12 = nullptr;
  QGroupBox* GroupBox6 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* Button4 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QPushButton* BitBtn5 = nullptr;
  QGroupBox* GroupBox7 = nullptr;
  QLabel* Label30 = nullptr;
  QLabel* Label13 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QLineEdit* Edit3 = nullptr;
  // Information box n (1..13) and its label; element 0 unused.
  std::array<TTextBox*, InfoBoxCount + 1> InfoBoxes{};
  std::array<QLabel*, InfoBoxCount + 1> InfoLabels{};

  // Coding page, right part.
  QTabWidget* PageControl2 = nullptr;
  QWidget* TabSheet5 = nullptr;
  QFrame* Panel5 = nullptr;
  TListBox* ListBox1 = nullptr;
  QSplitter* Splitter1 = nullptr;
  QFrame* Panel4 = nullptr;
  TTextBox* Memo1 = nullptr;
  QWidget* TabSheet6 = nullptr;
  QFrame* Panel8 = nullptr;
  TListBox* ListBox2 = nullptr;
  QSplitter* Splitter2 = nullptr;
  QFrame* Panel9 = nullptr;
  TTextBox* Memo3 = nullptr;

  // Options page.
  QFrame* Panel15 = nullptr;
  TPanel* Panel16 = nullptr;
  QFrame* Panel18 = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  std::array<QLabel*, 4> Label17to20{};
  TRadioGroup* RadioGroup1 = nullptr;
  QGroupBox* GroupBox5 = nullptr;
  std::array<QLabel*, 5> Label21to25{};
  TRadioGroup* RadioGroup2 = nullptr;

  // Report page.
  QFrame* Panel14 = nullptr;
  TPanel* Panel17 = nullptr;
  TTextBox* RichEdit14 = nullptr;

  // Error-messages page.
  TPanel* Panel7 = nullptr;
  TTextBox* Memo2 = nullptr;

  LineListModel* PreSelectedModel = nullptr;  // ListBox1's rows
  LineListModel* CategoryModel = nullptr;     // ListBox2's rows
  RespondentModel* RespondentList = nullptr;  // ComboBox1's entries
  TComboEdit* ComboBox1Edit = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CreateComponents();
  void SetClientSize();
  void WireHandlers();
  void FormCreate();
  // Who runs a handler: the respondent chooser (its entry choice, Enter and leaving its edit
  // field) or anything else.
  enum class From { Chooser, Other };
  // Runs a handler's body: whatever it throws is shown in a message box and the window goes on.
  // One not of the chooser first has the chooser put back an ID typed there without Enter.
  template <class Body>
  void Handle(Body&& body, From from = From::Other);

  // The one handler that is the window's own.
  void mainMenuInfoClick();

  plat::IDialogs& dialogs_;
  std::unique_ptr<CoderSession> session_;
  TAboutBox* aboutBox_ = nullptr;
  bool shown_ = false;
  int newErrorsFrom_ = -1;     // Memo2's first line added since the page was last brought up
  int handling_ = 0;           // handlers running (a modal box may let another one start)
  bool closeRequested_ = false;  // a close request came while a handler ran
};

// Gives the window its texts from the interface text table.
void SetInterfaceTexts(TForm1& form);

}  // namespace coder
