// The layout of Form1: every component with its size, font, tool tip and visibility at start.
// Texts that come from the interface text table are set later by SetInterfaceTexts.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "coder/Controls.h"
#include "coder/Unit01.h"
#include "coding/DataFiles.h"
#include "platform/qt/QtText.h"

namespace coder {

namespace {

// Window size of the client area, and the parts of the coding page.
constexpr int kClientWidth = 944;
constexpr int kClientHeight = 744;
constexpr int kLeftPartWidth = 500;
constexpr int kInfoBoxWidth = 315;
constexpr int kInfoBoxHeights[InfoBoxCount + 1] = {0, 35, 35, 60, 47, 21, 21, 21, 21, 21, 21, 21, 21, 21};
constexpr int kTitleBarHeight = 41;
constexpr int kCategoryListHeight = 440;
constexpr int kSplitterWidth = 16;
constexpr int kListRowHeight = 13;

QFont PixelFont(const QFont& base, int pixels, bool bold = false) {
  QFont font = base;
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// A label whose text wraps within the height its place gives it. A wrapping QLabel would make
// the height of the whole page follow its width, and the page could then not shrink below its
// preferred height to the minimum its controls need.
class WrapLabel : public QLabel {
 public:
  explicit WrapLabel(QWidget* parent) : QLabel(parent) { setWordWrap(true); }
  bool hasHeightForWidth() const override { return false; }
};

// The empty place of a hidden information box: it takes the box's height where the page has
// room and gives it up where it has not, and keeps the spacing of its row.
class BoxPlace : public QSpacerItem {
 public:
  explicit BoxPlace(int height) : QSpacerItem(0, height, QSizePolicy::Minimum, QSizePolicy::Preferred) {}
  bool isEmpty() const override { return false; }
};

QLabel* PlainLabel(QWidget* parent, const char* name, bool wraps = false) {
  QLabel* label = wraps ? new WrapLabel(parent) : new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  return label;
}

template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QFrame* Panel(QWidget* parent, const char* name, QFrame::Shadow shadow = QFrame::Raised) {
  auto* panel = Named(new QFrame(parent), name);
  panel->setFrameStyle(QFrame::Panel | shadow);
  return panel;
}

// A text box of the coding page or a page: plain text, read-only or not.
TTextBox* TextBox(QWidget* parent, const char* name, bool readOnly) {
  auto* box = Named(new TTextBox(parent), name);
  box->setReadOnly(readOnly);
  if (readOnly) box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return box;
}

// An information box: no scroll bars, little margin, so that a 21-pixel box shows its line.
void FitSmallBox(TTextBox* box, int height) {
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->document()->setDocumentMargin(2);
  box->setFixedHeight(height);
}

// Pictures of the navigation buttons: a triangle to the left or right, doubled for the buttons
// that change the respondent.
QIcon ArrowPicture(bool toRight, bool doubled) {
  QPixmap pixmap(20, 20);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 128));
  auto triangle = [&](qreal x) {
    QPainterPath path;
    if (toRight) {
      path.moveTo(x, 3);
      path.lineTo(x + 8, 10);
      path.lineTo(x, 17);
    } else {
      path.moveTo(x + 8, 3);
      path.lineTo(x, 10);
      path.lineTo(x + 8, 17);
    }
    path.closeSubpath();
    p.drawPath(path);
  };
  if (doubled) {
    triangle(2);
    triangle(10);
  } else {
    triangle(6);
  }
  return QIcon(pixmap);
}

// The picture of CODE: a green tick.
QIcon CodePicture() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(QColor(0, 140, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  QPainterPath path;
  path.moveTo(5, 17);
  path.lineTo(13, 25);
  path.lineTo(27, 7);
  p.drawPath(path);
  return QIcon(pixmap);
}

QPushButton* PictureButton(QWidget* parent, const char* name, const QIcon& picture, const QString& tip) {
  auto* button = Named(new QPushButton(parent), name);
  button->setIcon(picture);
  button->setIconSize(QSize(20, 20));
  button->setFixedSize(30, 30);
  button->setToolTip(tip);
  return button;
}

QVBoxLayout* Column(QWidget* parent, int margin = 0, int spacing = 0) {
  auto* layout = new QVBoxLayout(parent);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(spacing);
  return layout;
}

QHBoxLayout* Row(QWidget* parent, int margin = 0, int spacing = 0) {
  auto* layout = new QHBoxLayout(parent);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(spacing);
  return layout;
}

// A title bar of 41 pixels with a centred caption.
TPanel* TitleBar(QWidget* parent, const char* name, const QFont& font) {
  auto* bar = Named(new TPanel(parent), name);
  bar->setFixedHeight(kTitleBarHeight);
  bar->CaptionLabel()->setFont(font);
  return bar;
}

// A category page of PageControl2: the list above a splitter, its description memo below.
void CategoryPage(QWidget* page, const char* listPanel, TListBox*& list, LineListModel* model, const char* listName,
                  QSplitter*& splitter, const char* splitterName, const char* memoPanel, TTextBox*& memo,
                  const char* memoName, QFrame*& listFrame, QFrame*& memoFrame) {
  auto* layout = Column(page);
  splitter = Named(new QSplitter(Qt::Vertical, page), splitterName);
  splitter->setHandleWidth(kSplitterWidth);
  splitter->setChildrenCollapsible(false);
  layout->addWidget(splitter);

  listFrame = Named(new QFrame(splitter), listPanel);
  list = Named(new TListBox(listFrame), listName);
  list->setModel(model);
  Column(listFrame)->addWidget(list);

  memoFrame = Named(new QFrame(splitter), memoPanel);
  memo = TextBox(memoFrame, memoName, true);
  Column(memoFrame)->addWidget(memo);

  splitter->addWidget(listFrame);
  splitter->addWidget(memoFrame);
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({kCategoryListHeight, kClientHeight});
}

// Puts the content of a sheet, built whole, on an area that scrolls it where the window is
// smaller than the content needs: the window fits a small screen, and no control gives up its
// size or covers another.
void ScrollPage(QWidget* sheet, QWidget* content) {
  auto* area = Named(new QScrollArea(sheet), "PageArea");
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setFocusPolicy(Qt::NoFocus);  // the controls on it take the focus, the area never does
  area->setWidget(content);
  Column(sheet)->addWidget(area);
}

}  // namespace

void TForm1::CreateComponents() {
  setObjectName(QStringLiteral("Form1"));
  QFont form = font();
  form.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
  form.setPixelSize(11);
  setFont(form);
  const QFont bold11 = PixelFont(form, 11, true);
  const QFont bold13 = PixelFont(form, 13, true);
  const QFont font13 = PixelFont(form, 13);
  const QFont font16 = PixelFont(form, 16);

  // ---- Menu bar: nine items in the bar itself ----
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  auto item = [&](const char* name, bool visible) {
    QAction* action = bar->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    action->setVisible(visible);
    return action;
  };
  mainMenuKodowanie = item("mainMenuKodowanie", false);
  mainMenuNotatnik = item("mainMenuNotatnik", false);
  mainMenuRaport = item("mainMenuRaport", false);
  mainMenuDane = item("mainMenuDane", true);
  mainMenuOpcje = item("mainMenuOpcje", false);
  mainMenuZnajdz = item("mainMenuZnajdz", false);
  mainMenuZapisz = item("mainMenuZapisz", false);
  mainMenuInfo = item("mainMenuInfo", true);
  mainMenuZakoncz = item("mainMenuZakoncz", true);

  // ---- Status bar: section 0 of 100 pixels, section 1 the rest ----
  StatusBar1 = Named(new QStatusBar(this), "StatusBar1");
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->setFixedHeight(19);
  StatusBar1->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 2; ++i) {
    QLabel* section = PlainLabel(StatusBar1, i == 0 ? "StatusSection0" : "StatusSection1");
    section->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    section->setContentsMargins(2, 0, 2, 0);
    if (i == 0) section->setFixedWidth(100);
    StatusBar1->addWidget(section, i == 0 ? 0 : 1);
    StatusSections[static_cast<size_t>(i)] = section;
  }
  setStatusBar(StatusBar1);

