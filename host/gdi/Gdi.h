#pragma once
// The Win32 GDI face of the host layer in one include.
#include "host/gdi/Arithmetic.h"
#include "host/gdi/Blit.h"
#include "host/gdi/Colors.h"
#include "host/gdi/DeviceContext.h"
#include "host/gdi/Edges.h"
#include "host/gdi/GdiObjects.h"
#include "host/gdi/GdiTypes.h"
#include "host/gdi/Icons.h"
#include "host/gdi/Lines.h"
#include "host/gdi/Rects.h"
#include "host/gdi/Regions.h"
#include "host/gdi/Shapes.h"
