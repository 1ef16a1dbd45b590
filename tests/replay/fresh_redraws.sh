# After a change of number the Regression Analyzer, the Trend Graph and the
# Skipping Habit Table show, pixel for pixel, what the same window opened
# afresh on that number shows: on the built-in draws, on a history where
# numbers run hot then cold, and on one long enough for four-digit skip counts.
. "$(dirname "$0")/common.inc"

# hot_then_cold COUNT: a saved history of COUNT draws from the first one.
# 7 is drawn in the first half, 31 in the second; 8 in the first 56 draws;
# 35 in bursts of six every 60 draws and in the latest nine.
hot_then_cold() {
  awk -v count="$1" '
    # The civil date of a day number counted from 1970-01-01.
    function civil(z,   era, doe, yoe, doy, mp, d, m, y) {
      z += 719468
      era = int((z >= 0 ? z : z - 146096) / 146097)
      doe = z - era * 146097
      yoe = int((doe - int(doe / 1460) + int(doe / 36524) - int(doe / 146096)) / 365)
      y = yoe + era * 400
      doy = doe - (365 * yoe + int(yoe / 4) - int(yoe / 100))
      mp = int((5 * doy + 2) / 153)
      d = doy - int((153 * mp + 2) / 5) + 1
      m = mp < 10 ? mp + 3 : mp - 9
      return sprintf("%04d-%02d-%02d", y + (m <= 2), m, d)
    }
    BEGIN {
      print "date,n1,n2,n3,n4,n5"
      first = 8061  # Monday 1992-01-27
      for (i = 0; i < count; i++) {
        split("", has)
        n = 0
        pinned[++n] = i < count / 2 ? 7 : 31
        if (i < 56) pinned[++n] = 8
        if (i % 60 < 6 || i >= count - 9) pinned[++n] = 35
        for (k = 1; k <= n; k++) has[pinned[k]] = 1
        for (k = 0; n < 5; k++) {
          v = (i * 4 + k * 5) % 35 + 1
          if (v == 7 || v == 8 || v == 31 || v == 35 || v in has) continue
          has[v] = 1
          pinned[++n] = v
        }
        line = ""
        for (v = 1; v <= 35; v++) if (v in has) line = line "," v
        print civil(first + int(i / 6) * 7 + i % 6) line
      }
    }'
}

# same NAME A B: the client pictures $W/A.png and $W/B.png are one picture.
same() {
  cmp -s "$W/$2.png" "$W/$3.png" || fail "$1: the changed window ($W/$2.png) differs from a fresh one ($W/$3.png)"
}

for history in built-in hot-then-cold long; do
  rm -rf "$DATA"
  case $history in
    hot-then-cold)
      mkdir -p "$DATA"
      hot_then_cold 700 >"$DATA/draws.csv"
      ;;
    long)
      mkdir -p "$DATA"
      hot_then_cold 2400 >"$DATA/draws.csv"
      ;;
  esac
  W="$WORK/$history"
  mkdir -p "$W"

  # Each change is followed by Exit and a fresh window on the new number. The
  # changes are made through the menu: a pressed button keeps the focus
  # rectangle, which a fresh window does not show.
  replay "button 1001
menu 601
menu 607
snapc $W/reg-a1.png
button 1013
button 1001
snapc $W/reg-b1.png
menu 631
snapc $W/reg-a2.png
button 1013
button 1001
snapc $W/reg-b2.png
menu 635
snapc $W/reg-a3.png
button 1013
button 1001
snapc $W/reg-b3.png
menu 601
snapc $W/reg-a4.png
button 1013
button 1001
snapc $W/reg-b4.png
button 1013
button 1007
button 1025
button 1020
menu 607
snapc $W/trend-a1.png
button 1017
button 1020
snapc $W/trend-b1.png
menu 631
snapc $W/trend-a2.png
button 1017
button 1020
snapc $W/trend-b2.png
menu 630
snapc $W/trend-a3.png
button 1017
button 1020
snapc $W/trend-b3.png
button 1017
button 1013
button 1008
menu 607
menu 106
menu 608
snapc $W/skip-a1.png
button 1013
button 1008
menu 106
snapc $W/skip-b1.png
menu 631
snapc $W/skip-a2.png
button 1013
button 1008
menu 106
snapc $W/skip-b2.png"
  expect_rc 0 "$history"
  same "$history: Regression Analyzer 1 to 7" reg-a1 reg-b1
  same "$history: Regression Analyzer 7 to 31" reg-a2 reg-b2
  same "$history: Regression Analyzer 31 to 35" reg-a3 reg-b3
  same "$history: Regression Analyzer 35 to 1" reg-a4 reg-b4
  same "$history: Trend Graph 1 to 7" trend-a1 trend-b1
  same "$history: Trend Graph 7 to 31" trend-a2 trend-b2
  same "$history: Trend Graph 31 to 30" trend-a3 trend-b3
  same "$history: Skipping Habit Table 7 to 8 since the first draw" skip-a1 skip-b1
  same "$history: Skipping Habit Table 8 to 31 since the first draw" skip-a2 skip-b2
done
finish
