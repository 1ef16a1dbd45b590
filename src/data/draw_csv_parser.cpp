#include "data/draw_csv_parser.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <string>

#include "data/csv_text.h"
#include "data/draw_store.h"

namespace {

using Csv::Quoted;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Up to the most balls of a draw, numbers and bonus balls together.
std::string CountWord(int count) {
  static constexpr std::array<const char*, 11> kWords{"no",  "one",   "two",   "three", "four", "five",
                                                      "six", "seven", "eight", "nine",  "ten"};
  static_assert(kWords.size() == kMostNumbers + kMostBonusBalls + 1);
  return kWords[static_cast<std::size_t>(count)];
}

// "five numbers from 1 to 35", with the game's bonus balls.
std::string DrawRule(const Game& game) {
  std::string rule = CountWord(game.numbers) + " numbers from 1 to " + std::to_string(game.of);
  if (game.bonus == BonusKind::kOwnDrum) {
    rule += " and " + CountWord(game.bonusCount) + (game.bonusCount == 1 ? " bonus ball" : " bonus balls") +
            " from 1 to " + std::to_string(game.bonusOf);
  } else if (game.bonus == BonusKind::kFromMain) {
    rule += " and a bonus ball from the main drum";
  }
  return rule;
}

// What one pass over a row finds: its fields, its date, the balls read into
// the draw, and the first field that is not a ball of it (in field order;
// the fields after it are counted, not read). Why the row is refused is only
// written out once it is, since which fault is named first depends on all of
// them.
struct RowScan {
  enum class Fault { kNone, kNotANumber, kTwice };
  std::size_t fields = 1;
  std::string_view date;
  bool onlyDate = true;  // every field after the date is empty
  int zeros = 0;
  Fault fault = Fault::kNone;
  std::size_t faultBall = 0;  // 0-based among the balls: numbers, then bonus balls
  std::string_view faultText;
  int faultNumber = 0;
};

// Reads the row once, each ball into numbers (which hold the game's count of
// numbers and bonus balls) as its digits are met, so that no field is looked
// at twice.
RowScan ScanRow(std::string_view row, const Game& game, DrawNumbers& numbers) {
  RowScan scan;
  const std::size_t mainCount = numbers.size();
  const std::span<std::uint8_t> bonus = numbers.Bonus();
  const std::size_t balls = mainCount + bonus.size();
  // A bonus ball of its own drum may equal a main number; one of the main drum may not.
  std::bitset<kLargestDrum + 1> seen;
  std::bitset<kLargestDrum + 1> seenBonus;
  std::bitset<kLargestDrum + 1>& bonusDrum = game.bonus == BonusKind::kOwnDrum ? seenBonus : seen;

  const char* at = row.data();
  const char* const end = row.data() + row.size();
  while (at != end && *at != ',') ++at;
  scan.date = std::string_view(row.data(), static_cast<std::size_t>(at - row.data()));
  while (at != end) {
    ++at;  // past the comma
    const char* const start = at;
    // One or two digits are a number; any other text is none (-1).
    int n = -1;
    if (at != end && IsDigit(*at)) {
      n = *at++ - '0';
      if (at != end && IsDigit(*at)) n = n * 10 + (*at++ - '0');
    }
    if (at != end && *at != ',') {
      n = -1;
      while (at != end && *at != ',') ++at;
    }
    if (at != start) scan.onlyDate = false;
    const std::size_t k = scan.fields - 1;
    ++scan.fields;
    if (k >= balls || scan.fault != RowScan::Fault::kNone) continue;
    const bool isBonus = k >= mainCount;
    std::bitset<kLargestDrum + 1>& drum = isBonus ? bonusDrum : seen;
    if (n < 0 || n > (isBonus ? game.bonusOf : game.of)) {
      scan.fault = RowScan::Fault::kNotANumber;
    } else if (n != 0 && drum[static_cast<std::size_t>(n)]) {
      scan.fault = RowScan::Fault::kTwice;
    } else {
      (isBonus ? bonus[k - mainCount] : numbers[k]) = static_cast<std::uint8_t>(n);
      if (n == 0) {
        ++scan.zeros;
      } else {
        drum[static_cast<std::size_t>(n)] = true;
      }
      continue;
    }
    scan.faultBall = k;
    scan.faultText = std::string_view(start, static_cast<std::size_t>(at - start));
    scan.faultNumber = n;
  }
  return scan;
}

// Why the row's date is not expectedDate, that of draw index.
std::string DateFault(std::string_view date, int index, std::string_view expectedDate) {
  if (!Csv::ParseIsoDate(date)) return "the date " + Quoted(date) + " is not written as YYYY-MM-DD";
  return "the date " + std::string(date) + " is not the date of draw index " + std::to_string(index) + " (" +
         std::string(expectedDate) + ")";
}

// Why the ball scan.faultBall is not one of the draw.
std::string BallFault(const RowScan& scan, const Game& game) {
  if (scan.fault == RowScan::Fault::kTwice) {
    return "the number " + std::to_string(scan.faultNumber) + " appears twice in one draw";
  }
  const std::size_t mainCount = static_cast<std::size_t>(game.numbers);
  const bool isBonus = scan.faultBall >= mainCount;
  return (isBonus ? "b" + std::to_string(scan.faultBall - mainCount + 1)
                  : "n" + std::to_string(scan.faultBall + 1)) +
         " " + Quoted(scan.faultText) + " is not a number from 0 to " +
         std::to_string(isBonus ? game.bonusOf : game.of);
}

// The row at `row` when it is written as the save writes it (leading zeros
// aside): `date`, then each ball as a comma and one or two digits of a
// number of its drum, none twice from the same drum, then LF or CRLF.
// Returns where the next line starts, having read the balls into numbers
// (which hold the game's count of them), or nullptr for any other row, which
// the careful scan then reads. Reads at most the date, 3 bytes a ball and 2
// more, with no test against the end of the text.
const char* ReadWrittenRow(const char* row, std::string_view date, const Game& game, DrawNumbers& numbers) {
  if (std::string_view(row, date.size()) != date) return nullptr;
  const char* next = row + date.size();
  // A bonus ball of its own drum may equal a main number; one of the main drum may not.
  std::bitset<kLargestDrum + 1> seen;
  std::bitset<kLargestDrum + 1> seenBonus;
  std::bitset<kLargestDrum + 1>& bonusDrum = game.bonus == BonusKind::kOwnDrum ? seenBonus : seen;
  // The ball at `next`, a number from 1 to `most` not yet drawn from `drum`,
  // or 0.
  const auto takeBall = [&next](unsigned most, std::bitset<kLargestDrum + 1>& drum) -> unsigned {
    const unsigned tens = static_cast<unsigned char>(next[1]) - '0';
    const unsigned units = static_cast<unsigned char>(next[2]) - '0';
    if (next[0] != ',' || tens > 9) return 0;
    // Worked out without a branch, which would be mispredicted: a ball of one
    // digit is as likely as one of two. A second digit adds 9 * tens + units.
    const unsigned twoDigits = units <= 9 ? 1 : 0;
    const unsigned n = tens + ((9 * tens + units) & (0 - twoDigits));
    next += 2 + twoDigits;
    if (n - 1 >= most || drum[n]) return 0;  // 0 wraps around
    drum[n] = true;
    return n;
  };
  const auto of = static_cast<unsigned>(game.of);
  const auto bonusOf = static_cast<unsigned>(game.bonusOf);
  // takeBall returns a ball rather than storing it: a store through a byte
  // pointer may alias anything, so the compiler would load the row's state
  // again after each.
  for (std::uint8_t& n : numbers) {
    const unsigned ball = takeBall(of, seen);
    if (ball == 0) return nullptr;
    n = static_cast<std::uint8_t>(ball);
  }
  for (std::uint8_t& b : numbers.Bonus()) {
    const unsigned ball = takeBall(bonusOf, bonusDrum);
    if (ball == 0) return nullptr;
    b = static_cast<std::uint8_t>(ball);
  }
  if (*next == '\r') ++next;
  return *next == '\n' ? next + 1 : nullptr;
}

bool OnlyLineEnds(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
}

}  // namespace

