#include "data/draw_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "data/csv_text.h"
#include "data/draw_calendar.h"
#include "data/draw_data.h"
#include "data/regular_file.h"
#include "data/temp_folder_fixture.h"
#include "support/result_text.h"

namespace {

using HistoryRead = Result<std::vector<DrawNumbers>>;

std::string Row(int index, std::string_view numbers) {
  return DrawDateIso(static_cast<std::int16_t>(index)) + "," + std::string(numbers) + "\n";
}

// A valid file of count rows with the given row text replaced.
std::string FileWith(int count, int replacedIndex = -1, std::string_view replacement = "") {
  std::string text = FormatDrawCsv(PatternHistory(count));
  if (replacedIndex >= 0) {
    std::size_t start = 0;
    for (int line = 0; line < replacedIndex + 2; ++line) start = text.find('\n', start) + 1;
    const std::size_t end = text.find('\n', start) + 1;
    text.replace(start, end - start, replacement);
  }
  return text;
}

std::string WithoutFinalLineEnd(std::string text) {
  text.pop_back();
  return text;
}

struct ReadWay {
  std::string how;
  HistoryRead contents;
};

// `text` parsed whole and read from a file; errors name the file
// "draws.csv" both ways.
std::vector<ReadWay> ReadEveryWay(const std::string& text) {
  std::vector<ReadWay> ways;
  ways.push_back({"parsed whole", ParseDrawCsv(text, "draws.csv")});
  TempFolder folder;
  const std::string path = folder.File("draws.csv");
  WriteText(path, text);
  HistoryRead read = ReadDrawCsvFile(path);
  if (!read && read.error().file == path) read.error().file = "draws.csv";
  ways.push_back({"read from a file", std::move(read)});
  return ways;
}

// Adds bytes to the end of an existing file.
void Append(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(DrawCsv, RoundTripOfTheBuiltInHistory) {
  const DrawStore store = BuiltInDrawStore();
  const std::string text = FormatDrawCsv(store.DrawHistory());
  EXPECT_TRUE(text.starts_with("# "));
  EXPECT_NE(text.find("\ndate,n1,n2,n3,n4,n5\n1992-01-27,1,13,24,31,34\n"), std::string::npos);
  EXPECT_NE(text.find("\n" + Row(501, "0,0,0,0,0")), std::string::npos);
  EXPECT_TRUE(text.ends_with(Row(1592, "2,3,5,9,28")));
  for (const auto& [how, read] : ReadEveryWay(text)) {
    ASSERT_FALSE(!read) << how << ": " << FailureText(read);
    EXPECT_TRUE(
        std::equal(read->begin(), read->end(), store.DrawHistory().begin(), store.DrawHistory().end()))
        << how;
    // The unordered draw keeps its stored order.
    EXPECT_EQ((*read)[285], store.HistoryDraw(285)) << how;
  }
}

TEST(DrawCsv, AcceptsBomCrlfNoCommentAndNoFinalLineEnd) {
  std::string body = "date,n1,n2,n3,n4,n5\r\n";
  for (int i = 0; i < 312; ++i) {
    std::string row = Row(i, "5,1,2,3,4");
    row.insert(row.size() - 1, "\r");
    body += row;
  }
  body.pop_back();  // the last line without its "\n"
  for (const std::string& text :
       {"\xEF\xBB\xBF" + body, "\xEF\xBB\xBF# made by hand\r\n" + body, body + "\n\n"}) {
    for (const auto& [how, read] : ReadEveryWay(text)) {
      ASSERT_FALSE(!read) << how << ": " << FailureText(read);
      EXPECT_EQ(read->size(), 312u) << how;
      EXPECT_EQ((*read)[311], (DrawNumbers{5, 1, 2, 3, 4})) << how;
    }
  }
}

TEST(DrawCsv, SizeLimits) {
  for (const int count : {312, 28064}) {
    for (const auto& [how, read] : ReadEveryWay(FileWith(count))) {
      EXPECT_FALSE(!read) << how << ": " << FailureText(read);
      EXPECT_EQ(read->size(), static_cast<std::size_t>(count)) << how;
    }
  }
}

TEST(DrawCsv, RowsWrittenOtherwiseThanTheSaveWritesThem) {
  // Leading zeros are numbers all the same, and each row keeps its numbers
  // whichever way it was read.
  struct Case {
    std::string row;
    DrawNumbers numbers;
  };
  const Case cases[] = {
      {"01,02,03,04,05", {1, 2, 3, 4, 5}},
      {"00,00,00,00,00", kMissingDraw},
      {"0,00,0,0,0", kMissingDraw},
      {"35,9,10,1,19", {35, 9, 10, 1, 19}},
  };
  for (const Case& c : cases) {
    for (const int index : {0, 311}) {
      for (const auto& [how, read] : ReadEveryWay(FileWith(312, index, Row(index, c.row)))) {
        ASSERT_FALSE(!read) << c.row << ", " << how << ": " << FailureText(read);
        EXPECT_EQ((*read)[static_cast<std::size_t>(index)], c.numbers) << c.row << ", " << how;
      }
    }
  }
}

TEST(DrawCsv, DamagedFiles) {
  struct Case {
    const char* what;
    std::string text;
    int line;
    std::string reason;  // a part of the reason
  };
  const std::string header = "# title\ndate,n1,n2,n3,n4,n5\n";
  const Case cases[] = {
      {"empty", "", 1, "empty"},
      {"only a bom", "\xEF\xBB\xBF", 1, "empty"},
      {"comment alone", "# title\n", 2, "header"},
      {"wrong header", "# title\ndate,a,b,c,d,e\n", 2, "header"},
      {"comment not first", "date,n1,n2,n3,n4,n5\n# note\n", 2, "6 fields"},
      {"header only", header, 3, "after 0 draws"},
      {"311 rows", FileWith(311), 314, "after 311 draws"},
      {"28065 rows", FileWith(28065), 28067, "more than 28064"},
      {"28070 rows", FileWith(28070), 28067, "more than 28064"},
      {"too few fields", FileWith(400, 7, Row(7, "1,2,3,4")), 10, "found 5"},
      {"too many fields", FileWith(400, 7, Row(7, "1,2,3,4,5,6")), 10, "found 7"},
      {"date of another index", FileWith(400, 7, Row(8, "1,2,3,4,5")), 10, "draw index 7 (1992-02-04)"},
      {"date on a Sunday", FileWith(400, 6, "1992-02-02,1,2,3,4,5\n"), 9, "not the date"},
      {"date badly written", FileWith(400, 0, "1992-1-27,1,2,3,4,5\n"), 3, "YYYY-MM-DD"},
      {"number above 35", FileWith(400, 20, Row(20, "1,2,3,4,36")), 23, "n5 \"36\""},
      {"negative number", FileWith(400, 20, Row(20, "1,-2,3,4,5")), 23, "n2"},
      {"blank number", FileWith(400, 20, Row(20, "1,2,,4,5")), 23, "n3"},
      {"spaces", FileWith(400, 20, Row(20, "1, 2,3,4,5")), 23, "n2"},
      {"three digits", FileWith(400, 20, Row(20, "1,2,3,4,005")), 23, "n5"},
      {"repeated number", FileWith(400, 399, Row(399, "1,2,3,2,5")), 402, "2 appears twice"},
      {"zero among numbers", FileWith(400, 30, Row(30, "1,2,0,4,5")), 33, "mix"},
      // Of several faults in one row, the field count is named first, then the
      // date, then the first bad ball in field order, then a mix of zeros.
      {"too few fields and a bad number", FileWith(400, 7, Row(7, "1,x,3,4")), 10, "found 5"},
      {"bad date and a bad number", FileWith(400, 7, Row(8, "1,x,3,4,5")), 10, "draw index 7"},
      {"repeated number before a bad one", FileWith(400, 20, Row(20, "1,1,3,4,99")), 23, "1 appears twice"},
      {"bad number before a repeated one", FileWith(400, 20, Row(20, "1,99,3,3,5")), 23, "n2 \"99\""},
      {"zero and a bad number", FileWith(400, 20, Row(20, "0,2,3,4,99")), 23, "n5 \"99\""},
      {"blank line inside", FileWith(400, 30, "\n"), 33, "empty line"},
      {"stray carriage return", FileWith(400, 30, Row(30, "1,2,3\r,4,5")), 33, "n3"},
      {"nul byte", FileWith(400, 30, Row(30, std::string("1,2,3,4,5\0", 10))), 33, "n5"},
      {"byte after the digits", FileWith(400, 30, Row(30, "1,2,3,4,:")), 33, "n5 \":\""},
      {"byte after the digits as a tens digit", FileWith(400, 30, Row(30, "1,2,3,4,:5")), 33, "n5"},
      {"byte before the digits as a tens digit", FileWith(400, 30, Row(30, "1,2,3,4,/5")), 33, "n5"},
      {"trailing comma", FileWith(400, 30, Row(30, "1,2,3,4,5,")), 33, "found 7"},
      {"two carriage returns", FileWith(400, 30, Row(30, "1,2,3,4,5\r\r")), 33, "n5"},
      {"last row without a line end ends with two carriage returns",
       WithoutFinalLineEnd(FileWith(312, 311, Row(311, "1,2,3,4,5\r\r"))), 314, "n5"},
      {"blank line then rows in a later block",
       FileWith(312) + "\n" + std::string(100, '\n') + Row(312, "1,2,3,4,5"), 315, "empty line"},
      {"blank lines then a space", FileWith(312) + "\r\n\n\r" + std::string(100, '\n') + " ", 315,
       "empty line"},
      {"bom then a line end", "\xEF\xBB\xBF\r\n" + FileWith(312), 1, "found \"\""},
      {"comment then end of file without a line end", "# title", 2,
       "header line date,n1,n2,n3,n4,n5 is missing"},
  };
  for (const Case& c : cases) {
    for (const auto& [how, read] : ReadEveryWay(c.text)) {
      ASSERT_FALSE(read) << c.what << ", " << how;
      EXPECT_EQ(read.error().file, "draws.csv") << c.what << ", " << how;
      EXPECT_EQ(read.error().line, c.line) << c.what << ", " << how << ": " << read.error().reason;
      EXPECT_NE(read.error().reason.find(c.reason), std::string::npos)
          << c.what << ", " << how << ": " << read.error().reason;
    }
  }
}

TEST(DrawCsv, LineEndsCutByEveryBlockBoundary) {
  std::string crlf = FileWith(312);
  for (std::size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2)) {
    crlf.insert(at, "\r");
  }
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"CRLF throughout, then blank lines", crlf + "\r\n\r\n"},
      {"blank lines of LF, CRLF and lone CR at the end", FileWith(312) + "\n\r\n\n\r\r\n\r"},
      {"last row without a line end", WithoutFinalLineEnd(FileWith(312))},
      {"last row ends with a carriage return only", WithoutFinalLineEnd(FileWith(312)) + "\r"},
      {"byte order mark", "\xEF\xBB\xBF" + crlf},
  };
  for (const Case& c : cases) {
    for (const auto& [how, read] : ReadEveryWay(c.text)) {
      ASSERT_FALSE(!read) << c.what << ", " << how << ": " << FailureText(read);
      EXPECT_EQ(*read, PatternHistory(312)) << c.what << ", " << how;
    }
  }
}

