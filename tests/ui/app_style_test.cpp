// The application's own pictures: the drawn overflow arrows of the style and the built-in
// window icon, each showing something at every size asked for.
#include "ui/app/app_style.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "ui/app/app_icon.h"

namespace holdem::ui {
namespace {

// Pixels that are not fully transparent.
int paintedPixels(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  int painted = 0;
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x) painted += qAlpha(argb.pixel(x, y)) > 0 ? 1 : 0;
  return painted;
}

// Painted pixels in the left and the right half, the top and the bottom half.
struct Halves {
  int left = 0, right = 0, top = 0, bottom = 0;
};
Halves halvesOf(const QImage& image) {
  Halves h;
  const int w = image.width(), ht = image.height();
  h.left = paintedPixels(image.copy(0, 0, w / 2, ht));
  h.right = paintedPixels(image.copy(w / 2, 0, w - w / 2, ht));
  h.top = paintedPixels(image.copy(0, 0, w, ht / 2));
  h.bottom = paintedPixels(image.copy(0, ht / 2, w, ht - ht / 2));
  return h;
}

TEST(AppStyle, OverflowArrowsAreDrawnAtEverySize) {
  AppStyle style;
  for (const auto which :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    const QIcon icon = style.standardIcon(which);
    ASSERT_FALSE(icon.isNull());
    for (const int size : {8, 16, 32}) {
      const QImage image = icon.pixmap(size, size).toImage();
      EXPECT_GT(paintedPixels(image), size) << "size " << size;
      // Drawn on a transparent ground, in the middle.
      for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, size - 1)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "size " << size;
      // Symmetric across the axis they point along.
      const Halves h = halvesOf(image);
      if (which == QStyle::SP_ToolBarHorizontalExtensionButton)
        EXPECT_NEAR(h.top, h.bottom, size) << "size " << size;
      else
        EXPECT_NEAR(h.left, h.right, size) << "size " << size;
    }
  }
}

TEST(AppStyle, OtherIconsAreTheDesktopStyles) {
  AppStyle style;
  EXPECT_FALSE(style.standardIcon(QStyle::SP_DialogOkButton).isNull());
}

TEST(AppIcon, HasEveryBuiltInSizeWithItsPicture) {
  const QIcon icon = appIcon();
  ASSERT_FALSE(icon.isNull());
  for (const int size : {16, 32, 48, 64, 128}) {
    const QImage image = icon.pixmap(size, size).toImage();
    EXPECT_EQ(image.size(), QSize(size, size));
    EXPECT_GT(paintedPixels(image), size * size / 4) << "size " << size;
  }
}

}  // namespace
}  // namespace holdem::ui