DrawCsvParser::DrawCsvParser(std::string_view fileName, const Game& game)
    : fileName_(fileName),
      game_(game),
      defaultDraws_(HasDefaultDraws(game)),
      mostDraws_(MostDraws(game)),
      header_(DrawFileHeader(game)),
      missingDraw_(DrawNumbers::Missing(game)),
      longestRow_(IsoDateWalk::kSize + 3 * static_cast<std::size_t>(game.numbers + game.bonusCount)),
      calendar_(game),
      date_(defaultDraws_ ? IsoDateWalk() : IsoDateWalk(calendar_)) {}

Result<std::vector<DrawNumbers>> DrawCsvParser::Parse(std::string_view text) {
  if (text.empty() || text == Csv::kByteOrderMark) {
    Fail(1, "the file is empty");
    return ::Fail(std::move(error_));
  }
  // A row takes at least 20 bytes.
  history_.reserve(std::min(text.size() / 20, static_cast<std::size_t>(mostDraws_)));
  std::size_t at = 0;
  while (at < text.size() && state_ != State::kFailed) {
    if (state_ == State::kRows) {
      TakeWrittenRows(text, at);
      if (at == text.size()) break;
    }
    if (state_ == State::kOnlyLineEnds) {
      if (!OnlyLineEnds(text.substr(at))) Fail(firstBlankLine_, "empty line");
      break;
    }
    const std::size_t end = text.find('\n', at);
    ReadLine(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    at = end == std::string_view::npos ? text.size() : end + 1;
  }
  if (state_ == State::kHeader) {
    Fail(line_ + 1, "the header line " + header_ + " is missing");
  } else if (defaultDraws_ && (state_ == State::kRows || state_ == State::kOnlyLineEnds) &&
             history_.size() < static_cast<std::size_t>(kRecentCount)) {
    const int lastLineRead = state_ == State::kOnlyLineEnds ? firstBlankLine_ : line_;
    Fail(lastLineRead + 1, "the file ends after " + std::to_string(history_.size()) +
                               " draws; a saved history holds at least 312");
  }
  if (state_ == State::kFailed) return ::Fail(std::move(error_));
  return std::move(history_);
}

void DrawCsvParser::ReadLine(std::string_view line) {
  ++line_;
  if (state_ == State::kFirstLine && line.starts_with(Csv::kByteOrderMark)) {
    line.remove_prefix(Csv::kByteOrderMark.size());
  }
  if (line.ends_with('\r')) line.remove_suffix(1);
  switch (state_) {
    case State::kFirstLine:
      if (line.starts_with('#')) {
        state_ = State::kHeader;
        return;
      }
      [[fallthrough]];
    case State::kHeader:
      if (line != header_) {
        Fail(line_, "expected the header line " + header_ + ", found " + Quoted(line));
      } else {
        state_ = State::kRows;
      }
      return;
    case State::kRows:
      ReadRow(line);
      return;
    case State::kOnlyLineEnds:
    case State::kFailed:
      return;
  }
}

void DrawCsvParser::TakeWrittenRows(std::string_view text, std::size_t& at) {
  // Only rows that start where the longest row and a CRLF fit before the end
  // of the text; the last are read the careful way.
  if (text.size() < longestRow_ + 2) return;
  const std::size_t lastStart = text.size() - longestRow_ - 2;
  while (at <= lastStart && history_.size() < static_cast<std::size_t>(mostDraws_)) {
    DrawNumbers numbers = missingDraw_;
    const char* const next = ReadWrittenRow(text.data() + at, ExpectedDate(), game_, numbers);
    if (next == nullptr) return;
    ++line_;
    history_.push_back(numbers);
    date_.Next();
    at = static_cast<std::size_t>(next - text.data());
  }
}

void DrawCsvParser::ReadRow(std::string_view row) {
  if (row.empty()) {
    // Blank lines are tolerated only at the very end of the file.
    state_ = State::kOnlyLineEnds;
    firstBlankLine_ = line_;
    return;
  }
  const int index = static_cast<int>(history_.size());
  if (index >= mostDraws_) {
    if (defaultDraws_) {
      Fail(line_, "more than 28064 draws; the calendar ends with draw 28064 on 2081-09-16");
    } else {
      Fail(line_, "more than " + std::to_string(mostDraws_) + " draws; draw " + std::to_string(mostDraws_) +
                      " on " + calendar_.DrawDateIso(mostDraws_ - 1) +
                      " is the last a history of this game holds");
    }
    return;
  }
  DrawNumbers numbers = DrawNumbers::Missing(game_);
  const std::string_view date = ExpectedDate();
  const RowScan scan = ScanRow(row, game_, numbers);
  const std::size_t expected = 1 + static_cast<std::size_t>(game_.numbers + game_.bonusCount);
  // Of a game other than the default, a row of its date alone, or with empty
  // fields, is a missing draw (the scan read no ball into numbers).
  if (!defaultDraws_ && scan.onlyDate && (scan.fields == 1 || scan.fields == expected)) {
    if (scan.date != date) return Fail(line_, DateFault(scan.date, index, date));
  } else if (scan.fields != expected) {
    return Fail(line_, "expected " + std::to_string(expected) + " fields (" + header_ + "), found " +
                           std::to_string(scan.fields));
  } else if (scan.date != date) {
    // A date written as YYYY-MM-DD is the draw's date exactly when its text is.
    return Fail(line_, DateFault(scan.date, index, date));
  } else if (scan.fault != RowScan::Fault::kNone) {
    return Fail(line_, BallFault(scan, game_));
  } else if (const int balls = static_cast<int>(expected) - 1; scan.zeros != 0 && scan.zeros != balls) {
    return Fail(line_, "a draw is " + CountWord(balls) + " zeros (missing) or " + DrawRule(game_) +
                           ", not a mix of both");
  }
  history_.push_back(numbers);
  date_.Next();
}

void DrawCsvParser::Fail(int atLine, std::string reason) {
  history_.clear();
  error_ = Error{Error::Kind::kDamaged, std::move(reason), 0, std::string(fileName_), atLine};
  state_ = State::kFailed;
}
