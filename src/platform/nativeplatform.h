#pragma once

#include "platform/platform.h"
#include "rules/workareas.h"

#include <QString>

#include <memory>

class QWidget;

// What each operating system does its own way. One source file per system implements these.
namespace pastewren::native {

// Chooses how to reach the desktop before Qt starts, since Qt aborts when it finds none. False,
// with the reason told on standard error, when there is no desktop to show the strip on.
bool PrepareDisplay();

// Whether the strip can leave the keyboard focus where it is and still take keys in its list,
// menu and questions while they are open.
bool StripLeavesFocusAlone();

// Keeps the strip out of the taskbar and the pager.
void PrepareStripWindow(QWidget* window);

// Puts a window whose stays-on-top flag has just been set (or cleared) at the top of the
// always-on-top band (or out of it), as far as the flag alone does not.
void SetTopMost(QWidget* window, bool onTop);

// What the desktop publishes now about the room its panels leave; nothing where the strip's
// limits are the whole screen, taskbar included (Windows).
PublishedWorkAreas ReadWorkAreas();

void OpenDocument(const ShellRequest& request);

} // namespace pastewren::native
