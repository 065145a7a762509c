#pragma once
// The window layer in one include.
#include "host/user/Frame.h"
#include "host/user/Input.h"
#include "host/user/Menus.h"
#include "host/user/MessageQueue.h"
#include "host/user/Messages.h"
#include "host/user/Paint.h"
#include "host/user/Timers.h"
#include "host/user/VirtualKeys.h"
#include "host/user/WindowObserver.h"
#include "host/user/WindowStyles.h"
#include "host/user/Windows.h"
#include "host/user/WndProc.h"