  // ---- PageControl1: five pages without tabs, hidden until Open project shows one ----
  auto* central = Named(new QWidget(this), "ClientArea");
  setCentralWidget(central);
  PageControl1 = Named(new QStackedWidget(central), "PageControl1");
  Column(central)->addWidget(PageControl1);
  PageControl1->hide();
  TabSheet1 = Named(new QWidget(PageControl1), "TabSheet1");
  TabSheet3 = Named(new QWidget(PageControl1), "TabSheet3");
  TabSheet7 = Named(new QWidget(PageControl1), "TabSheet7");
  TabSheet8 = Named(new QWidget(PageControl1), "TabSheet8");
  TabSheet2 = Named(new QWidget(PageControl1), "TabSheet2");
  for (QWidget* page : {TabSheet1, TabSheet3, TabSheet7, TabSheet8, TabSheet2}) PageControl1->addWidget(page);

  // ---- Notepad page ----
  {
    auto* notepad = Named(new QWidget(TabSheet1), "NotepadPage");
    auto* layout = Column(notepad);
    Panel13 = Panel(notepad, "Panel13");
    Panel13->setFixedHeight(kTitleBarHeight);
    auto* title = Row(Panel13, 4, 12);
    Label14 = PlainLabel(Panel13, "Label14");
    Label14->setFont(font16);
    title->addWidget(Label14);
    auto* notes = new QVBoxLayout();
    notes->setSpacing(0);
    Label15 = PlainLabel(Panel13, "Label15");
    Label16 = PlainLabel(Panel13, "Label16");
    notes->addWidget(Label15);
    notes->addWidget(Label16);
    title->addLayout(notes, 1);
    layout->addWidget(Panel13);
    RichEdit13 = TextBox(notepad, "RichEdit13", false);
    RichEdit13->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(RichEdit13, 1);
    ScrollPage(TabSheet1, notepad);
  }

