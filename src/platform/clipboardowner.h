#pragma once

#include <QString>

#include <memory>

namespace pastewren::native {

// What owns the texts the strip copies. On X11, where a selection lives in its owner, that is
// the clipboard keeper, a program of its own that goes on serving the last text after the strip
// has ended; elsewhere the system keeps the clipboard, and Qt's clipboard is all it takes. One
// file per system implements it.
class ClipboardOwner {
public:
    ClipboardOwner();
    ~ClipboardOwner();
    ClipboardOwner(const ClipboardOwner&) = delete;
    ClipboardOwner& operator=(const ClipboardOwner&) = delete;

    // For a program that runs the clipboard keeper when started under the keeper's name: where
    // no keeper program is found, the program's own file is started as the keeper.
    void AllowProgramAsKeeper();

    void Clear();
    // Returns once the text is on the clipboard, so that a paste right after gets it.
    void SetText(const QString& text);
    // Puts the text on X's PRIMARY selection too, where the system has one, for the programs
    // that paste it with their paste key (xterm). The strip holds it for as long as it runs.
    void SetSelectionText(const QString& text);
    // Called once the strip has closed, before the program ends: what the program put on the
    // clipboard, and still has there, stays pasteable after it has ended.
    void KeepAfterExit();

private:
    struct Keeping;
    std::unique_ptr<Keeping> m_keeping;
};

} // namespace pastewren::native
