// The pieces of the results reader, each on a table of the texts people write.
#include <gtest/gtest.h>

#include "data/results_columns.h"
#include "data/results_date.h"
#include "data/results_fields.h"
#include "data/results_numbers.h"
#include "data/results_text.h"

namespace {

using Form = DateText::Form;

TEST(ResultsDate, EveryFormAndWhatIsNotADate) {
  const struct {
    std::string_view text;
    Form form;
    int year, first, second, weekday;
    std::string_view reason;
  } cases[] = {
      {"1997-02-26", Form::kYearFirst, 1997, 2, 26, -1, ""},
      {"1997/2/6", Form::kYearFirst, 1997, 2, 6, -1, ""},
      {"02/26/1997", Form::kSlashed, 1997, 2, 26, -1, ""},
      {"26.2.1997", Form::kDotted, 1997, 26, 2, -1, ""},
      {"Wednesday, February 26, 1997", Form::kNamed, 1997, 2, 26, 3, ""},
      {"Wed, Feb 26, 1997", Form::kNamed, 1997, 2, 26, 3, ""},
      {"wed feb. 26th 1997", Form::kNamed, 1997, 2, 26, 3, ""},
      {"26 February 1997", Form::kNamed, 1997, 2, 26, -1, ""},
      {"SAT 1 MAR 1997", Form::kNamed, 1997, 3, 1, 6, ""},
      {"Thu 02/27/1997", Form::kSlashed, 1997, 2, 27, 4, ""},
      {"2/26/97", Form::kSlashed, 97, 2, 26, -1, "two-digit year"},
      {"26 Feb 97", Form::kNamed, 97, 2, 26, -1, "two-digit year"},
      {"26.02.97", Form::kDotted, 97, 26, 2, -1, "two-digit year"},
  };
  for (const auto& c : cases) {
    const DateText date = ReadDateText(c.text);
    EXPECT_EQ(date.form, c.form) << c.text;
    EXPECT_EQ(date.year, c.year) << c.text;
    EXPECT_EQ(date.first, c.first) << c.text;
    EXPECT_EQ(date.second, c.second) << c.text;
    EXPECT_EQ(date.weekday, c.weekday) << c.text;
    EXPECT_NE(date.reason.find(c.reason), std::string::npos) << c.text;
  }
  for (std::string_view text :
       {"", "yesterday", "26-02-1997", "97-02-26", "1997-02-260", "1997.02.26", "02/26/19977", "2 3 5",
        "Feb 1997", "Wednesday", "1997-02-26-1", "Febr 26 1997"}) {
    EXPECT_EQ(ReadDateText(text).form, Form::kNone) << text;
  }
}

TEST(ResultsDate, SlashedOrderAndTheCalendar) {
  const DateText slashed = ReadDateText("03/02/1997");
  EXPECT_EQ(DayOfDateText(slashed, SlashedOrder::kMonthFirst).month, 3);
  EXPECT_EQ(DayOfDateText(slashed, SlashedOrder::kDayFirst).month, 2);
  EXPECT_EQ(DayOfDateText(ReadDateText("3.2.1997"), SlashedOrder::kMonthFirst).month, 2);  // dots: day first
  EXPECT_TRUE(IsCalendarDay(2000, 2, 29));
  EXPECT_FALSE(IsCalendarDay(2100, 2, 29));
  EXPECT_FALSE(IsCalendarDay(1997, 2, 29));
  EXPECT_FALSE(IsCalendarDay(1997, 4, 31));
  EXPECT_FALSE(IsCalendarDay(1997, 13, 1));
}

TEST(ResultsFields, SeparatorsQuotesAndBlanks) {
  const struct {
    std::string_view line;
    FieldSeparator separator;
    std::vector<std::string> fields;
  } cases[] = {
      {"1997-02-26, 2 ,3,,28", FieldSeparator::kComma, {"1997-02-26", "2", "3", "", "28"}},
      {"\"Wed, Feb 26, 1997\",\"2 \"\"3\"\"\"", FieldSeparator::kComma, {"Wed, Feb 26, 1997", "2 \"3\""}},
      {"26.2.1997;2;3", FieldSeparator::kSemicolon, {"26.2.1997", "2", "3"}},
      {"Draw Date\t Ball 1\t", FieldSeparator::kTab, {"Draw Date", "Ball 1", ""}},
      {"  02/26/1997  2\t3  ", FieldSeparator::kBlanks, {"02/26/1997", "2", "3"}},
      {"\"Feb 26 1997\" 2 3", FieldSeparator::kBlanks, {"Feb 26 1997", "2", "3"}},
      {"", FieldSeparator::kComma, {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitFields(c.line, c.separator), c.fields) << c.line;

  const struct {
    std::vector<std::string_view> lines;
    FieldSeparator separator;
  } files[] = {
      {{"date,n1", "# a;comment", "", "1997-02-26,2"}, FieldSeparator::kComma},
      {{"\"Wed, Feb 26, 1997\";2-3-5-9-28"}, FieldSeparator::kSemicolon},
      {{"a\tb,c", "d\te,f"}, FieldSeparator::kTab},  // a tie goes to the tab
      {{"02/26/1997 2 3 5 9 28", "02/25/1997\t2 12 21 23 26", "02/24/1997 5 11 17 23 35"},
       FieldSeparator::kBlanks},
  };
  for (const auto& f : files) EXPECT_EQ(DetectSeparator(f.lines), f.separator) << f.lines[0];
}

TEST(ResultsText, EncodingsAndLineEnds) {
  EXPECT_EQ(DecodeResultsText("\xEF\xBB\xBF"
                              "a")
                .text,
            "a");
  EXPECT_EQ(DecodeResultsText(std::string("\xFF\xFE"
                                          "a\0\xE9\0",
                                          6))
                .text,
            "a\xC3\xA9");
  EXPECT_EQ(DecodeResultsText(std::string("\xFE\xFF\0a\xD8\x3D\xDE\x00", 8)).text, "a\xF0\x9F\x98\x80");
  EXPECT_EQ(DecodeResultsText(std::string("\xFE\xFF\0a\xD8\x3D", 6)).reason,
            "the file is not valid UTF-16 BE text (a lone surrogate at byte 4)");
  EXPECT_EQ(DecodeResultsText("plain").encoding, "UTF-8");
  EXPECT_EQ(SplitResultsLines("a\r\nb\rc\n\nd"), (std::vector<std::string_view>{"a", "b", "c", "", "d"}));
  EXPECT_EQ(SplitResultsLines("a\n"), (std::vector<std::string_view>{"a"}));
  EXPECT_TRUE(SplitResultsLines("").empty());
}

TEST(ResultsNumbers, FieldsOfNumbers) {
  EXPECT_EQ(NumbersFieldParts(" 02-03 - 05,09  28"),
            (std::vector<std::string_view>{"02", "03", "05", "09", "28"}));
  EXPECT_TRUE(IsNumbersField("0-0-0-0-0"));
  EXPECT_FALSE(IsNumbersField("2-3-5-9"));
  EXPECT_FALSE(IsNumbersField("2-3-5-9-36"));
  EXPECT_EQ(FieldNumber("007"), 7);
  EXPECT_GT(FieldNumber("99999999999").value_or(0), 35);  // large stays large, without overflow
  EXPECT_FALSE(FieldNumber("+7"));
}

TEST(ResultsColumns, TheColumnsOption) {
  const ColumnsOption five = ParseColumnsOption("date=1,numbers=2-6");
  ASSERT_TRUE(five.columns);
  EXPECT_EQ(five.columns->date, 0);
  EXPECT_EQ(five.columns->numbers, (std::vector<int>{1, 2, 3, 4, 5}));
  const ColumnsOption one = ParseColumnsOption("numbers=3,date=2");
  ASSERT_TRUE(one.columns);
  EXPECT_EQ(one.columns->date, 1);
  EXPECT_EQ(one.columns->numbers, (std::vector<int>{2}));
  for (std::string_view bad : {"", "date=1", "date=0,numbers=2-6", "date=1,numbers=2-5", "date=1,numbers=x",
                               "date=1,numbers=2-6,bonus=7", "day=1,numbers=2", "date=3,numbers=2-6"}) {
    EXPECT_FALSE(ParseColumnsOption(bad).columns) << bad;
    EXPECT_NE(ParseColumnsOption(bad).reason.find("--columns"), std::string::npos) << bad;
  }
}

TEST(ResultsColumns, ByHeaderNamesAndByContent) {
  const std::vector<std::string> header{"Draw #",   "DRAW_DATE", "Ball 1", "ball-2",
                                        "Number 3", "N4",        "no.5",   "Bonus Ball"};
  const ColumnsChoice named = ColumnsByHeader(header);
  ASSERT_TRUE(named.columns);
  EXPECT_EQ(named.columns->date, 1);
  EXPECT_EQ(named.columns->numbers, (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_FALSE(ColumnsByHeader(std::vector<std::string>{"when", "what"}).columns);
  EXPECT_TRUE(ColumnsByHeader(std::vector<std::string>{"when", "what"}).reason.empty());

  // A draw number, the date, one field of numbers and a bonus ball; one row in
  // ten may be wrong without hiding its column.
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < 10; ++i) {
    rows.push_back({std::to_string(1500 + i), "02/26/1997", i == 0 ? "2-3-5-9" : "2-3-5-9-28", "7"});
  }
  const ColumnsChoice found = ColumnsByContent(rows);
  ASSERT_TRUE(found.columns) << found.reason;
  EXPECT_EQ(found.columns->date, 1);
  EXPECT_EQ(found.columns->numbers, (std::vector<int>{2}));
  EXPECT_TRUE(IsHeaderLine(std::vector<std::string>{"Draw Date", "Numbers"}));
  EXPECT_FALSE(IsHeaderLine(std::vector<std::string>{"02/26/1997", "Numbers"}));
  EXPECT_FALSE(IsHeaderLine(std::vector<std::string>{"1", "2"}));
}

}  // namespace