  // ---- Coding page ----
  auto* codingPage = Named(new QWidget(TabSheet3), "CodingPage");
  auto* coding = Row(codingPage, 2, 4);
  Panel1 = Panel(codingPage, "Panel1");
  Panel1->setFixedWidth(kLeftPartWidth);
  coding->addWidget(Panel1);
  auto* left = Column(Panel1, 0, 0);

  // Navigation strip.
  Panel2 = Panel(Panel1, "Panel2");
  Panel2->setFixedHeight(61);
  left->addWidget(Panel2);
  auto* strip = Row(Panel2, 3, 6);
  Label27 = PlainLabel(Panel2, "Label27", true);
  Label27->setFont(bold11);
  Label27->setFixedWidth(84);
  strip->addWidget(Label27);

  GroupBox2 = Named(new QGroupBox(Panel2), "GroupBox2");
  auto* records = Row(GroupBox2, 4, 4);
  records->setContentsMargins(6, 2, 6, 4);
  ComboBox1 = Named(new QComboBox(GroupBox2), "ComboBox1");
  ComboBox1->setFont(bold13);
  ComboBox1->setFixedWidth(113);
  ComboBox1->setEditable(true);
  ComboBox1Edit = Named(new TComboEdit(ComboBox1), "ComboBox1Edit");
  ComboBox1->setLineEdit(ComboBox1Edit);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->setCompleter(nullptr);
  // The combo box would look the typed text up in the whole list when editing ends; Enter is
  // the window's own look-up.
  QObject::disconnect(ComboBox1Edit, &QLineEdit::editingFinished, ComboBox1, nullptr);
  QObject::disconnect(ComboBox1Edit, &QLineEdit::returnPressed, ComboBox1, nullptr);
  // A million entries: neither the box nor its drop-down list measures them all.
  ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ComboBox1->setMinimumContentsLength(6);
  auto* dropDown = new QListView(ComboBox1);
  dropDown->setUniformItemSizes(true);
  ComboBox1->setView(dropDown);
  RespondentList = new RespondentModel(
      [](int32_t respondent) { return coding::Respondents[static_cast<size_t>(respondent)].Id; }, this);
  ComboBox1->setModel(RespondentList);
  ComboBox1->setToolTip(QStringLiteral(u"Wybór respondenta według symbolu identyfikacyjnego"));
  records->addWidget(ComboBox1);
  BitBtn4 = PictureButton(GroupBox2, "BitBtn4", ArrowPicture(false, true),
                          QStringLiteral(u"Przechodzi do tego samego zawodu u poprzedniej osoby"));
  BitBtn4->setLayoutDirection(Qt::RightToLeft);
  BitBtn3 = PictureButton(GroupBox2, "BitBtn3", ArrowPicture(true, true),
                          QStringLiteral(u"Przechodzi do tego samego zawodu u następnej osoby"));
  records->addWidget(BitBtn4);
  records->addWidget(BitBtn3);
  strip->addWidget(GroupBox2);

