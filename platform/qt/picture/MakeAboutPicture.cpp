// Draws the about picture of both programs and writes it as a JPEG:
//   qvr_make_about_picture OUTPUT.jpg
// A tree of four levels, as the classification's groups narrow to occupations, over a
// night-blue ground, with the classification's name below.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>
#include <vector>

namespace {

// Canvas size in pixels; DrawTree lays the nodes out across this width less an 18-pixel margin on
// each side.
constexpr int kWidth = 202;
constexpr int kHeight = 287;

struct Node {
  QPointF at;
  int level;
};

void DrawTree(QPainter& p) {
  // Level 1 at the top; each node has two or three children on the next level.
  const double rows[4] = {38, 84, 132, 180};
  // Node counts per level; with the parent rule below, the root gets three children and, at each
  // of the next two levels, the first node gets three and every other node two.
  const int counts[4] = {1, 3, 7, 15};
  std::vector<std::vector<QPointF>> levels(4);
  for (int l = 0; l < 4; ++l) {
    for (int i = 0; i < counts[l]; ++i) {
      // Each node sits at the centre of an equal slot of the 166-pixel span: for the 3 nodes of
      // level 1 the slots are about 55.3 wide and the first x is 18 + 166 × 0.5 / 3 ≈ 45.7.
      const double x = 18 + (kWidth - 36) * (i + 0.5) / counts[l];
      levels[l].push_back(QPointF(x, rows[l]));
    }
  }
  const QColor line(150, 200, 235, 150);
  p.setPen(QPen(line, 1.2));
  for (int l = 1; l < 4; ++l) {
    const auto& parents = levels[l - 1];
    const auto& kids = levels[l];
    for (size_t i = 0; i < kids.size(); ++i) {
      // Integer division picks the parent: for 7 kids under 3 parents, i × 3 / 7 gives 0, 0, 0, 1,
      // 1, 2, 2.
      const QPointF& parent = parents[i * parents.size() / kids.size()];
      QPainterPath path(parent);
      // Both control points lie at mid-height, so each curve leaves its parent and reaches its
      // child vertically.
      path.cubicTo(QPointF(parent.x(), (parent.y() + kids[i].y()) / 2),
                   QPointF(kids[i].x(), (parent.y() + kids[i].y()) / 2), kids[i]);
      p.drawPath(path);
    }
  }
  const QColor fills[4] = {QColor(255, 196, 64), QColor(240, 128, 64), QColor(96, 200, 160),
                           QColor(180, 220, 255)};
  const double radii[4] = {9, 7, 5, 3.5};
  // Nodes are drawn after every curve so the circles cover the curve ends.
  for (int l = 0; l < 4; ++l) {
    for (const QPointF& c : levels[l]) {
      QRadialGradient g(c - QPointF(radii[l] / 3, radii[l] / 3), radii[l] * 1.4);
      g.setColorAt(0, fills[l].lighter(150));
      g.setColorAt(1, fills[l]);
      p.setPen(QPen(QColor(10, 20, 40), 1));
      p.setBrush(g);
      p.drawEllipse(c, radii[l], radii[l]);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.jpg\n", argv[0]);
    return 2;
  }
  QGuiApplication app(argc, argv);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  QLinearGradient ground(0, 0, 0, kHeight);
  ground.setColorAt(0, QColor(12, 28, 64));
  ground.setColorAt(1, QColor(18, 84, 110));
  p.fillRect(image.rect(), ground);

  // Faint rings behind the tree.
  p.setBrush(Qt::NoBrush);
  for (int r = 30; r <= 150; r += 24) {
    // Six rings, r = 30 to 150; the alpha grows with the radius, from 21 at r = 30 to 33 at r =
    // 150.
    p.setPen(QPen(QColor(255, 255, 255, 18 + r / 10), 1));
    p.drawEllipse(QPointF(kWidth / 2.0, 110), r, r);
  }
  DrawTree(p);

  p.setPen(QPen(QColor(255, 196, 64), 2));
  p.drawLine(QPointF(30, 214), QPointF(kWidth - 30, 214));
  QFont big(QStringLiteral("DejaVu Sans"));
  big.setPixelSize(30);
  big.setBold(true);
  p.setFont(big);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 218, kWidth, 40), Qt::AlignCenter, QStringLiteral("QVR-2009"));
  QFont small(QStringLiteral("DejaVu Sans"));
  small.setPixelSize(11);
  small.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  p.setFont(small);
  p.setPen(QColor(180, 220, 255));
  p.drawText(QRectF(0, 256, kWidth, 18), Qt::AlignCenter, QStringLiteral("OCCUPATIONS"));
  // Painting is finished before the image is saved.
  p.end();

  // JPEG at quality 90; a failed write exits with 1, apart from the usage error's 2.
  if (!image.save(QString::fromLocal8Bit(argv[1]), "JPG", 90)) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
