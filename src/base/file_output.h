#pragma once

#include <string>
#include <string_view>

// Makes `bytes` the whole content of the file at `path`, creating it (0666
// less the umask) when it is missing, as an output stream opened to truncate
// would. Returns 0, or the errno of what failed; a file that could not be
// written whole holds what was written of it.
[[nodiscard]] int WriteFileContents(const std::string& path, std::string_view bytes);