  GroupBox1 = Named(new QGroupBox(Panel2), "GroupBox1");
  auto* occupations = Row(GroupBox1, 4, 4);
  occupations->setContentsMargins(6, 2, 6, 4);
  BitBtn2 = PictureButton(GroupBox1, "BitBtn2", ArrowPicture(false, false),
                          QStringLiteral(u"Przechodzi do poprzedniego zawodu"));
  BitBtn2->setLayoutDirection(Qt::RightToLeft);
  BitBtn1 = PictureButton(GroupBox1, "BitBtn1", ArrowPicture(true, false),
                          QStringLiteral(u"Przechodzi do następnego zawodu"));
  occupations->addWidget(BitBtn2);
  occupations->addWidget(BitBtn1);
  strip->addWidget(GroupBox1);
  strip->addStretch(1);

  // Case panel.
  Panel3 = Panel(Panel1, "Panel3");
  left->addWidget(Panel3, 1);
  Panel6 = Panel(Panel3, "Panel6", QFrame::Plain);
  Panel6->setFrameStyle(QFrame::NoFrame);
  Column(Panel3)->addWidget(Panel6);
  auto* caseColumn = Column(Panel6, 4, 4);

  Label12 = PlainLabel(Panel6, "Label12");
  Label12->setFont(bold13);
  Label12->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  caseColumn->addWidget(Label12);

  GroupBox3 = Named(new QGroupBox(Panel6), "GroupBox3");
  auto* assigned = Row(GroupBox3, 6, 6);
  RichEdit11 = TextBox(GroupBox3, "RichEdit11", false);
  RichEdit11->setFont(font16);
  RichEdit11->setFixedWidth(58);
  FitSmallBox(RichEdit11, 28);
  RichEdit11->setLineWrapMode(QPlainTextEdit::NoWrap);
  RichEdit11->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  RichEdit12 = TextBox(GroupBox3, "RichEdit12", true);
  RichEdit12->setFixedWidth(395);
  FitSmallBox(RichEdit12, 2 * QFontMetrics(form).lineSpacing() + 8);
  assigned->addWidget(RichEdit11, 0, Qt::AlignTop);
  assigned->addWidget(RichEdit12, 0, Qt::AlignTop);
  assigned->addStretch(1);
  caseColumn->addWidget(GroupBox3);

  GroupBox6 = Named(new QGroupBox(Panel6), "GroupBox6");
  auto* actions = new QGridLayout(GroupBox6);
  actions->setContentsMargins(6, 4, 6, 6);
  actions->setHorizontalSpacing(8);
  actions->setVerticalSpacing(4);
  auto action = [&](const char* name) {
    auto* button = Named(new QPushButton(GroupBox6), name);
    button->setFont(bold11);
    button->setFixedHeight(30);
    return button;
  };
  Button1 = action("Button1");
  Button1->setToolTip(QStringLiteral(u"Zakodowanie zamiast zawodu sytuacji \"nie dotyczy\""));
  Button2 = action("Button2");
  Button2->setToolTip(QStringLiteral(u"Zakodowanie braku danych"));
  Button4 = action("Button4");
  Button3 = action("Button3");
  Edit2 = Named(new QLineEdit(GroupBox6), "Edit2");
  Edit2->setReadOnly(true);
  Edit2->setFont(bold11);
  Edit2->setFixedWidth(38);
  Edit2->setFixedHeight(24);
  BitBtn5 = Named(new QPushButton(GroupBox6), "BitBtn5");
  BitBtn5->setFont(PixelFont(form, 13, true));
  BitBtn5->setIcon(CodePicture());
  BitBtn5->setIconSize(QSize(32, 32));
  BitBtn5->setFixedSize(139, 64);
  BitBtn5->setToolTip(QStringLiteral(u"Zakodowanie aktualnie wybranego zawodu"));
  actions->addWidget(Button1, 0, 0);
  actions->addWidget(Button2, 1, 0);
  actions->addWidget(Button4, 0, 1);
  auto* repeat = new QHBoxLayout();
  repeat->setSpacing(4);
  repeat->addWidget(Edit2);
  repeat->addWidget(Button3, 1);
  actions->addLayout(repeat, 1, 1);
  actions->addWidget(BitBtn5, 0, 2, 2, 1, Qt::AlignVCenter);
  actions->setColumnStretch(0, 1);
  actions->setColumnStretch(1, 1);
  caseColumn->addWidget(GroupBox6);

