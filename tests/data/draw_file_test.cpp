#include "data/draw_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/csv_text.h"
#include "data/draw_calendar.h"
#include "data/draw_data.h"
#include "data/temp_folder_fixture.h"

namespace {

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

TEST(DrawCsv, RoundTripOfTheBuiltInHistory) {
  const DrawStore store = BuiltInDrawStore();
  const std::string text = FormatDrawCsv(store.DrawHistory());
  EXPECT_TRUE(text.starts_with("# "));
  EXPECT_NE(text.find("\ndate,n1,n2,n3,n4,n5\n1992-01-27,1,13,24,31,34\n"), std::string::npos);
  EXPECT_NE(text.find("\n" + Row(501, "0,0,0,0,0")), std::string::npos);
  EXPECT_TRUE(text.ends_with(Row(1592, "2,3,5,9,28")));
  const DrawFileContents read = ParseDrawCsv(text, "draws.csv");
  ASSERT_FALSE(read.error.Failed()) << read.error.Message();
  EXPECT_TRUE(std::equal(read.history.begin(), read.history.end(), store.DrawHistory().begin(),
                         store.DrawHistory().end()));
  // The unordered draw keeps its stored order.
  EXPECT_EQ(read.history[285], store.HistoryDraw(285));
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
    const DrawFileContents read = ParseDrawCsv(text, "draws.csv");
    ASSERT_FALSE(read.error.Failed()) << read.error.Message();
    EXPECT_EQ(read.history.size(), 312u);
    EXPECT_EQ(read.history[311], (DrawNumbers{5, 1, 2, 3, 4}));
  }
}

TEST(DrawCsv, SizeLimits) {
  EXPECT_FALSE(ParseDrawCsv(FileWith(312), "f").error.Failed());
  EXPECT_FALSE(ParseDrawCsv(FileWith(28064), "f").error.Failed());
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
      {"blank line inside", FileWith(400, 30, "\n"), 33, "empty line"},
      {"stray carriage return", FileWith(400, 30, Row(30, "1,2,3\r,4,5")), 33, "n3"},
      {"nul byte", FileWith(400, 30, Row(30, std::string("1,2,3,4,5\0", 10))), 33, "n5"},
  };
  for (const Case& c : cases) {
    const DrawFileContents read = ParseDrawCsv(c.text, "draws.csv");
    ASSERT_TRUE(read.error.Failed()) << c.what;
    EXPECT_EQ(read.error.file, "draws.csv") << c.what;
    EXPECT_EQ(read.error.line, c.line) << c.what << ": " << read.error.reason;
    EXPECT_NE(read.error.reason.find(c.reason), std::string::npos) << c.what << ": " << read.error.reason;
    EXPECT_TRUE(read.history.empty()) << c.what;
  }
}

TEST(DrawCsv, ErrorMessageNamesFileLineAndReason) {
  const DrawFileContents read = ParseDrawCsv(FileWith(400, 20, Row(20, "1,2,3,4,36")), "/d/draws.csv");
  EXPECT_EQ(read.error.Message(), "/d/draws.csv, line 23: n5 \"36\" is not a number from 0 to 35");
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
  const DrawFileContents read = ParseDrawCsv(huge, "draws.csv");
  EXPECT_EQ(read.error.Message(), "draws.csv, line 2: the date \"" + std::string(40, '2') +
                                      "...\" (10000000 bytes) is not written as YYYY-MM-DD");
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
    const DrawFileContents read = ReadDrawCsvFile(folder.File(c.name));
    ASSERT_TRUE(read.error.Failed()) << c.name;
    EXPECT_EQ(read.error.line, 0);
    EXPECT_NE(read.error.reason.find(c.reason), std::string::npos) << read.error.Message();
  }
  EXPECT_EQ(ReadRegularFile(folder.File("none.csv")).errnoValue, ENOENT);
  const DrawFileContents real = ReadDrawCsvFile(folder.File("real.csv"));
  EXPECT_FALSE(real.error.Failed()) << real.error.Message();
  EXPECT_EQ(real.history.size(), 312u);
}

}  // namespace
