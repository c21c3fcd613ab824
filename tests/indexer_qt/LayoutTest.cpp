#include <QDialog>
#include <QTimer>

#include "Window.h"
#include "indexer/AboutBox.h"

using indexer_qt_testing::Window;

TEST(AboutBox, CreatedBesideTheWindowAndShownModallyByInfo) {
  Window w;
  auto& f = w.form;
  // The window builds no dialog of its own: Info without a box given shows nothing.
  EXPECT_TRUE(f.findChildren<QDialog*>().isEmpty());
  f.Info1->trigger();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  indexer::TAboutBox about(&f);
  f.SetAboutBox(&about);
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(about.windowTitle(), "qvr2009index");
  QWidget* shown = nullptr;
  QTimer::singleShot(0, &about, [&] {
    shown = QApplication::activeModalWidget();
    QTest::mouseClick(about.OKButton(), Qt::LeftButton);
  });
  f.Info1->trigger();
  EXPECT_EQ(shown, &about);
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(about.result(), QDialog::Accepted);
}