  GroupBox7 = Named(new QGroupBox(Panel6), "GroupBox7");
  auto* keyWords = Row(GroupBox7, 6, 6);
  Label30 = PlainLabel(GroupBox7, "Label30");
  Label30->setFont(bold11);
  Label13 = PlainLabel(GroupBox7, "Label13");
  Edit1 = Named(new QLineEdit(GroupBox7), "Edit1");
  CheckBox1 = Named(new QCheckBox(GroupBox7), "CheckBox1");
  Edit3 = Named(new QLineEdit(GroupBox7), "Edit3");
  keyWords->addWidget(Label30);
  keyWords->addWidget(Label13);
  keyWords->addWidget(Edit1, 1);
  keyWords->addWidget(CheckBox1);
  keyWords->addWidget(Edit3, 1);
  caseColumn->addWidget(GroupBox7);

  // Thirteen information boxes, each with its label to its left. A hidden box keeps its place
  // while the page has room; where it has not, the empty place gives way before the page
  // scrolls, and a box that is shown never does.
  static constexpr const char* boxNames[InfoBoxCount + 1] = {
      nullptr,      "RichEdit1",  "RichEdit2",  "RichEdit3",  "RichEdit4",  "RichEdit5",  "RichEdit6",
      "RichEdit7",  "RichEdit8",  "RichEdit9",  "RichEdit10", "RichEdit15", "RichEdit16", "RichEdit17"};
  static constexpr const char* labelNames[InfoBoxCount + 1] = {
      nullptr,  "Label1", "Label2", "Label3",  "Label4",  "Label5", "Label6",
      "Label7", "Label8", "Label9", "Label10", "Label11", "Label29", "Label31"};
  auto* info = new QGridLayout();
  info->setContentsMargins(0, 2, 0, 0);
  info->setHorizontalSpacing(6);
  info->setVerticalSpacing(3);
  for (int n = 1; n <= InfoBoxCount; ++n) {
    const bool readOnly = n <= 10;
    TTextBox* box = TextBox(Panel6, boxNames[n], readOnly);
    box->setFixedWidth(kInfoBoxWidth);
    FitSmallBox(box, kInfoBoxHeights[n]);
    const bool twoLines = kInfoBoxHeights[n] > 21;
    QLabel* label = PlainLabel(Panel6, labelNames[n], twoLines);
    label->setAlignment(Qt::AlignRight | (twoLines ? Qt::AlignTop : Qt::AlignVCenter));
    label->setFixedHeight(kInfoBoxHeights[n]);
    label->setMinimumWidth(0);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    box->hide();
    label->hide();
    info->addWidget(label, n - 1, 0);
    info->addWidget(box, n - 1, 1);
    info->addItem(new BoxPlace(kInfoBoxHeights[n]), n - 1, 1);
    InfoBoxes[static_cast<size_t>(n)] = box;
    InfoLabels[static_cast<size_t>(n)] = label;
  }
  info->setColumnStretch(0, 1);
  caseColumn->addLayout(info);
  caseColumn->addStretch(1);

