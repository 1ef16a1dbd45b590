#pragma once

#include <ctime>
#include <span>
#include <string>

#include "data/data_folder.h"
#include "data/draw_file.h"
#include "data/draw_store.h"
#include "data/file_system.h"

// Where the store comes from at start and where it goes after a commit: the
// built-in history, or the user's saved history in the data folder
// (draws.csv, with draws.csv.bak and changes.log beside it).

// The store of the built-in draw data (resources/draws.dat, built into the program).
[[nodiscard]] DrawStore BuiltInDrawStore();

struct DrawDataLoad {
  DrawStore store;
  bool fromSavedHistory = false;  // false: the built-in history
  // Set when a saved history exists but cannot be used (or there is no data
  // folder); the built-in history is loaded instead, and the program shows
  // error.Message() and error.keptAs.
  DrawFileError error;
};

// Loads the saved history of the folder when it has one, else the built-in
// history. A saved history that breaks any rule of the format is not used
// and never changed here.
[[nodiscard]] DrawDataLoad LoadDrawData(const DataFolder& folder);

// Saves the whole history as the folder's draws.csv, creating the folder if
// needed: a temporary file in the folder is written and flushed, the previous
// draws.csv becomes draws.csv.bak, the new file is renamed over draws.csv,
// and each change is appended as one line to changes.log. Wherever a save
// stops, the version it replaces is draws.csv or draws.csv.bak. A draws.csv
// whose content or kind breaks the rules is first renamed to its
// UnreadableFileName, never overwritten; one that cannot be read (an I/O
// error) stops the save. Returns an empty string on success, otherwise an
// error naming the folder and the reason; when the backup cannot be replaced
// nothing changes.
[[nodiscard]] std::string SaveDrawHistory(const DataFolder& folder, const DrawStore& store,
                                          std::span<const DrawChange> changes,
                                          FileSystem& fileSystem = RealFileSystem());
[[nodiscard]] std::string SaveDrawHistory(const DataFolder& folder, const DrawStore& store,
                                          const DrawChange& change,
                                          FileSystem& fileSystem = RealFileSystem());

// The path an unreadable saved history is kept under: path +
// ".unreadable-YYYYMMDD-HHMMSS", the local time the file was last modified
// (so the name shown at start is the name the save uses), with "-2", "-3",
// ... added when that name is taken.
std::string UnreadableFileName(const std::string& path);

// One line of changes.log (with its line end):
// "time=2025-03-01T10:15:00+0100 index=1593 date=1997-02-27 old=none new=1,2,3,4,5".
std::string ChangeLogLine(const DrawChange& change, std::time_t when);
