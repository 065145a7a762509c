#pragma once
// The class-library graphics unit in one include: colours, pens, brushes,
// fonts, canvases, bitmaps and pictures, over the GDI calls.
#include "host/gdi/Bitmap.h"
#include "host/gdi/Canvas.h"
#include "host/gdi/Gdi.h"
#include "host/gdi/GraphicsObjects.h"
