#include "data/draw_data.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string_view>
#include <vector>

#include "data/draw_calendar.h"
#include "data/regular_file.h"

// Built from resources/ by the build (cmake/Embed.cmake).
std::span<const std::uint8_t> BuiltInDrawData(std::string_view name);

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp-";

std::string NumbersText(const DrawNumbers& numbers) {
  std::string text;
  for (std::uint8_t n : numbers) {
    if (!text.empty()) text += ',';
    text += std::to_string(n);
  }
  return text;
}

std::string LocalTimeText(std::time_t when, const char* format) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[64];
  return std::string(text, std::strftime(text, sizeof text, format, &local));
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// The byte at size - 1 of the file, or '\n' when it cannot be read.
char LastByte(const std::string& path, off_t size) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return '\n';
  char last = '\n';
  if (::pread(fd, &last, 1, size - 1) != 1) last = '\n';
  ::close(fd);
  return last;
}

class Saver {
 public:
  Saver(const DataFolder& folder, FileSystem& fileSystem) : folder_(folder), fs_(fileSystem) {}

  std::string Save(const DrawStore& store, std::span<const DrawChange> changes) {
    if (!folder_.Available()) return folder_.error;
    if (const int e = fs_.MakeFolders(folder_.path); e != 0) {
      return Failure(e == ENOTDIR ? std::string("it is not a folder") : "it cannot be created: " + Reason(e));
    }
    RemoveLeftovers();
    const std::string current = folder_.File(kDrawHistoryFile);
    const std::string suffix = std::string(kTemporarySuffix) + std::to_string(::getpid());
    const std::string newFile = current + suffix;
    const std::string backupFile = folder_.File(kDrawBackupFile);
    const std::string newBackup = backupFile + suffix;

    const FileBytes previous = fs_.ReadFile(current);
    // Only a file whose content or kind breaks the rules is set aside; a
    // failure to read a sound file (EIO, EMFILE, EACCES) must not cost it its name.
    if (previous.errnoValue != 0 && previous.errnoValue != ENOENT && previous.errnoValue != ELOOP) {
      return Failure(std::string(kDrawHistoryFile) + " " + previous.reason + "; nothing changed");
    }
    const bool hasPrevious = previous.errnoValue != ENOENT;
    const bool previousReadable =
        hasPrevious && previous.reason.empty() && !ParseDrawCsv(previous.bytes, current).error.Failed();
    if (hasPrevious && !previousReadable) {
      const std::string keptAs = UnreadableFileName(current);
      if (const int e = fs_.Rename(current, keptAs); e != 0) {
        return Failure("the unreadable " + std::string(kDrawHistoryFile) + " cannot be set aside as " +
                       keptAs + ": " + Reason(e));
      }
    }

    if (std::string error = WriteWhole(newFile, FormatDrawCsv(store.DrawHistory())); !error.empty()) {
      return error;
    }
    // The version being replaced becomes the backup before draws.csv is
    // replaced, so that wherever the save stops it is draws.csv or
    // draws.csv.bak, and a backup that cannot be replaced stops the save
    // before anything changed. It is linked under a temporary name and
    // renamed, so the backup's name always holds a whole file; where the file
    // system has no hard links, a flushed copy of its bytes does as well.
    if (previousReadable) {
      Discard(newBackup);
      if (fs_.Link(current, newBackup) != 0) {
        if (std::string error = WriteWhole(newBackup, previous.bytes); !error.empty()) {
          Discard(newFile);
          return error;
        }
      }
      if (const int e = fs_.Rename(newBackup, backupFile); e != 0) {
        Discard(newBackup);
        Discard(newFile);
        return Failure("the previous version cannot be kept as " + std::string(kDrawBackupFile) + ": " +
                       Reason(e) + "; nothing changed");
      }
      // A save cut short after this rename leaves draws.csv.bak a link of
      // draws.csv; renaming one link of a file over another does nothing.
      Discard(newBackup);
      if (const int e = fs_.SyncFolder(folder_.path); e != 0) {
        Discard(newFile);
        return Failure("the new " + std::string(kDrawBackupFile) + " may not be on disk: " + Reason(e));
      }
    }
    if (const int e = fs_.Rename(newFile, current); e != 0) {
      Discard(newFile);
      return Failure(std::string(kDrawHistoryFile) + " cannot be replaced: " + Reason(e));
    }
    if (const int e = fs_.SyncFolder(folder_.path); e != 0) {
      return Failure("the new " + std::string(kDrawHistoryFile) + " may not be on disk: " + Reason(e));
    }
    return AppendChanges(changes);
  }

 private:
  static std::string Reason(int e) { return std::strerror(e); }

  // Removes a temporary file of a save where it can. One left behind does no
  // harm: a later save removes it once its process has ended, or writes over it.
  void Discard(const std::string& path) { (void)fs_.Remove(path); }

