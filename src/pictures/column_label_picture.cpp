#include "pictures/column_label_picture.h"

#include <string>

void DrawColumnLabel(Canvas& canvas, int n) {
  const std::string field = NumberField(n, 2);
  const int x = 16 * n + 45;
  canvas.Text(x, 363, field, 1);
  canvas.Text(x, 376, std::string_view(field).substr(1), 1);
}
