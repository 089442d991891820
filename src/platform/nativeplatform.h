#pragma once

#include "platform/platform.h"
#include "rules/workareas.h"

#include <QString>

#include <functional>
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

// Opens a text file in the user's text editor (Linux: the desktop's opener, which follows the
// default application for plain text; Windows: the file's "edit" verb, else "open", else
// Notepad); `failed` is called later, on this thread, where none could be started.
void EditDocument(QWidget* owner, const QString& path, std::function<void()> failed);

// The program's folder, as a path the toolkit can carry, in the system's own form. Where its
// name is no text (a folder named in Latin-1 on a UTF-8 system, which the toolkit's paths cannot
// hold), a name that reaches the very folder, for this process and the programs it starts, for
// as long as the strip runs.
QString ProgramFolder();

// The program's own path, for an entry that starts it at login; empty where its name is no
// text.
QString ProgramPath();

// The text on the clipboard as the system holds it, line ends as they are (Qt turns Windows'
// CR LF into LF); empty when it holds none. It waits for the program that holds it: on X11 only
// where the strip does not run on X11 itself (clipboardreader.h).
QString ClipboardText();

} // namespace pastewren::native