  // Removes the temporary files of saves that were cut short, whose process
  // has ended (killed, or the machine stopped): each save names its own after
  // its process, so without this they would pile up.
  void RemoveLeftovers() {
    DIR* dir = ::opendir(folder_.path.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(dir)) {
      const std::string_view name = entry->d_name;
      for (const std::string_view file : {kDrawHistoryFile, kDrawBackupFile}) {
        if (!name.starts_with(file) || !name.substr(file.size()).starts_with(kTemporarySuffix)) continue;
        const std::string_view digits = name.substr(file.size() + kTemporarySuffix.size());
        pid_t pid = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        if (error == std::errc() && end == digits.data() + digits.size() && pid > 0 && pid != ::getpid() &&
            ::kill(pid, 0) != 0 && errno == ESRCH) {
          leftovers.emplace_back(name);
        }
      }
    }
    ::closedir(dir);
    for (const std::string& name : leftovers) Discard(folder_.File(name));
  }

  std::string Failure(const std::string& reason) const {
    return "The draws could not be saved in " + folder_.path + ": " + reason;
  }

  // Writes bytes as a new file and flushes it; on failure removes it again.
  std::string WriteWhole(const std::string& path, std::string_view bytes) {
    int fd = -1;
    int e = fs_.CreateNew(path, fd);
    if (e == EEXIST) {
      // Left over from a save that was cut short.
      Discard(path);
      e = fs_.CreateNew(path, fd);
    }
    if (e != 0) return Failure("a new file cannot be created: " + Reason(e));
    e = fs_.Write(fd, bytes);
    if (e == 0) e = fs_.Sync(fd);
    const int closed = fs_.Close(fd);
    if (e == 0) e = closed;
    if (e != 0) {
      Discard(path);
      return Failure("writing a new file failed: " + Reason(e));
    }
    return {};
  }

  std::string AppendChanges(std::span<const DrawChange> changes) {
    if (changes.empty()) return {};
    std::string lines;
    const std::time_t now = std::time(nullptr);
    for (const DrawChange& change : changes) lines += ChangeLogLine(change, now);
    int fd = -1;
    int e = fs_.OpenAppend(folder_.File(kChangeLogFile), fd);
    if (e == 0) {
      // A record cut short by a kill is ended first, so the new records start
      // lines of their own; all of them go in one write, and one cut short by
      // a full disk is cut off again.
      struct stat st;
      const bool sized = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
      if (sized && st.st_size > 0 && LastByte(folder_.File(kChangeLogFile), st.st_size) != '\n') {
        lines.insert(lines.begin(), '\n');
      }
      e = fs_.Write(fd, lines);
      if (e != 0 && sized) (void)::ftruncate(fd, st.st_size);
      const int closed = fs_.Close(fd);
      if (e == 0) e = closed;
    }
    if (e != 0) {
      return "The draws were saved in " + folder_.path + ", but " + std::string(kChangeLogFile) +
             " cannot be written: " + Reason(e);
    }
    return {};
  }

  const DataFolder& folder_;
  FileSystem& fs_;
};

}  // namespace

DrawStore BuiltInDrawStore() {
  return DrawStore::FromCheckedLayout(BuiltInDrawData("draws.dat"));
}

DrawDataLoad LoadDrawData(const DataFolder& folder) {
  DrawDataLoad load;
  if (!folder.Available()) {
    load.store = BuiltInDrawStore();
    load.error.reason = folder.error;
    return load;
  }
  const std::string path = folder.File(kDrawHistoryFile);
  RegularFile file(path);
  if (file.ErrnoValue() == ENOENT) {
    load.store = BuiltInDrawStore();
    return load;
  }
  if (file.ErrnoValue() == ENOTDIR) {
    load.store = BuiltInDrawStore();
    load.error.file = folder.path;
    load.error.reason = "the data folder is not a folder, so the draws cannot be saved";
    return load;
  }
  DrawFileContents contents = ReadDrawCsv(file, path);
  if (contents.error.Failed()) {
    load.store = BuiltInDrawStore();
    load.error = std::move(contents.error);
    load.error.keptAs = UnreadableFileName(path);
    return load;
  }
  load.store = DrawStore::FromHistory(std::move(contents.history));
  load.fromSavedHistory = true;
  return load;
}

std::string SaveDrawHistory(const DataFolder& folder, const DrawStore& store,
                            std::span<const DrawChange> changes, FileSystem& fileSystem) {
  return Saver(folder, fileSystem).Save(store, changes);
}

std::string SaveDrawHistory(const DataFolder& folder, const DrawStore& store, const DrawChange& change,
                            FileSystem& fileSystem) {
  return SaveDrawHistory(folder, store, std::span<const DrawChange>(&change, 1), fileSystem);
}

std::string UnreadableFileName(const std::string& path) {
  struct stat st;
  const std::time_t modified = ::lstat(path.c_str(), &st) == 0 ? st.st_mtime : std::time(nullptr);
  const std::string base = path + ".unreadable-" + LocalTimeText(modified, "%Y%m%d-%H%M%S");
  std::string name = base;
  for (int n = 2; Exists(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

std::string ChangeLogLine(const DrawChange& change, std::time_t when) {
  return "time=" + LocalTimeText(when, "%Y-%m-%dT%H:%M:%S%z") + " index=" + std::to_string(change.index) +
         " date=" + DrawDateIso(change.index) +
         " old=" + (change.appended ? "none" : NumbersText(change.before)) +
         " new=" + (change.removed ? "none" : NumbersText(change.after)) + "\n";
}