  // Right part: the two category pages.
  PageControl2 = Named(new QTabWidget(codingPage), "PageControl2");
  coding->addWidget(PageControl2, 1);
  PreSelectedModel = new LineListModel(kListRowHeight, this);
  CategoryModel = new LineListModel(kListRowHeight, this);
  TabSheet5 = Named(new QWidget(PageControl2), "TabSheet5");
  CategoryPage(TabSheet5, "Panel5", ListBox1, PreSelectedModel, "ListBox1", Splitter1, "Splitter1", "Panel4", Memo1,
               "Memo1", Panel5, Panel4);
  TabSheet6 = Named(new QWidget(PageControl2), "TabSheet6");
  CategoryPage(TabSheet6, "Panel8", ListBox2, CategoryModel, "ListBox2", Splitter2, "Splitter2", "Panel9", Memo3,
               "Memo3", Panel8, Panel9);
  PageControl2->addTab(TabSheet5, QString());
  PageControl2->addTab(TabSheet6, QString());
  ScrollPage(TabSheet3, codingPage);

  // ---- Options page ----
  {
    auto* options = Named(new QWidget(TabSheet7), "OptionsPage");
    auto* page = Column(options);
    Panel15 = Panel(options, "Panel15");
    Panel15->hide();
    page->addWidget(Panel15);
    auto* inside = Column(Panel15, 0, 0);
    Panel16 = TitleBar(Panel15, "Panel16", font16);
    inside->addWidget(Panel16);
    Panel18 = Panel(Panel15, "Panel18");
    inside->addWidget(Panel18, 1);
    auto* groups = Row(Panel18, 8, 8);
    auto optionGroup = [&](const char* name, auto& labels, const char* const* labelNames, TRadioGroup*& radio,
                           const char* radioName) {
      auto* group = Named(new QGroupBox(Panel18), name);
      group->setFont(font13);
      auto* column = Column(group, 8, 2);
      column->setContentsMargins(10, 8, 10, 10);
      for (size_t i = 0; i < labels.size(); ++i) {
        labels[i] = PlainLabel(group, labelNames[i]);
        labels[i]->setFont(form);
        column->addWidget(labels[i]);
      }
      column->addSpacing(10);
      radio = Named(new TRadioGroup(group), radioName);
      radio->setFont(form);
      column->addWidget(radio);
      column->addStretch(1);
      groups->addWidget(group, 1, Qt::AlignTop);
      return group;
    };
    static constexpr const char* firstLabels[] = {"Label17", "Label18", "Label19", "Label20"};
    static constexpr const char* secondLabels[] = {"Label21", "Label22", "Label23", "Label24", "Label25"};
    GroupBox4 = optionGroup("GroupBox4", Label17to20, firstLabels, RadioGroup1, "RadioGroup1");
    GroupBox5 = optionGroup("GroupBox5", Label21to25, secondLabels, RadioGroup2, "RadioGroup2");
    ScrollPage(TabSheet7, options);
  }

  // ---- Report page ----
  {
    auto* page = Column(TabSheet8);
    Panel14 = Panel(TabSheet8, "Panel14");
    Panel14->hide();
    page->addWidget(Panel14);
    auto* inside = Column(Panel14);
    Panel17 = TitleBar(Panel14, "Panel17", font16);
    inside->addWidget(Panel17);
    RichEdit14 = TextBox(Panel14, "RichEdit14", false);
    RichEdit14->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    inside->addWidget(RichEdit14, 1);
  }

  // ---- Error-messages page ----
  {
    auto* page = Column(TabSheet2);
    Panel7 = TitleBar(TabSheet2, "Panel7", bold13);
    page->addWidget(Panel7);
    Memo2 = TextBox(TabSheet2, "Memo2", false);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    // So that the newest entries can stand at the top however few they are.
    Memo2->setCenterOnScroll(true);
    page->addWidget(Memo2, 1);
  }

  // Enter on a focused button presses it, as Space does.
  for (QPushButton* button : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, Button1, Button2, Button3, Button4})
    button->setAutoDefault(true);
}

void TForm1::SetClientSize() {
  // The client area lies below the menu bar, whose height is known once it has its texts.
  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
}

}  // namespace coder
