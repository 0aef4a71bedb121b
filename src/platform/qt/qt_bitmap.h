#pragma once
// Bitmaps to and from images.

#include <QImage>

#include "platform/bitmap.h"

QImage ImageFromBitmap(const TBitmap& bitmap);
// The pixels of the image's area; parts outside the image come out white.
TBitmap BitmapFromImage(const QImage& image, const QRect& area);
