#pragma once

#include <QString>

#include <atomic>

namespace pastewren {

// How far the read of a library file has got, shared by the worker that reads it and the reader
// that waits for it: as long as it moves, the file's folder is answering, however long the whole
// read takes.
struct ReadProgress {
    std::atomic<qint64> bytesRead{0};
    // Every byte is in: what is left, decoding, is the program's own work, not the folder's.
    std::atomic<bool> allRead{false};
    // Set by the reader once the read's asker has moved on: the read stops at its next piece.
    std::atomic<bool> abandoned{false};
};

// What reading a library file gave.
struct EntryContent {
    enum class Outcome { Text, Unreadable, TooLarge };
    Outcome outcome = Outcome::Unreadable;
    QString text;       // Text: the file's whole text
    qint64 size = 0;    // TooLarge: the file's size
    qint64 largest = 0; // TooLarge: the largest file that is read
};

} // namespace pastewren
