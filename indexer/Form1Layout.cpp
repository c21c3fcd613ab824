// The layout of Form1: components, captions, colours and sizes. No behaviour lives here.
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "indexer/Controls.h"
#include "indexer/Form1.h"

namespace indexer {

namespace {

// Grey used only by the splitter handles, which Handle::paintEvent fills with it in place of the
// style's own drawing.
const QColor kScrollBarColour(200, 200, 200);  // the splitters

// Both steps are needed: the palette sets the Window role, but a plain QWidget or QGroupBox paints
// that role only once autoFillBackground is on.
void Fill(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// A bare named widget without a layout; each caller gives it one, usually through Column.
QWidget* Container(QWidget* parent, const char* name) {
  auto* w = new QWidget(parent);
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

// A header strip above a list or an editor: a bevelled panel with its caption.
QLabel* Strip(QWidget* parent, const char* name, const QString& caption, int height = 41) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setFrameStyle(QFrame::Panel | QFrame::Raised);
  l->setAlignment(Qt::AlignCenter);
  // Height 41 matches the EditorStrip height, so on each page the description editor and the
  // key-word list beside it start at the same height.
  l->setFixedHeight(height);
  return l;
}

// Zero margins and spacing let a strip sit flush on the list or editor below it. The layout is
// installed on w, so later code can reach it through w->layout().
QVBoxLayout* Column(QWidget* w) {
  auto* l = new QVBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  return l;
}

// A splitter whose handles paint themselves in the scroll-bar colour. (A style sheet would do
// it too, but would make Qt give the panes the application's font in place of the window's.)
class Splitter : public QSplitter {
 public:
  Splitter(Qt::Orientation o, QWidget* parent) : QSplitter(o, parent) {}

 protected:
  // QSplitter calls this for every handle it creates, so every handle of this splitter is a
  // Handle.
  QSplitterHandle* createHandle() override { return new Handle(orientation(), this); }

 private:
  class Handle : public QSplitterHandle {
   public:
    using QSplitterHandle::QSplitterHandle;

   protected:
    // The whole handle rectangle is filled flat, with no grip drawn.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kScrollBarColour); }
  };
};

// first: the first pane's size. It keeps that size when the splitter is laid out or resized,
// the second pane taking the rest, until the user drags the handle.
QSplitter* NamedSplitter(Qt::Orientation o, QWidget* parent, const char* name, QWidget* firstPane,
                         int first, QWidget* secondPane) {
  auto* s = new Splitter(o, parent);
  s->setObjectName(QString::fromLatin1(name));
  // Handles are 15 pixels thick.
  s->setHandleWidth(15);
  // Dragging a handle cannot shrink either pane to nothing.
  s->setChildrenCollapsible(false);
  s->addWidget(firstPane);
  s->addWidget(secondPane);
  // Stretch 0 for the first pane and 1 for the second make any resize of the splitter go to the
  // second pane. With sizes {first, 1}, the room beyond first goes to the second pane. For
  // example, 360 for the category list leaves the rest of the page height to the lower half.
  s->setStretchFactor(0, 0);
  s->setStretchFactor(1, 1);
  s->setSizes({first, 1});
  return s;
}

// The glyph of the Save changes buttons: a diskette; Qt draws its disabled state.
QIcon SaveGlyph() {
  // A transparent 16 by 16 pixmap, so only the drawn shapes show: a blue body, a white label near
  // the top and a grey shutter near the bottom.
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setPen(QColor(0, 0, 96));
  g.setBrush(QColor(40, 70, 160));
  g.drawRect(1, 1, 13, 13);
  g.setBrush(Qt::white);
  g.drawRect(4, 2, 7, 5);
  g.setBrush(QColor(180, 180, 180));
  g.drawRect(4, 10, 7, 4);
  return QIcon(p);
}

// "Add" or "Clear" and "to ..." or "from..." beside two buttons, white on the group's colour.
QGroupBox* ActionGroup(QWidget* parent, const char* name, const QColor& colour, const QString& verb,
                       const QString& preposition, QPushButton*& first, const char* firstName,
                       const QString& firstCaption, QPushButton*& second, const char* secondName,
                       const QString& secondCaption) {
  auto* box = new QGroupBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  Fill(box, colour);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(8, 6, 8, 6);
  QFont big(QStringLiteral("Tahoma"), 14);
  // Row 0 holds the verb and row 1 the preposition, each beside one button in column 1. So "Add"
  // stands beside "highlighted one" and "to ..." beside "all that apply".
  for (int row = 0; row < 2; ++row) {
    auto* label = new QLabel(row == 0 ? verb : preposition, box);
    label->setFont(big);
    // White WindowText makes the label readable on the group's green or red fill.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
    grid->addWidget(label, row, 0);
  }
  first = new QPushButton(firstCaption, box);
  first->setObjectName(QString::fromLatin1(firstName));
  second = new QPushButton(secondCaption, box);
  second->setObjectName(QString::fromLatin1(secondName));
  grid->addWidget(first, 0, 1);
  grid->addWidget(second, 1, 1);
  // Only the button column stretches: the labels keep their natural width and the buttons take the
  // rest.
  grid->setColumnStretch(1, 1);
  return box;
}

// A category page: the strip and list above, the description editor and the key-word list
// below, split as the page says.
void BuildCategoryPage(QWidget* page, QLabel* listStrip, ListBox* list, QWidget* editorStrip,
                       DescriptionEditor* editor, QLabel* keyStrip, ListBox* keyWords,
                       const char* upperLowerName, const char* leftRightName) {
  // Three panes are built: the list above, the editor to the left and the key words to the right.
  // Left and right share a horizontal splitter, with the editor 480 wide at first. That splitter
  // is the lower pane of a vertical one whose upper pane, the list, starts 360 high.
  auto* upper = new QWidget(page);
  auto* u = Column(upper);
  u->addWidget(listStrip);
  u->addWidget(list, 1);
  auto* left = new QWidget(page);
  auto* l = Column(left);
  l->addWidget(editorStrip);
  l->addWidget(editor, 1);
  auto* right = new QWidget(page);
  auto* r = Column(right);
  r->addWidget(keyStrip);
  r->addWidget(keyWords, 1);
  QSplitter* leftRight = NamedSplitter(Qt::Horizontal, page, leftRightName, left, 480, right);
  // Column(page) gives the page its layout; the outer splitter is its only item and fills the
  // page.
  Column(page)->addWidget(NamedSplitter(Qt::Vertical, page, upperLowerName, upper, 360, leftRight));
}

ListBox* NamedList(QWidget* parent, const char* name) {
  auto* l = new ListBox(parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

DescriptionEditor* NamedEditor(QWidget* parent, const char* name) {
  auto* e = new DescriptionEditor(parent);
  e->setObjectName(QString::fromLatin1(name));
  return e;
}

// The strip above an editor: the Save changes button and the caption.
QWidget* EditorStrip(QWidget* parent, const char* name, QPushButton*& button, const char* buttonName,
                     QLabel** captionLabel, const char* captionName, const QString& caption) {
  auto* strip = new QFrame(parent);
  strip->setObjectName(QString::fromLatin1(name));
  strip->setFrameStyle(QFrame::Panel | QFrame::Raised);
  strip->setFixedHeight(41);
  auto* h = new QHBoxLayout(strip);
  h->setContentsMargins(6, 4, 6, 4);
  // The button starts disabled, with the diskette glyph and a fixed caption.
  button = new QPushButton(SaveGlyph(), QStringLiteral("Save changes"), strip);
  button->setObjectName(QString::fromLatin1(buttonName));
  button->setEnabled(false);
  h->addWidget(button);
  auto* label = new QLabel(caption, strip);
  // captionName and captionLabel may be null. Tab 2's strip passes null for both, so its caption
  // gets no object name and is not stored in a member.
  if (captionName) label->setObjectName(QString::fromLatin1(captionName));
  // Stretch 1 with centring puts the caption in the middle of the room right of the button.
  h->addWidget(label, 1, Qt::AlignCenter);
  if (captionLabel) *captionLabel = label;
  return strip;
}

}  // namespace

void TForm1::BuildLayout() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("qvr2009index: Developing key-words index of QVR-2009"));
  // Child widgets inherit this 8-point Tahoma unless given their own font, as the ActionGroup
  // labels are.
  setFont(QFont(QStringLiteral("Tahoma"), 8));

  // MainMenu1: four items without submenus.
  QMenuBar* menu = menuBar();
  menu->setObjectName(QStringLiteral("MainMenu1"));
  // Each action goes straight onto the menu bar, so each is a top-level item that fires on its
  // own.
  auto item = [menu](const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  Open1 = item("Open1", QStringLiteral("&Open"));
  Info1 = item("Info1", QStringLiteral("&Info"));
  Save1 = item("Save1", QStringLiteral("&Save"));
  Quit1 = item("Quit1", QStringLiteral("&Quit"));
  // Save starts disabled. The screenshot program reads Save1's enabled state after opening a file
  // to tell whether it opened cleanly.
  Save1->setEnabled(false);

  // StatusBar1: a fixed notice 100 pixels wide, then the status text.
  QStatusBar* status = statusBar();
  status->setObjectName(QStringLiteral("StatusBar1"));
  // The bar is 19 pixels high. StatusNotice keeps 100 pixels, and StatusText takes the remaining
  // width through stretch 1. Plain text keeps Qt from reading a status string as rich text.
  status->setFixedHeight(19);
  StatusNotice = new QLabel(QStringLiteral("QVR-2009"), status);
  StatusNotice->setFixedWidth(100);
  StatusText = new QLabel(status);
  StatusText->setTextFormat(Qt::PlainText);
  status->addWidget(StatusNotice);
  status->addWidget(StatusText, 1);

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  // Filled with the application palette's Button colour.
  Fill(client, QApplication::palette().color(QPalette::Button));  // the button face
  setCentralWidget(client);
  // This must come before Panel1 is added below, since client->layout() is null until a layout is
  // installed.
  Column(client);

  Panel1 = Container(client, "Panel1");
  client->layout()->addWidget(Panel1);
  auto* row = new QHBoxLayout(Panel1);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  // The left column: the key-word manager above the word index.
  Panel2 = Container(Panel1, "Panel2");
  // The left column is fixed at 257 pixels; PageControl1, added with stretch 1, takes the rest of
  // the row.
  Panel2->setFixedWidth(257);
  row->addWidget(Panel2);
  Panel3 = Container(Panel2, "Panel3");
  Column(Panel2)->addWidget(Panel3);
  auto* column = Column(Panel3);
  Panel4 = Container(Panel3, "Panel4");
  // Panel4, the key-word manager, is fixed at 291 pixels high, and ListBox1 below it takes the
  // remaining height.
  Panel4->setFixedHeight(291);
  column->addWidget(Panel4);
  ListBox1 = NamedList(Panel3, "ListBox1");
  column->addWidget(ListBox1, 1);

  auto* manager = new QVBoxLayout(Panel4);
  manager->setContentsMargins(4, 4, 4, 4);
  GroupBox1 = new QGroupBox(QStringLiteral("Key words manager"), Panel4);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  // The group box stretches and Label2 keeps its natural height at the bottom of Panel4.
  manager->addWidget(GroupBox1, 1);
  Label2 = new QLabel(Panel4);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setTextFormat(Qt::PlainText);
  manager->addWidget(Label2);

  auto* g = new QVBoxLayout(GroupBox1);
  auto* keyRow = new QHBoxLayout();
  Label3 = new QLabel(QStringLiteral("Current key-word"), GroupBox1);
  Label3->setObjectName(QStringLiteral("Label3"));
  Edit1 = new QLineEdit(GroupBox1);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  keyRow->addWidget(Label3);
  keyRow->addWidget(Edit1, 1);
  g->addLayout(keyRow);
  // The button members are set through ActionGroup's reference parameters: BitBtn2 and BitBtn4 in
  // the green Add group, BitBtn5 and BitBtn7 in the red Clear group.
  GroupBox3 = ActionGroup(GroupBox1, "GroupBox3", QColor(0, 128, 0), QStringLiteral("Add"),
                          QStringLiteral("to ..."), BitBtn2, "BitBtn2",
                          QStringLiteral("highlighted one"), BitBtn4, "BitBtn4",
                          QStringLiteral("all that apply"));
  GroupBox2 = ActionGroup(GroupBox1, "GroupBox2", QColor(255, 0, 0), QStringLiteral("Clear"),
                          QStringLiteral("from..."), BitBtn5, "BitBtn5",
                          QStringLiteral("highlighted one"), BitBtn7, "BitBtn7",
                          QStringLiteral("all indexed by"));
  g->addWidget(GroupBox3);
  g->addWidget(GroupBox2);

  // The pages.
  PageControl1 = new QTabWidget(Panel1);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  row->addWidget(PageControl1, 1);

  TabSheet1 = Container(PageControl1, "TabSheet1");
  ListBox2 = NamedList(TabSheet1, "ListBox2");
  ListBox4 = NamedList(TabSheet1, "ListBox4");
  Memo2 = NamedEditor(TabSheet1, "Memo2");
  // Tab 1 passes &Label1, so its editor caption stays reachable as a member.
  BuildCategoryPage(TabSheet1, Strip(TabSheet1, "Panel8", QStringLiteral("Categories linked to a selected word")),
                    ListBox2,
                    EditorStrip(TabSheet1, "DescriptionStrip1", BitBtn1, "BitBtn1", &Label1, "Label1",
                                QStringLiteral("Detailed description of category")),
                    Memo2, Strip(TabSheet1, "Panel16", QStringLiteral("List of key-words")), ListBox4,
                    "Splitter2", "Splitter4");

  TabSheet2 = Container(PageControl1, "TabSheet2");
  ListBox3 = NamedList(TabSheet2, "ListBox3");
  ListBox5 = NamedList(TabSheet2, "ListBox5");
  Memo3 = NamedEditor(TabSheet2, "Memo3");
  // Tab 2 passes null pointers, so its editor caption is neither named nor stored.
  BuildCategoryPage(TabSheet2, Strip(TabSheet2, "Panel11", QStringLiteral("QVR-2009 classification")),
                    ListBox3,
                    EditorStrip(TabSheet2, "Panel18", BitBtn8, "BitBtn8", nullptr, nullptr,
                                QStringLiteral("Detailed description of category")),
                    Memo3, Strip(TabSheet2, "Panel19", QStringLiteral("List of key-words")), ListBox5,
                    "Splitter3", "Splitter1");

  TabSheet3 = Container(PageControl1, "TabSheet3");
  auto* errors = Column(TabSheet3);
  // The error page's strip has an empty caption.
  errors->addWidget(Strip(TabSheet3, "Panel6", QString()));
  Memo1 = new QPlainTextEdit(TabSheet3);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  // Memo1 shows neither scroll bar.
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  errors->addWidget(Memo1, 1);

  PageControl1->addTab(TabSheet1, QStringLiteral("Selected categories"));
  PageControl1->addTab(TabSheet2, QStringLiteral("All categories"));
  PageControl1->addTab(TabSheet3, QStringLiteral("Error messages"));
  // The window opens on the "All categories" page rather than the first one.
  PageControl1->setCurrentWidget(TabSheet2);

  // Enter on a focused button presses it, as Space does, as in the coder.
  for (QPushButton* button : {BitBtn1, BitBtn2, BitBtn4, BitBtn5, BitBtn7, BitBtn8}) button->setAutoDefault(true);

  // Start state: only the menu and the status bar.
  Panel1->hide();
  Panel3->hide();

  // Client area 944 x 744 below the menu bar.
  resize(944, 744 + menu->sizeHint().height());
}

}  // namespace indexer