TEST(DrawCsv, ErrorMessageNamesFileLineAndReason) {
  const HistoryRead read = ParseDrawCsv(FileWith(400, 20, Row(20, "1,2,3,4,36")), "/d/draws.csv");
  EXPECT_EQ(FailureText(read), "/d/draws.csv, line 23: n5 \"36\" is not a number from 0 to 35");
}

TEST(DrawCsv, ReasonsQuoteTheStartOfAFieldWithControlBytesEscaped) {
  struct Case {
    std::string field;
    std::string quoted;
  };
  const std::string forty(40, '7');
  const Case cases[] = {
      {"1992-1-27", "\"1992-1-27\""},
      {forty, "\"" + forty + "\""},
      {forty + "8", "\"" + forty + "...\" (41 bytes)"},
      {"\x1B[31mred\r\x7F", "\"\\x1B[31mred\\x0D\\x7F\""},
      // Cut before a UTF-8 character that would not fit whole.
      {std::string(39, 'a') + "\xC3\xA9"
                              "b",
       "\"" + std::string(39, 'a') + "...\" (42 bytes)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Csv::Quoted(c.field), c.quoted);

  const std::string huge =
      std::string(kDrawFileHeader) + "\n" + std::string(10'000'000, '2') + ",1,2,3,4,5\n";
  for (const auto& [how, read] : ReadEveryWay(huge)) {
    EXPECT_EQ(FailureText(read), "draws.csv, line 2: the date \"" + std::string(40, '2') +
                                     "...\" (10000000 bytes) is not written as YYYY-MM-DD")
        << how;
  }
}

TEST(ReadRegularFile, RefusesWhatIsNotARegularFile) {
  TempFolder folder;
  WriteText(folder.File("real.csv"), FileWith(312));
  ASSERT_EQ(::symlink(folder.File("real.csv").c_str(), folder.File("link.csv").c_str()), 0);
  ASSERT_EQ(::mkfifo(folder.File("fifo.csv").c_str(), 0600), 0);
  ASSERT_EQ(::mkdir(folder.File("dir.csv").c_str(), 0700), 0);
  struct Case {
    const char* name;
    const char* reason;
  };
  for (const Case c : {Case{"link.csv", "symbolic link"}, Case{"fifo.csv", "FIFO"}, Case{"dir.csv", "folder"},
                       Case{"none.csv", "does not exist"}}) {
    // A FIFO with no writer would block a plain open; this must return at once.
    const HistoryRead read = ReadDrawCsvFile(folder.File(c.name));
    ASSERT_FALSE(read) << c.name;
    EXPECT_EQ(read.error().line, 0);
    EXPECT_NE(read.error().reason.find(c.reason), std::string::npos) << FailureText(read);
  }
  EXPECT_EQ(ReadDrawFile(folder.File("none.csv")).error().kind, Error::Kind::kMissing);
  EXPECT_EQ(ReadDrawFile(folder.File("link.csv")).error().kind, Error::Kind::kDamaged);
  const HistoryRead real = ReadDrawCsvFile(folder.File("real.csv"));
  EXPECT_FALSE(!real) << FailureText(real);
  EXPECT_EQ(real->size(), 312u);
}

TEST(ReadRegularFile, AReadErrorIsNamedWithItsErrno) {
  // The memory file of this process is a regular file whose first bytes cannot be read.
  // It is a fault of this read, not of the file: kReadFailed, never kDamaged.
  const Result<DrawFileRead> read = ReadDrawFile("/proc/self/mem");
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().errnoValue, EIO);
  EXPECT_EQ(read.error().kind, Error::Kind::kReadFailed);
  EXPECT_EQ(read.error().Message(), "/proc/self/mem: cannot be read: Input/output error");
}

TEST(ReadRegularFile, AFileIsReadToItsEndButNeverPast16MiB) {
  constexpr std::size_t kLimit = 16 * 1024 * 1024;
  const std::string valid = FileWith(312);
  // Blank lines at the end are allowed, so only the size refuses such a file.
  auto paddedTo = [](std::string text, std::size_t size) {
    text.resize(size, '\n');
    return text;
  };
  struct Case {
    const char* what;
    std::string atOpening;
    std::string grown;  // added after the file was opened
    std::size_t draws;  // 0: refused as larger than 16 MiB
  };
  const Case cases[] = {
      {"grows by rows", valid, Row(312, "1,2,3,4,5") + Row(313, "6,7,8,9,10"), 314},
      {"16 MiB at opening", paddedTo(valid, kLimit), "", 312},
      {"more than 16 MiB at opening", paddedTo(valid, kLimit + 1), "", 0},
      {"grows to 16 MiB", valid, std::string(kLimit - valid.size(), '\n'), 312},
      {"grows past 16 MiB", valid, std::string(kLimit + 1 - valid.size(), '\n'), 0},
      // The size outweighs a fault of the text, as when the whole file is read first.
      {"damaged, grows past 16 MiB", FileWith(312, 7, "x\n"), std::string(kLimit, '\n'), 0},
  };
  TempFolder folder;
  const std::string path = folder.File("draws.csv");
  for (const Case& c : cases) {
    WriteText(path, c.atOpening);
    Result<RegularFile> whole = RegularFile::Open(path);
    Append(path, c.grown);
    const Result<std::string> bytes = whole ? whole->ReadAll() : Fail(whole.error());
    if (c.draws == 0) {
      ASSERT_FALSE(bytes) << c.what;
      EXPECT_EQ(bytes.error().kind, Error::Kind::kDamaged) << c.what;
      EXPECT_EQ(bytes.error().reason, "is larger than 16 MiB, far too large for a saved history") << c.what;
    } else {
      ASSERT_TRUE(bytes) << c.what << ": " << FailureText(bytes);
      EXPECT_EQ(ParseDrawCsv(*bytes, "draws.csv")->size(), c.draws) << c.what;
      EXPECT_EQ(*bytes, c.atOpening + c.grown) << c.what;
    }
  }
}

}  // namespace
